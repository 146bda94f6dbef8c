#include "config/IniSave.h"

#include <algorithm>

namespace bw::config {
namespace {

QByteArrayView keyView(std::string_view key) { return QByteArrayView(key.data(), qsizetype(key.size())); }

void writeField(const Field& f, const Record& record, IniFile& ini, QByteArrayView section)
{
    ini.writeText(section, keyView(f.key), fieldIniValue(f, record.bytes()));
}

} // namespace

void writeTableToIni(const RecordTable& table, const Record& record, IniFile& ini,
                     std::initializer_list<std::string_view> skip)
{
    const QByteArrayView section = keyView(table.section);
    auto skipped = [&](std::string_view key) { return std::find(skip.begin(), skip.end(), key) != skip.end(); };
    if (!table.exportOrder.empty()) {
        for (std::string_view key : table.exportOrder)
            if (const Field* f = findField(table, key); f && !skipped(key))
                writeField(*f, record, ini, section);
        return;
    }
    for (const Field& f : table.fields)
        if (f.isNamed() && !skipped(f.key))
            writeField(f, record, ini, section);
}

void SaveBasicToIni(const Record& record, IniFile& ini)
{
    writeTableToIni(recordTable(RecordKind::Basic), record, ini, {"DRMSupplier"});
}

void writeConfiguration(const ConfigStore& store, const Record& other, IniFile& ini)
{
    const Record& basic = store.activeBasic();
    ini.writeText("StbCfg", "DRMSupplier", basic.value("DRMSupplier"));
    SaveBasicToIni(basic, ini);
    if (const RecordTable* tail = drmTailTable(store.drmSupplier))
        writeTableToIni(*tail, basic, ini);
    const SupplierFlags& f = store.flags;
    if (f.g_iStbType == 1)
        writeTableToIni(recordTable(RecordKind::VideoPhone), store.live.videoPhone, ini);
    if (f.g_iStbType == 1 || f.SipOn)
        writeTableToIni(recordTable(RecordKind::Sip), store.live.sip, ini);
    if (f.AcsOn)
        writeTableToIni(recordTable(RecordKind::Acs), store.live.acs, ini);
    if (f.VlanOn)
        writeTableToIni(recordTable(RecordKind::Vlan), store.live.vlan, ini);
    if (f.Ipv6On)
        writeTableToIni(recordTable(RecordKind::Ipv6), store.live.ipv6, ini);
    if (f.UnicomOn)
        writeTableToIni(recordTable(RecordKind::Unicom), store.live.unicom, ini);
    writeTableToIni(recordTable(RecordKind::Other), other, ini);
}

} // namespace bw::config
