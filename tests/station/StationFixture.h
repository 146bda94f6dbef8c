#pragma once
// A simulated box of the sample line, the line file imported into a store, a session opened
// the station's way, a fast clock and a reporter that records messages and status pictures.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "common/SimFixture.h"
#include "common/TempDir.h"
#include "config/ConfigStore.h"
#include "production/LineData.h"
#include "production/station/BoxConfigure.h"
#include "production/station/PictureForwarding.h"
#include "production/station/StationConnect.h"
#include "site/SessionState.h"

#include <QString>
#include <functional>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace bwtest {

inline constexpr const char* kBoxType = "QX-9100(HX3798M) V2.1.0";
QString sampleLineIni(); // data/line/station-line.ini
const bw::production::LineData& stationLine();

class StationFixture : public SimFixture {
protected:
    StationFixture();
    // Starts a box holding the sample line's configuration, `edit` applied.
    void startBox(const std::function<void(stbsim::SimProfile&)>& edit = {});
    bw::production::StationConnectInput connectInput() const;
    // Opens the station's session to the box; asserts that it came up.
    void connectBox();
    bw::production::StationBox box();
    bw::production::BoxInput input(
        const QString& sn, const QString& mac = QString(), bw::production::SnMode mode = bw::production::SnMode::General);
    std::vector<uint16_t> receivedCodes() const; // without keep-alives
    // The STB's basic record field, as the box now holds it.
    QString boxField(const char* key);

    TempDir dir;
    bw::config::ConfigStore line;
    bw::site::SessionState session;
    bw::FastClock clock;
    bw::RecordingReporter recorder;
    std::vector<bw::production::StationState> pictures;
    bw::production::PictureForwarding reporter {recorder, [this](bw::production::StationState s) { pictures.push_back(s); }};
    bw::production::SnRecord snRecord;
    std::function<bool(const bw::Message&)> answerYes = [](const bw::Message&) { return true; };
};

} // namespace bwtest
