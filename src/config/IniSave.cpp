/*
 * Turns records back into ini key/value pairs and writes them through IniFile::writeSection, which
 * merges into existing sections. tableIniValues builds an IniValues whose pairs are views: text
 * values view the record's bytes, and numbers view the IniValues' own numbers buffer. Both the
 * record and the IniValues must therefore outlive the write. writeConfiguration writes StbCfg with
 * DRMSupplier first, then each section its flags allow, and returns the keys of text values cut at
 * a line break.
 */
#include "config/IniSave.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace bw::config {
namespace {

void addField(const Field& f, const Record& record, IniValues& out)
{
    if (f.isText()) {
        const char* p = reinterpret_cast<const char*>(record.data() + f.offset);
        // A text field need not end in NUL: strnlen stops at the field width, so a full 16-byte
        // field gives all 16 bytes.
        const QByteArrayView text(p, qsizetype(::strnlen(p, f.width)));
        const QByteArrayView line = IniFile::singleLine(text);
        // Keys whose value was cut at a CR or LF are collected so the caller can report them.
        if (line.size() != text.size())
            out.cut.push_back(f.key);
        out.pairs.emplace_back(keyBytes(f.key), line);
        return;
    }
    // The same text as fieldIniValue, formatted into the reserved number buffer.
    const int64_t v = fieldInteger(f, record.bytes());
    char digits[24];
    // A 4-byte field is printed as a signed 32-bit value, so a stored 4294967295 is written as -1.
    const auto end = std::to_chars(digits, digits + sizeof digits, f.width == 4 ? int64_t(int32_t(uint32_t(v))) : v).ptr;
    const qsizetype at = out.numbers.size();
    out.numbers.append(digits, end - digits);
    out.pairs.emplace_back(keyBytes(f.key), QByteArrayView(out.numbers.constData() + at, end - digits));
}

} // namespace

IniValues tableIniValues(const RecordTable& table, const Record& record, std::initializer_list<std::string_view> skip)
{
    auto skipped = [&](std::string_view key) { return std::find(skip.begin(), skip.end(), key) != skip.end(); };
    IniValues values;
    // Every number fits in 11 characters: the buffer never moves while views point into it.
    values.numbers.reserve(qsizetype(table.fields.size()) * 12);
    // The extra slot is for the DRMSupplier pair that writeConfiguration puts in front.
    values.pairs.reserve(table.fields.size() + 1);
    if (!table.exportOrder.empty()) {
        // With an export order, keys go out in that order and any key the table lacks is skipped;
        // otherwise every named field goes out in table order.
        for (std::string_view key : table.exportOrder)
            if (const Field* f = findField(table, key); f && !skipped(key))
                addField(*f, record, values);
    } else {
        for (const Field& f : table.fields)
            if (f.isNamed() && !skipped(f.key))
                addField(f, record, values);
    }
    return values;
}

void writeTableToIni(const RecordTable& table, const Record& record, IniFile& ini, std::vector<std::string_view>* cut)
{
    const IniValues values = tableIniValues(table, record);
    ini.writeSection(keyBytes(table.section), values.pairs);
    if (cut)
        cut->insert(cut->end(), values.cut.begin(), values.cut.end());
}

void SaveBasicToIni(const Record& record, IniFile& ini)
{
    // The same pairs that writeConfiguration writes to StbCfg, without DRMSupplier.
    ini.writeSection("StbCfg", tableIniValues(recordTable(RecordKind::Basic), record, {"DRMSupplier"}).pairs);
}

std::vector<std::string_view> writeConfiguration(const ConfigStore& store, const Record& other, IniFile& ini)
{
    std::vector<std::string_view> cut;
    const Record& basic = store.activeBasic();
    // DRMSupplier first, then what SaveBasicToIni writes, as one section.
    const QByteArray drmSupplier = basic.value("DRMSupplier");
    IniValues stbCfg = tableIniValues(recordTable(RecordKind::Basic), basic, {"DRMSupplier"});
    stbCfg.pairs.insert(stbCfg.pairs.begin(), {"DRMSupplier", drmSupplier});
    ini.writeSection("StbCfg", stbCfg.pairs);
    cut = std::move(stbCfg.cut);
    // The tail is chosen from store.drmSupplier, as in LoadConfigIni, and not from the record's
    // field.
    if (const RecordTable* tail = drmTailTable(store.drmSupplier))
        writeTableToIni(*tail, basic, ini, &cut);
    const SupplierFlags& f = store.flags;
    if (f.g_iStbType == 1)
        writeTableToIni(recordTable(RecordKind::VideoPhone), store.live.videoPhone, ini, &cut);
    // SIP is written for any nonzero SipOn, while readVideoPhoneSipFromIni reads it only when
    // SipOn is 1.
    if (f.g_iStbType == 1 || f.SipOn)
        writeTableToIni(recordTable(RecordKind::Sip), store.live.sip, ini, &cut);
    if (f.AcsOn)
        writeTableToIni(recordTable(RecordKind::Acs), store.live.acs, ini, &cut);
    if (f.VlanOn)
        writeTableToIni(recordTable(RecordKind::Vlan), store.live.vlan, ini, &cut);
    if (f.Ipv6On)
        writeTableToIni(recordTable(RecordKind::Ipv6), store.live.ipv6, ini, &cut);
    if (f.UnicomOn)
        writeTableToIni(recordTable(RecordKind::Unicom), store.live.unicom, ini, &cut);
    // Other is written whatever the flags are.
    writeTableToIni(recordTable(RecordKind::Other), other, ini, &cut);
    return cut;
}

} // namespace bw::config
