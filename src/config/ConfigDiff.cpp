#include "config/ConfigDiff.h"

#include <array>

namespace bw::config {
namespace {

// Sections in the export's order; a side carries at most one DRM tail.
constexpr std::array kSectionOrder = {RecordKind::Basic, RecordKind::Irdrm, RecordKind::Vmdrm, RecordKind::Wvdrm,
    RecordKind::Smdrm, RecordKind::Icasdrm, RecordKind::VideoPhone, RecordKind::Sip, RecordKind::Acs, RecordKind::Vlan,
    RecordKind::Ipv6, RecordKind::Unicom, RecordKind::Other};

bool isDrmTail(RecordKind kind)
{
    return kind >= RecordKind::Irdrm && kind <= RecordKind::Icasdrm;
}

// The record of `kind` that a side carries, or nullptr. The gates are those of the read and
// the import (Carried) or of the write (Sent), taken from the side's own basic record.
const Record* carried(const DiffSide& side, RecordKind kind, DiffScope scope)
{
    const ConfigStore& s = side.store;
    const Record& basic = s.activeBasic();
    const int64_t vph = basic.integer("VPHSupplier");
    const int64_t tvms = basic.integer("TVMSSupplier");
    const int64_t vlan = basic.integer("VLanSupplier");
    const int64_t ipVersion = basic.integer("IPVersion");
    const bool videoPhone = vph == 1 || vph == 2;
    bool on = false;
    switch (kind) {
    case RecordKind::Basic: return &basic;
    case RecordKind::Other: return side.other;
    case RecordKind::VideoPhone: on = videoPhone; break;
    // The write sends the SIP record alone only for TVMSSupplier 1; the read takes it for 1 to 3.
    case RecordKind::Sip: on = videoPhone || (vph == 0 && (scope == DiffScope::Sent ? tvms == 1 : tvms >= 1 && tvms <= 3)); break;
    case RecordKind::Acs: on = basic.integer("AcsSupplier") == 1; break;
    case RecordKind::Vlan: on = vlan == 1 || vlan == 2; break;
    case RecordKind::Ipv6: on = ipVersion == 1 || ipVersion == 2; break;
    case RecordKind::Unicom: on = unicomRule(basic.integer("OperatorsCode"), basic.text("MarketCode")); break;
    default: // a DRM tail: the one the basic record's layout selects
        on = drmTailKind(s.drmSupplier) == kind;
        return on ? &basic : nullptr;
    }
    return on ? s.live.record(kind) : nullptr;
}

// The keys of a section in the export's order; StbCfg starts with DRMSupplier.
std::vector<const Field*> exportedFields(RecordKind kind)
{
    const RecordTable& table = recordTable(kind);
    std::vector<const Field*> fields;
    if (kind == RecordKind::Basic)
        fields.push_back(findField(table, "DRMSupplier"));
    if (!table.exportOrder.empty()) {
        for (std::string_view key : table.exportOrder)
            if (const Field* f = findField(table, key))
                fields.push_back(f);
        return fields;
    }
    for (const Field& f : table.fields)
        if (f.isNamed() && !(kind == RecordKind::Basic && f.key == "DRMSupplier"))
            fields.push_back(&f);
    return fields;
}

bool sameValue(const Field& f, const Record& a, const Record& b)
{
    return f.isText() ? fieldText(f, a.bytes()) == fieldText(f, b.bytes())
                      : fieldInteger(f, a.bytes()) == fieldInteger(f, b.bytes());
}

} // namespace

std::vector<DiffEntry> diffConfigurations(const DiffSide& oldSide, const DiffSide& newSide, DiffScope scope)
{
    std::vector<DiffEntry> out;
    for (RecordKind kind : kSectionOrder) {
        // The old side is what is there; only the new side is gated as a write would send it.
        const Record* before = carried(oldSide, kind, DiffScope::Carried);
        const Record* after = carried(newSide, kind, scope);
        if (kind == RecordKind::Other && (!before || !after || scope == DiffScope::Sent))
            continue; // never sent: compared between two files only
        // A write leaves the records it does not send as they are; the basic record goes whole.
        if (scope == DiffScope::Sent && !after && !isDrmTail(kind))
            continue;
        if (!before && !after)
            continue;
        const QByteArrayView section = keyBytes(recordTable(kind).section);
        for (const Field* f : exportedFields(kind)) {
            if (before && after && sameValue(*f, *before, *after))
                continue;
            DiffEntry d {section, f, {}, {}};
            if (before)
                d.oldValue = fieldIniValue(*f, before->bytes());
            if (after)
                d.newValue = fieldIniValue(*f, after->bytes());
            out.push_back(std::move(d));
        }
    }
    return out;
}

} // namespace bw::config
