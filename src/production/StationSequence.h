#pragma once
// The board-test station's sequence on a scan: connect and identify the box, check the
// scanned values, the software version, the process log and the station order, then the
// selected steps (Config, Reboot Check, Web Audio/Video Test, Switch WIFI, STB Test). Any
// failure stops it with its message; the logs get the box's result either way.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "production/BoardTests.h"
#include "production/FunctionConfig.h"
#include "production/LineData.h"
#include "production/ProcessConfig.h"
#include "production/ScanRules.h"
#include "production/StationLogs.h"
#include "production/StationScripts.h"
#include "production/station/StationState.h"
#include "site/SessionState.h"

#include <functional>

namespace bw::production {

// The page's view of the sequence: the board tests' pictures, the status picture and the
// scan fields the rules rewrite.
class StationView : public BoardTestView {
public:
    virtual void stationState(StationState state) { (void)state; }
    virtual void scanFields(const ScanFields& fields) { (void)fields; }
};

struct StationInput {
    ScanFields fields;
    int phase = int(ScanPhase::Barcode);
    SnMode mode = SnMode::General;
    int dmac = 0;
    QString connectIp;
    QString password; // the line ini's system password
    QByteArray presetType; // the line ini's hardware type
    QByteArray brand;
    int process = 0;
    bool controlFtAging = false;
    FunctionConfig functions;
    uint16_t managementPort = 10042;
    uint16_t testPort = kBoardTestPort;
    uint16_t startPort = kBoardStartPort;
    QString wifiAddress; // empty: the line data's
    // The HDCP key step before the basic record is written (when the key table is in use),
    // given the MAC the scan checks accepted; false after its message.
    std::function<bool(const QString& mac)> hdcpStep;
};

enum class StationOutcome {
    Passed,
    Failed,
    AwaitProductSn, // SN mode Order: the product SN is scanned next
    AwaitReboot, // the box restarts for the reboot check; scan it again
};

struct StationParts {
    link::StbLink& link;
    site::SessionState& state;
    config::ConfigStore& store;
    const LineData& line;
    const ProcessConfig* processConfig;
    StationLogs& logs;
    StationScripts& scripts;
    BoardTestLink& testLink;
    Reporter& reporter;
    StationView& view;
    Clock& clock;
};

class StationSequence {
public:
    explicit StationSequence(StationParts parts);
    // Runs on a scan (or the product SN's Enter in SN mode Order, with input.phase 2).
    // input.fields carries the rules' rewrites back.
    StationOutcome run(StationInput& input);
    // The board-test run of the last STB Test step.
    const BoardTestResult& boardTests() const { return m_boardTests; }

private:
    bool connect(StationInput& in);
    bool checkScan(StationInput& in, bool& awaitSn);
    bool checkVersion();
    bool processLogStart(StationInput& in);
    bool configStep(StationInput& in);
    bool webAudioVideo();
    bool switchWifi(StationInput& in);
    bool stbTest(StationInput& in);
    StationOutcome finish(StationInput& in, bool passed);
    ScriptedBox box(const StationInput& in) const;
    bool fail(const char* text, Icon icon = Icon::Error);

    StationParts m_p;
    bool m_processLogType = false;
    bool m_logFetched = false;
    bool m_connected = false;
    QByteArray m_preset;
    BoardTestResult m_boardTests;
};

// The version text of a type reply: what follows the preset type and one blank (empty when
// the reply holds nothing more).
QByteArray versionOfTypeReply(const QByteArray& stbTypeString, const QByteArray& presetType);

} // namespace bw::production
