#pragma once
// Reading the records from a parameter ini file (already loaded into an IniFile): the basic
// record with its DRM tail and OtherSettings, and the readers of the six supplementary records
// with their gates and value rules. Readers return 0, or -1 with ImportOk = 0 and the offending
// keys in ImportErrorText.
#include "config/ConfigStore.h"
#include "config/IniFile.h"

namespace bw::config {

// Every key of `table` from `section` into `record` with the table's defaults; keys listed in
// `skip` are not read.
void readTableFromIni(const RecordTable& table, Record& record, const IniFile& ini, QByteArrayView section,
    std::initializer_list<std::string_view> skip = {});
// Appends "  key\r\n" for every field of `table` whose stored value breaks its import rule.
void checkImportRules(const RecordTable& table, const Record& record, ConfigStore& store);

// Every key of the basic block from `section`, the EPGSizeType rule, the supplier flags.
void LoadBasicFromIni(Record& record, const IniFile& ini, QByteArrayView section, SupplierFlags& flags);
// The basic record of the file (DRMSupplier, instance, block, tail) and, when given, section
// Other into `other` with the GSN/DMAC rule. Uses store.iniSection.
int LoadConfigIni(ConfigStore& store, const IniFile& ini, Record* other);

int readIpv6FromIni(ConfigStore& store, const IniFile& ini);
int readAcsFromIni(ConfigStore& store, const IniFile& ini);
int readVlanFromIni(ConfigStore& store, const IniFile& ini);
int readVideoPhoneSipFromIni(ConfigStore& store, const IniFile& ini);
int readUnicomFromIni(ConfigStore& store, const IniFile& ini);

// The GSN/DMAC rule on an OtherSettings; appends its line and clears ImportOk when broken.
bool checkGsnDmac(const Record& other, ConfigStore& store);

} // namespace bw::config
