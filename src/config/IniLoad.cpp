/*
 * Fills the store's records from an already loaded IniFile. readTableFromIni is the common reader:
 * it reads each named field of a table from one section, using the table's ini default when the
 * key is absent. checkImportRules then reports the fields whose value breaks their import rule.
 * LoadConfigIni reads the basic record, its DRM tail and, when given, section Other. Each
 * supplementary reader resets the import errors first and returns result(store), so it reports
 * only its own errors.
 */
#include "config/IniLoad.h"

#include "config/ConfigTexts.h"

#include <algorithm>

namespace bw::config {
namespace {

int result(const ConfigStore& store)
{
    // A reader's return value follows ImportOk alone.
    return store.ImportOk ? 0 : -1;
}

} // namespace

void readTableFromIni(const RecordTable& table, Record& record, const IniFile& ini, QByteArrayView section,
    std::initializer_list<std::string_view> skip)
{
    for (const Field& f : table.fields) {
        // Unnamed fields have no key in the file and keep their values, as do the skipped keys.
        if (!f.isNamed() || std::find(skip.begin(), skip.end(), f.key) != skip.end())
            continue;
        const QByteArrayView key = keyBytes(f.key);
        // A text field passes maxImportChars()+1 because readText keeps maxLength - 1 bytes, so a
        // limit of 8 reads up to 8 bytes. An integer field's default is its ini default text,
        // parsed the same way as a value from the file.
        if (f.isText())
            setFieldText(f, record.bytes(), ini.readText(section, key, keyBytes(f.iniDefault), int(f.maxImportChars()) + 1));
        else
            setFieldInteger(f, record.bytes(), ini.readInteger(section, key, parseIniInteger(keyBytes(f.iniDefault))));
    }
}

void checkImportRules(const RecordTable& table, const Record& record, ConfigStore& store)
{
    // Only fields with an active rule are checked, and each value outside its rule adds that
    // field's key to the import errors.
    for (const Field& f : table.fields)
        if (f.importRule.on && !f.importRule.contains(fieldInteger(f, record.bytes())))
            store.addImportError(keyBytes(f.key));
}

void LoadBasicFromIni(Record& record, const IniFile& ini, QByteArrayView section, SupplierFlags& flags)
{
    const RecordTable& table = recordTable(RecordKind::Basic);
    readTableFromIni(table, record, ini, section);
    const int64_t epg = record.integer("EPGSizeType");
    // EPGSizeType must be 1, 2, 4 or 6, so a value of 3 from the file becomes 1.
    if (epg != 1 && epg != 2 && epg != 4 && epg != 6)
        record.setInteger("EPGSizeType", 1);
    // The supplier flags come from the values just read, so a key absent from the file sets its
    // flag from the table default.
    for (std::string_view key : {"VPHSupplier", "TVMSSupplier", "VLanSupplier", "AcsSupplier", "IPVersion"})
        flags.applySupplierField(key, record.integer(key));
}

bool checkGsnDmac(const Record& other, ConfigStore& store)
{
    // GSN 0 with DMAC 5 is refused, while GSN 0 with DMAC 0 passes.
    if (other.integer("GSN") == 0 && other.integer("DMAC") != 0) {
        store.addImportLine(text::translatedBytes(text::GsnDmac));
        return false;
    }
    return true;
}

int LoadConfigIni(ConfigStore& store, const IniFile& ini, Record* other)
{
    const QByteArrayView section = store.iniSection;
    // DRMSupplier is read on its own first, with default 0 and cut to 16 bits, because the DRM
    // tail table below is chosen from store.drmSupplier.
    store.drmSupplier = uint16_t(ini.readInteger(section, "DRMSupplier", 0));
    Record& basic = store.activeBasic();
    basic.setInteger("DRMSupplier", store.drmSupplier);
    LoadBasicFromIni(basic, ini, section, store.flags);
    if (const RecordTable* tail = drmTailTable(store.drmSupplier))
        readTableFromIni(*tail, basic, ini, keyBytes(tail->section));
    if (other) {
        readTableFromIni(recordTable(RecordKind::Other), *other, ini, "Other");
        // The errors are reset just before the GSN/DMAC check, so -1 here comes from that rule
        // alone. The basic record is not checked against import rules.
        store.resetImportErrors();
        if (!checkGsnDmac(*other, store))
            return -1;
    }
    return 0;
}

namespace {

// One supplementary record from its own section when its flag is on, then its value rules.
int readGatedRecord(ConfigStore& store, const IniFile& ini, RecordKind kind, int flag)
{
    store.resetImportErrors();
    // The reset comes before the gate, so a record whose flag is off returns 0 with no errors left
    // over from an earlier reader.
    if (!flag)
        return 0;
    const RecordTable& table = recordTable(kind);
    Record& record = *store.live.record(kind);
    readTableFromIni(table, record, ini, keyBytes(table.section));
    checkImportRules(table, record, store);
    return result(store);
}

} // namespace

int readIpv6FromIni(ConfigStore& store, const IniFile& ini)
{
    return readGatedRecord(store, ini, RecordKind::Ipv6, store.flags.Ipv6On);
}

int readAcsFromIni(ConfigStore& store, const IniFile& ini)
{
    return readGatedRecord(store, ini, RecordKind::Acs, store.flags.AcsOn);
}

int readVlanFromIni(ConfigStore& store, const IniFile& ini)
{
    // Reading is gated by VlanIniOn, while writeConfiguration writes the VLAN section on VlanOn.
    return readGatedRecord(store, ini, RecordKind::Vlan, store.flags.VlanIniOn);
}

int readVideoPhoneSipFromIni(ConfigStore& store, const IniFile& ini)
{
    store.resetImportErrors();
    const RecordTable& sip = recordTable(RecordKind::Sip);
    // STB type 1 takes precedence over SipOn. Only the videophone table's rules are checked; SIP
    // values are not.
    if (store.flags.g_iStbType == 1) {
        const RecordTable& vp = recordTable(RecordKind::VideoPhone);
        readTableFromIni(vp, store.live.videoPhone, ini, "VideoPhone");
        // The videophone path leaves NetAddressList as it was.
        readTableFromIni(sip, store.live.sip, ini, "SIP", {"NetAddressList"});
        checkImportRules(vp, store.live.videoPhone, store);
    } else if (store.flags.SipOn == 1) {
        readTableFromIni(sip, store.live.sip, ini, "SIP");
    }
    return result(store);
}

int readUnicomFromIni(ConfigStore& store, const IniFile& ini)
{
    store.resetImportErrors();
    const Field* market = findField(recordTable(RecordKind::Basic), "MarketCode");
    // Both codes come from the basic section and decide UnicomOn before anything else is read.
    // MarketCode is cut to width - 1 bytes and defaults to "0".
    const int32_t operators = ini.readInteger(store.iniSection, "OperatorsCode", 0);
    const QByteArray marketCode = ini.readText(store.iniSection, "MarketCode", "0", int(market->width));
    store.flags.UnicomOn = unicomRule(operators, marketCode) ? 1 : 0;
    if (store.flags.UnicomOn)
        readTableFromIni(recordTable(RecordKind::Unicom), store.live.unicom, ini, "Unicom");
    // Always returns 0; codes that fail the rule only turn UnicomOn off.
    return 0;
}

} // namespace bw::config
