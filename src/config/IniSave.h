#pragma once
// Writing the records into a parameter ini file (in memory; the caller saves it once).
#include "config/ConfigStore.h"
#include "config/IniFile.h"

namespace bw::config {

// The keys of `table` with their ini values, in the table's export order, without `skip`:
// integers as signed decimal, texts as stored up to a line break (an ini value is one line):
// the keys of texts cut there are listed in `cut`. Text values view the record's bytes,
// numbers view `numbers`; both must outlive `pairs`.
struct IniValues {
    QByteArray numbers;
    IniFile::KeyValues pairs;
    std::vector<std::string_view> cut;
};
IniValues tableIniValues(const RecordTable& table, const Record& record, std::initializer_list<std::string_view> skip = {});
// Those keys into the table's section; adds the keys of values cut at a line break to `cut`.
void writeTableToIni(const RecordTable& table, const Record& record, IniFile& ini, std::vector<std::string_view>* cut = nullptr);

// Every key of the basic block except DRMSupplier into section StbCfg, in offset order.
void SaveBasicToIni(const Record& record, IniFile& ini);

// The whole configuration in the export's order: StbCfg (DRMSupplier first), the DRM tail,
// VideoPhone, SIP, Acs, Vlan, IPV6, Unicom by their flags, then Other from `other`. Returns
// the keys whose text held a line break and was written up to it.
std::vector<std::string_view> writeConfiguration(const ConfigStore& store, const Record& other, IniFile& ini);

} // namespace bw::config
