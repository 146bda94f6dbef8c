#pragma once
// The line settings the production checks take, as the imported line ini gives them in the
// production tool's OtherSettings (section "Other": GSN, DMAC, StbType).
#include "production/StbType.h"

namespace bw::config {
class Record;
}

namespace bw::production {

struct LineSettings {
    std::optional<SnMode> mode;     // from GSN; none when GSN is not 0, 1 or 2
    int dmac = 0;                   // DMAC
    QByteArray presetType;          // StbType, the preset hardware type
    std::optional<Message> refusal; // the GSN refusal ("... please import ini file again")
};

LineSettings lineSettingsFrom(const config::Record& otherSettings);

} // namespace bw::production
