#pragma once
// Configuring one box at the station: the scanned values are checked, MAC, MAC2 and IP go into
// a copy of the line's configuration, the HDCP key is written when the key table is on, the
// configuration is written and read back, and in SN mode Order the SN is recorded. The page
// (or the CLI) shows what the workflow reports; nothing here touches a widget.
//
//   StationBox box {link, lineStore, session, types, clock};
//   BoxResult r = configureBox(box, input, reporter, ask);   // r.result: 0 done, -1 stopped
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "production/SnRules.h"
#include "production/station/SnRecord.h"
#include "production/station/StationState.h"
#include "site/SessionState.h"

#include <chrono>

namespace bw::hdcp {
class KeyStore;
}

namespace bw::production {

// A Reporter that also shows the status picture.
class StationReporter : public Reporter {
public:
    virtual void picture(StationState state) = 0;
};

// What the station works with for every box.
struct StationBox {
    link::StbLink& link;
    const config::ConfigStore& line; // the imported line configuration; never changed here
    site::SessionState& session;
    const HardwareTypeTable& types;
    Clock& clock;
    hdcp::KeyStore* keys = nullptr; // used when hdcpEnabled
    bool hdcpEnabled = false;
    SnRecord* snRecord = nullptr; // SN mode Order
};

struct BoxInput {
    ConfigFields fields; // SN, MAC, MAC2, Next SN as on the page
    QString ip; // the "IP " box
    ConfigSerialSettings settings;
};

enum class BoxEnd {
    Refused, // the checks refused the scan; nothing was sent
    Stopped, // stopped before the write (no IP, HDCP key); the page is reset
    Passed,
    Failed, // refused by the STB, or written but read back differently
    LinkLost, // the session is closed
};

struct BoxResult {
    int result = -1; // 0 done (passed or failed), -1 stopped before anything was written
    BoxEnd end = BoxEnd::Refused;
    ConfigFields fields; // the fields as the checks rewrote them (colon MACs, Next SN)
    QByteArray rewritten; // "  key\r\n" per parameter the STB holds differently
    std::optional<CheckResult> refusal; // which field the refusal names
};

inline constexpr std::chrono::milliseconds kStationFormatWait {30000};

BoxResult configureBox(const StationBox& box, BoxInput input, StationReporter& reporter, const AskYesNo& ask);
// Formats the box's disk first; a failed format stops before the configuration.
BoxResult formatAndConfigure(const StationBox& box, BoxInput input, StationReporter& reporter, const AskYesNo& ask,
    std::chrono::milliseconds formatWait = kStationFormatWait);

} // namespace bw::production
