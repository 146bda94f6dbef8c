/*
 * Keeps the supplier flags in step with the basic record's supplier fields, maps each record kind
 * to its place in a record set, and clears or copies whole sets for the import. RecordSet::record
 * is the one lookup from kind to record, used by copyLiveToReadBack and by callers, so a DRM kind
 * resolves to the basic instance of its layout rather than to a record of its own.
 */
#include "config/ConfigStore.h"

#include <cstring>

namespace bw::config {

void SupplierFlags::applySupplierField(std::string_view key, int64_t value)
{
    if (key == "VPHSupplier") {
        VphSupplier = int(value);
        // g_iStbType follows VPHSupplier: 1 or 2 gives 1, any other value gives 0, so VPHSupplier
        // 3 stores VphSupplier 3 with g_iStbType 0.
        g_iStbType = (value == 1 || value == 2) ? 1 : 0;
    } else if (key == "TVMSSupplier") {
        if (value >= 1 && value <= 3) {
            SipOn = 1;
            TvmsKind = int(value);
        } else if (value == 0) {
            SipOn = 0;
            TvmsKind = 0;
        } // any other value leaves both as they were
    } else if (key == "VLanSupplier") {
        // VLanSupplier 2 turns on VlanIniOn and sets VlanMode 2 but leaves VlanOn 0; only 1 turns
        // on all three.
        VlanOn = value == 1 ? 1 : 0;
        VlanIniOn = (value == 1 || value == 2) ? 1 : 0;
        VlanMode = (value == 1 || value == 2) ? int(value) : 0;
    } else if (key == "AcsSupplier") {
        AcsOn = value == 1 ? 1 : 0;
    } else if (key == "IPVersion") {
        Ipv6On = (value == 1 || value == 2) ? 1 : 0;
    }
}

void SupplierFlags::applyBasicRecord(const Record& basic)
{
    for (std::string_view key : {"VPHSupplier", "TVMSSupplier", "VLanSupplier", "AcsSupplier", "IPVersion"})
        applySupplierField(key, basic.integer(key));
    UnicomOn = unicomRule(basic.integer("OperatorsCode"), basic.text("MarketCode")) ? 1 : 0;
}

bool unicomRule(int64_t operatorsCode, QByteArrayView marketCode)
{
    // Byte-wise comparison of C strings: stop at a NUL like strcmp would.
    const qsizetype nul = marketCode.indexOf('\0');
    // Only the bytes before the first NUL take part, and the copy supplies the terminator strcmp
    // needs. Example: with OperatorsCode 2, "100" passes (after "1", before "1000", not "11"),
    // while "12" fails because it sorts after "1000".
    const QByteArray text(marketCode.data(), nul < 0 ? marketCode.size() : nul);
    auto cmp = [&](const char* other) { return std::strcmp(text.constData(), other); };
    return operatorsCode == 2 && cmp("1") >= 0 && cmp("1000") <= 0 && cmp("11") != 0;
}

RecordSet::RecordSet()
{
    for (int i = 0; i < kBasicLayouts; ++i)
        basic[size_t(i)] = Record::basic(i);
}

Record* RecordSet::record(RecordKind kind)
{
    // Reuses the const lookup and casts the result back, so both overloads resolve kinds the same
    // way.
    return const_cast<Record*>(std::as_const(*this).record(kind));
}

const Record* RecordSet::record(RecordKind kind) const
{
    switch (kind) {
    // Basic gives the first basic instance, not the one drmSupplier selects; each DRM kind goes
    // through basicFor with its DRMSupplier value.
    case RecordKind::Basic: return &basic[0];
    case RecordKind::Irdrm: return &basicFor(2);
    case RecordKind::Vmdrm: return &basicFor(3);
    case RecordKind::Wvdrm: return &basicFor(5);
    case RecordKind::Smdrm: return &basicFor(6);
    case RecordKind::Icasdrm: return &basicFor(7);
    case RecordKind::Ipv6: return &ipv6;
    case RecordKind::Acs: return &acs;
    case RecordKind::Vlan: return &vlan;
    case RecordKind::VideoPhone: return &videoPhone;
    case RecordKind::Sip: return &sip;
    case RecordKind::Unicom: return &unicom;
    case RecordKind::Other: break;
    }
    return nullptr;
}

void RecordSet::clear()
{
    for (Record& r : basic)
        r.clear();
    // The supplementary records are cleared by this list of pointers, so a record member added to
    // RecordSet must be added here as well.
    for (Record* r : {&ipv6, &acs, &vlan, &videoPhone, &sip, &unicom})
        r->clear();
}

ConfigStore::ConfigStore()
{
    for (int i = 0; i < kBasicLayouts; ++i)
        SentBasicRecord[size_t(i)] = Record::basic(i);
}

void ConfigStore::resetImportErrors()
{
    ImportErrorText.clear();
    ImportOk = 1;
}

void ConfigStore::addImportError(QByteArrayView key)
{
    QByteArray line("  ");
    line += key;
    line += "\r\n";
    addImportLine(line);
}

void ConfigStore::addImportLine(QByteArrayView line)
{
    ImportOk = 0;
    ImportErrorText += line;
}

void ConfigStore::clearForImport()
{
    live.clear();
    readBack.clear();
    productionOther.clear();
}

void ConfigStore::copyLiveToReadBack()
{
    // Basic instances are copied by index, so every layout is copied, not only the active one.
    for (size_t i = 0; i < live.basic.size(); ++i)
        readBack.basic[i] = live.basic[i];
    for (RecordKind k : supplementaryKinds())
        *readBack.record(k) = *live.record(k);
}

} // namespace bw::config
