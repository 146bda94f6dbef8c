#pragma once
// The station's connect: the checks of the button (address, password, preset type), then on
// a worker thread the session with the box and the check that it is of the line's type (the
// preset name, or its one chip-suffix alias from the line data).
#include "common/Reporter.h"
#include "link/StbLink.h"
#include "production/LineData.h"
#include "site/LineSessions.h"
#include "site/SessionState.h"

namespace bw::production {

struct StationConnectInput {
    QString address;
    QString password;
    QByteArray presetType; // "STB HW Type": StbType of the imported line file
    uint16_t port = link::kManagementPort;
};

// The button's checks; false after showing the refusal. Nothing is sent.
bool checkStationConnect(const StationConnectInput& input, Reporter& reporter);

// The worker's part. On TypeMismatch the link is closed and the message shown.
site::ProductionConnectResult connectStation(
    link::StbLink& link, site::SessionState& session, Reporter& reporter, const StationConnectInput& input, const LineData& line);

} // namespace bw::production
