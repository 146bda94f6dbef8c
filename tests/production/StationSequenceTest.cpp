// The board-test station's sequence against the simulated STB (management and board-test
// services) with scripts that record what they were asked, and the logs in a scratch folder.
#include "production/StationSequence.h"
#include "BoardTestSupport.h"
#include "LineFixture.h"
#include "SimRecords.h"
#include "StbSimulator.h"
#include "common/Gbk.h"
#include "common/TempDir.h"
#include "config/ImportExport.h"
#include "config/Record.h"
#include "config/RecordTables.h"
#include "link/CommandCatalogue.h"
#include "production/LineStationScripts.h"
#include "production/LogFormat.h"
#include "production/StationPrepare.h"

#include <QDir>

using namespace bw::production;
using bwtest::lines;

namespace {

// Line scripts as the sequence sees them: each call is recorded; the download leaves the
// process log the test chose, the reboot check answers as told.
class RecordingScripts : public StationScripts {
public:
    explicit RecordingScripts(QString workDir)
        : m_dir(std::move(workDir))
    {
    }
    // Records the IP, then overwrites ProcessLog.txt in the work folder with boxLog as if it had
    // been fetched; returns downloadOk whatever the write did.
    bool downloadProcessLog(const ScriptedBox& box) override
    {
        calls << QStringLiteral("download %1").arg(box.connectIp);
        QFile f(QDir(m_dir).filePath(QStringLiteral("ProcessLog.txt")));
        // Truncate, so a longer log left from an earlier run leaves no bytes behind.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(boxLog);
        return downloadOk;
    }
    // Records the process and whether the box failed; reports success every time.
    bool uploadProcessLog(const ScriptedBox& box, bool failed) override
    {
        calls << QStringLiteral("upload %1 %2").arg(box.process).arg(failed ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
        return true;
    }
    // Alternates on pending: a call with pending false records restart, sets pending and returns
    // Restarted; the next call records check, clears pending and returns rebootVerdict.
    RebootOutcome rebootCheck(bw::link::StbLink&, const ScriptedBox&) override
    {
        calls << QStringLiteral("reboot %1").arg(pending ? QStringLiteral("check") : QStringLiteral("restart"));
        if (!pending) {
            pending = true;
            return RebootOutcome::Restarted;
        }
        pending = false;
        return rebootVerdict;
    }
    // Tells the sequence a restart is still outstanding between two scans.
    bool rebootPending() const override { return pending; }

    QStringList calls;
    // What downloadProcessLog writes; left empty, the box carries no log.
    QByteArray boxLog;
    bool downloadOk = true;
    // Kept on the object between runs; RebootCheckSpansTwoScans relies on it carrying over from
    // the first run to the second.
    bool pending = false;
    RebootOutcome rebootVerdict = RebootOutcome::Passed;

private:
    QString m_dir;
};

// Keeps every state the sequence reports, in order, so tests can check the first, last and
// intermediate states.
class RecordingStationView : public bwtest::RecordingView {
public:
    void stationState(StationState s) override { states.push_back(s); }
    std::vector<StationState> states;
};

// The type reply the simulator gives: the preset name, then a version matching presetType and
// expectedVersion set below.
constexpr const char* kType = "QX-9100(HX3798M) V2.0.1";

class StationSequenceTest : public bwtest::BoardTestFixture {
public:
    // The failure table calls this again before each case, which replaces the simulator and
    // restores the boxLog and expectedVersion that cases change.
    void SetUp() override
    {
        stbsim::SimProfile profile;
        profile.typeText = kType;
        startSim(profile);
        startService();
        ProcessConfig pc;
        pc.processNum = 3;
        pc.names = {"FT", "BoardTest", "Pack"};
        processConfig = pc;
        // The box comes from process 1, which passed it.
        scripts.boxLog = processLogLine({"A01", QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0)), "001122AABBCC", 1, false});
        // Matches the version part of kType, so the software version check passes.
        store.expectedVersion = "V2.0.1";
    }
    void startSim(stbsim::SimProfile profile)
    {
        sim = std::make_unique<stbsim::StbSimulator>(std::move(profile));
        std::string error;
        // Port 0 lets the system pick a free port; input() reads it back through port().
        ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
    }
    StationInput input(const char* barcode = "001122AABBCC")
    {
        StationInput in;
        in.fields.barcode = QString::fromLatin1(barcode);
        // Fills the MAC from the barcode, as editing the scan field does.
        onBarcodeEdited(in.fields);
        in.connectIp = QStringLiteral("127.0.0.1");
        in.password = QStringLiteral("123456");
        in.presetType = "QX-9100(HX3798M)";
        in.brand = "A01";
        in.process = 2;
        in.managementPort = sim->port();
        in.testPort = service->tcpPort();
        in.startPort = service->udpPort();
        in.wifiAddress = QStringLiteral("127.0.0.1");
        return in;
    }
    // answers holds the operator's replies in order, one character per question (yy answers two
    // questions); with, when given, replaces the recording scripts.
    StationOutcome runSequence(StationInput& in, const char* answers, StationScripts* with = nullptr)
    {
        bw::production::AnswerScript script {QByteArray(answers)};
        bw::production::AnsweringReporter answering(reporter, std::ref(script));
        // A new sequence per run; its board test results are copied out before it goes out of
        // scope.
        StationSequence sequence({mgmt, state, store, bwtest::sampleLine(), &processConfig, logs, with ? *with : scripts, link,
            answering, stationView, clock});
        const StationOutcome out = sequence.run(in);
        lastBoardTests = sequence.boardTests();
        return out;
    }
    QByteArray boardLog() const { return dir.read(QStringLiteral("StbBoardTestLog.txt")); }

    std::unique_ptr<stbsim::StbSimulator> sim;
    bwtest::TempDir dir;
    bw::link::LinkContext mgmtContext;
    bw::link::StbLink mgmt {mgmtContext};
    bw::site::SessionState state;
    bw::config::ConfigStore store;
    ProcessConfig processConfig;
    // Same moment as in the log tests, which logLine below writes as 20260305 08:09:07.
    QDateTime now {QDate(2026, 3, 5), QTime(8, 9, 7)};
    // Declared after dir and now, which it uses at construction.
    StationLogs logs {dir.root(), [this] { return now; }};
    RecordingScripts scripts {dir.root()};
    RecordingStationView stationView;
    BoardTestResult lastBoardTests;
};

// Expected board-test log line in GBK for barcode 001122AABBCC at process 2; results is the item
// list, such as "1:Pass 3:Pass ".
QByteArray logLine(const char* results)
{
    return bw::toGbk(QStringLiteral("厂牌号:A01 时间:20260305 08:09:07\t 型号:%1 条码:001122AABBCC 工序:2 结果:%2\r\n")
                         .arg(QLatin1String(kType), QLatin1String(results)));
}

} // namespace

TEST_F(StationSequenceTest, AProcessLogBoxPassesEveryStep)
{
    StationInput in = input();
    in.functions.webAudioVideo = in.functions.stbTest = true;
    // Items are zero-based here but numbered from one in the log: items 0, 2 and 3 appear as
    // 1:Pass 3:Pass 4:Pass.
    in.functions.items[0] = in.functions.items[2] = in.functions.items[3] = true;
    in.functions.keyByKey = true;
    // Eight passing key replies, so the key-by-key test succeeds.
    service->edit(
        [](stbsim::SimBoardTest& c) { c.items[kCodePanelKeys] = std::vector<stbsim::BoardReply>(8, stbsim::BoardReply::Pass); });

    // The two y answers confirm the audio and video question and the LED question.
    ASSERT_EQ(runSequence(in, "yy"), StationOutcome::Passed) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(scripts.calls, lines({"download 127.0.0.1", "upload 2 PASS"}));
    EXPECT_EQ(reporter.messages(),
        lines({"question: Through web page to test audio and video, please confirm audio and video play is normal?(Y/N)",
            "info: Note: Led light test will begin, please watch carefully",
            "question: Please confirm Led flicking normal or not(Y/N)", "info: The test is completed"}));
    EXPECT_EQ(lastBoardTests.keys, std::vector<int>(8, 1)) << "eight keys for this type";
    EXPECT_EQ(boardLog(), boardTestLogHeader() + logLine("1:Pass 3:Pass 4:Pass "));
    // Telnet went on before the process log was fetched.
    bool telnet = false;
    // Looks through the simulator's incoming trace for the Telnet command.
    for (const auto& e : sim->trace().entries())
        telnet = telnet || (e.direction == stbsim::TraceEntry::Direction::In && e.code == bw::link::cmd::Telnet);
    EXPECT_TRUE(telnet);
    EXPECT_EQ(stationView.states.front(), StationState::Connecting);
    EXPECT_EQ(stationView.states.back(), StationState::SelfCheckPassed);
    // The management link is closed when the sequence ends.
    EXPECT_FALSE(mgmt.isOpen());
}

TEST_F(StationSequenceTest, FailuresStopTheSequenceWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void(StationSequenceTest&, StationInput&)> setUp;
        const char* answers;
        const char* message;
        QStringList calls;
        // Whether the board-test log holds anything after the case.
        bool logged;
    };
    const Case cases[] = {
        {"no barcode", [](auto&, StationInput& in) { in.fields.barcode.clear(); }, "",
            "warning: Before connected STB, scan the bar code to initiate a connection", {}, false},
        {"other preset type", [](auto&, StationInput& in) { in.presetType = "RT-520(MS821)"; }, "",
            "error: STB reality hardware type and ini file of presets hardware type not as the same", {}, true},
        {"barcode length in SN mode General", [](auto&, StationInput& in) { in.fields.barcode = QStringLiteral("12345"); }, "",
            "warning: when GSN value is 0, Scan Barcode length is error", {}, true},
        {"old software", [](StationSequenceTest& t, StationInput&) { t.store.expectedVersion = "V3.0.0"; }, "",
            "error: The software version number is not correct, make sure the upgrade process is executed", {}, true},
        {"telnet refused", [](StationSequenceTest& t, StationInput&) { t.sim->editProfile([](auto& p) { p.results[256] = 1; }); },
            "", "error: Telnet function failure", {}, true},
        {"station order", [](StationSequenceTest& t, StationInput&) { t.scripts.boxLog.clear(); }, "",
            "warning: STB abnormal, please go back to the first process", lines({"download 127.0.0.1", "upload 2 FAIL"}), true},
        {"operator sees no picture", [](auto&, StationInput& in) { in.functions.webAudioVideo = true; }, "n",
            "question: Through web page to test audio and video, please confirm audio and video play is normal?(Y/N)",
            lines({"download 127.0.0.1", "upload 2 FAIL"}), true},
        {"an item fails",
            [](auto&, StationInput& in) {
                in.functions.stbTest = true;
                // items[4] and items[8] become 5 and 9 in the log line checked after the loop.
                in.functions.items[4] = in.functions.items[8] = true;
            },
            "n", "error: Test failed, Test ended!", lines({"download 127.0.0.1", "upload 2 FAIL"}), true},
    };
    for (const Case& c : cases) {
        // Restores the fixture between cases; the board log is removed so logged reflects this
        // case alone.
        SetUp();
        QFile::remove(dir.path(QStringLiteral("StbBoardTestLog.txt")));
        reporter.clear();
        scripts.calls.clear();
        StationInput in = input();
        c.setUp(*this, in);
        EXPECT_EQ(runSequence(in, c.answers), StationOutcome::Failed) << c.name;
        EXPECT_TRUE(reporter.messages().contains(QString::fromUtf8(c.message)))
            << c.name << ": " << reporter.messages().join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(scripts.calls, c.calls) << c.name;
        EXPECT_EQ(!boardLog().isEmpty(), c.logged) << c.name;
        EXPECT_FALSE(mgmt.isOpen()) << c.name;
        EXPECT_EQ(stationView.states.back(), StationState::SelfCheckFailed) << c.name;
    }
    // The failed item and the one never reached are in the log line of the last case.
    EXPECT_EQ(boardLog(), boardTestLogHeader() + logLine("5:Fail 9:Null "));
}

TEST_F(StationSequenceTest, OrderModeWaitsForTheProductSn)
{
    StationInput in = input();
    in.mode = SnMode::Order;
    in.functions.stbTest = true;
    in.functions.items[0] = true;
    // In Order mode the run stops after the barcode and waits for the product SN, before anything
    // is downloaded.
    ASSERT_EQ(runSequence(in, ""), StationOutcome::AwaitProductSn)
        << reporter.messages().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(in.phase, int(ScanPhase::ProductSn));
    EXPECT_TRUE(in.fields.productSnEnabled);
    EXPECT_TRUE(scripts.calls.isEmpty());
    in.fields.productSn = QStringLiteral("411123123456");
    // The same sequence object goes on with the product SN.
    bw::production::AnswerScript none {QByteArray()};
    bw::production::AnsweringReporter answering(reporter, std::ref(none));
    StationSequence sequence(
        {mgmt, state, store, bwtest::sampleLine(), &processConfig, logs, scripts, link, answering, stationView, clock});
    // The next box: the page refills the MAC from the scanned barcode.
    in.phase = int(ScanPhase::Barcode);
    onBarcodeEdited(in.fields);
    // Barcode phase again, so it waits for the SN once more.
    ASSERT_EQ(sequence.run(in), StationOutcome::AwaitProductSn) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    // With the 12-character SN already filled in, the next run completes the box.
    ASSERT_EQ(sequence.run(in), StationOutcome::Passed) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(in.phase, int(ScanPhase::Barcode));
    // A two-character SN, so the run after the barcode phase fails.
    in.fields.productSn = QStringLiteral("12");
    in.phase = int(ScanPhase::Barcode);
    onBarcodeEdited(in.fields);
    ASSERT_EQ(sequence.run(in), StationOutcome::AwaitProductSn);
    EXPECT_EQ(sequence.run(in), StationOutcome::Failed);
}

TEST_F(StationSequenceTest, RebootCheckSpansTwoScans)
{
    StationInput in = input();
    in.functions.rebootCheck = in.functions.stbTest = true;
    in.functions.items[0] = true;
    // First scan: the log is downloaded and the reboot check restarts the box; the outcome asks
    // for another scan and nothing is logged yet.
    ASSERT_EQ(runSequence(in, ""), StationOutcome::AwaitReboot) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(scripts.calls, lines({"download 127.0.0.1", "reboot restart"}));
    EXPECT_TRUE(boardLog().isEmpty());
    scripts.calls.clear();
    // A new input for the second scan; the pending restart lives in the shared scripts object.
    StationInput again = input();
    again.functions = in.functions;
    ASSERT_EQ(runSequence(again, ""), StationOutcome::Passed) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    // The restarted box is waited for (3000 ms before each try), its log is already here.
    EXPECT_EQ(clock.pauses().front(), std::chrono::milliseconds(3000));
    // No download on the second scan: the reboot check is the first call.
    EXPECT_EQ(scripts.calls, lines({"reboot check", "upload 2 PASS"}));
    EXPECT_EQ(boardLog(), boardTestLogHeader() + logLine("1:Pass "));
}

TEST_F(StationSequenceTest, ConfigStepWritesTheLineIni)
{
    // The line ini: the sample configuration for this station's type and software.
    QByteArray ini = bwtest::fixture("../../../data/config/site-full.ini");
    // Puts this station's type and software version into the sample ini.
    ini.replace("StbType=E900-S", "StbType=QX-9100(HX3798M)").replace("\nVersion=\r\n", "\nVersion=V2.0.1\r\n");
    // A line file names only what the line sets: no key without a value.
    QByteArray lineIni;
    // Drops empty pieces and lines ending in =\r, that is, keys with no value.
    for (const QByteArray& l : ini.split('\n'))
        if (!l.isEmpty() && !l.endsWith("=\r"))
            lineIni += l + '\n';
    ini = lineIni;
    dir.write(QStringLiteral("line.ini"), ini);
    bw::config::ConfigStore fresh;
    bw::RecordingSink sink;
    const QString path = dir.path(QStringLiteral("line.ini"));
    // The import reads the path from the lambda and must return 0.
    ASSERT_EQ(bw::config::ImportParameterIniForLine(
                  fresh, [&] { return std::optional<QString>(path); }, sink),
        0);
    store = fresh;
    store.expectedVersion = "V2.0.1";
    stbsim::SimProfile profile;
    profile.typeText = kType;
    std::string error;
    // Loads the same ini into the simulator profile, and the simulator is then restarted with it.
    ASSERT_TRUE(stbsim::loadConfigurationIni(path, profile, error)) << error;
    sim->stop();
    startSim(profile);
    StationInput in = input();
    in.functions.config = true;
    EXPECT_EQ(runSequence(in, ""), StationOutcome::Passed) << reporter.messages().join(QLatin1String(" | ")).toStdString();
    // The state just before the last one is ConfigPassed.
    EXPECT_EQ(stationView.states.at(stationView.states.size() - 2), StationState::ConfigPassed);

    // With the key table in use the HDCP step runs before the write with the MAC the scan
    // checks accepted; a key that cannot be had fails the box.
    QString keyMac;
    StationInput keyed = input();
    keyed.functions.config = true;
    // Records the MAC it was given and returns false, so no key is obtained and the box fails.
    keyed.hdcpStep = [&](const QString& mac) {
        keyMac = mac;
        return false;
    };
    // Only the states reported by this second run are searched.
    const size_t statesBefore = stationView.states.size();
    EXPECT_EQ(runSequence(keyed, ""), StationOutcome::Failed);
    EXPECT_FALSE(keyMac.isEmpty());
    EXPECT_EQ(keyMac, keyed.fields.mac);
    EXPECT_NE(
        std::find(stationView.states.begin() + qsizetype(statesBefore), stationView.states.end(), StationState::ConfigFailed),
        stationView.states.end());
}

TEST(StationFields, VersionOfTheTypeReply)
{
    EXPECT_EQ(versionOfTypeReply("QX-9100(HX3798M) V2.0.1", "QX-9100(HX3798M)"), QByteArray("V2.0.1"));
    // A reply with no version part gives an empty result.
    EXPECT_EQ(versionOfTypeReply("QX-9100(HX3798M)", "QX-9100(HX3798M)"), QByteArray());
    // An aliased preset: the version follows the reported name.
    EXPECT_EQ(versionOfTypeReply("QX-9100(HX3798M) V2", "QX-9100"), QByteArray("V2"));
}

TEST_F(StationSequenceTest, WifiSwitchAndWifiFunctionTest)
{
    stbsim::SimProfile profile;
    profile.typeText = kType;
    std::string error;
    ASSERT_TRUE(stbsim::loadConfigurationIni(
        QStringLiteral(BW_PRODUCTION_FIXTURES "/../../../data/config/site-full.ini"), profile, error))
        << error;
    sim->stop();
    startSim(profile);
    // Reads one text field from record 64 of the simulator profile, copying as many bytes as fit
    // into a basic record of layout index 7.
    auto basicText = [&](const char* key) {
        const auto wire = sim->profile().records.at(64);
        bw::config::Record r = bw::config::Record::basic(bw::config::basicLayoutIndex(7));
        std::copy_n(wire.begin(), std::min<size_t>(wire.size(), r.size()), r.data());
        return r.text(key);
    };
    struct Case {
        const char* name;
        std::function<void(StationInput&)> functions;
        const char* answers;
        StationOutcome outcome;
        const char* ssid;
        const char* message; // the last message
    };
    // Cases run in order on one simulator, so each SSID checked is the state left by the cases
    // before it.
    const Case cases[] = {
        {"switch to the test network", [](StationInput& in) { in.functions.switchWifi = true; }, "", StationOutcome::Passed,
            "QRX_STB", nullptr},
        {"WiFi test passes: the box's own network again",
            [](StationInput& in) {
                in.functions.stbTest = true;
                in.functions.items[11] = true;
            },
            "y", StationOutcome::Passed, "QRX", "info: The test is completed"},
        {"WiFi test fails",
            [](StationInput& in) {
                in.functions.stbTest = true;
                in.functions.items[11] = true;
            },
            "n", StationOutcome::Failed, "QRX",
            "error: WiFi test failure, keep wireless configuration continue test or repair STB"},
        {"box not in WiFi mode",
            [](StationInput& in) {
                in.functions.stbTest = true;
                in.functions.items[11] = true;
                // A WiFi address other than the box's gives the not-in-WiFi-mode error.
                in.wifiAddress = QStringLiteral("127.0.0.3");
            },
            "y", StationOutcome::Failed, "QRX", "error: STB is not in WiFi mode or PC link STB IP address errors!"},
    };
    for (const Case& c : cases) {
        reporter.clear();
        StationInput in = input();
        c.functions(in);
        EXPECT_EQ(runSequence(in, c.answers), c.outcome)
            << c.name << ": " << reporter.messages().join(QLatin1String(" | ")).toStdString();
        EXPECT_EQ(basicText("WLAN_Essid"), QByteArray(c.ssid)) << c.name;
        if (c.message) {
            EXPECT_EQ(reporter.messages().last(), QString::fromUtf8(c.message)) << c.name;
        }
    }
    // After all cases HomePage holds this address.
    EXPECT_EQ(basicText("HomePage"), QByteArray("http://192.168.1.2:90/iptvepg/"));
}

TEST_F(StationSequenceTest, WholeStationWithTheLineScripts)
{
    // The fake line scripts in the working folder; the box's process log holds process 1.
    for (const QString& name : QDir(QStringLiteral(BW_PRODUCTION_FIXTURES "/scripts")).entryList({QStringLiteral("*.py")}))
        QFile::copy(QStringLiteral(BW_PRODUCTION_FIXTURES "/scripts/") + name, dir.path(name));
    const QByteArray boxLog = scripts.boxLog;
    // The box's process log as the fake scripts see it; the upload appends this station's line to
    // it.
    dir.write(QStringLiteral("box-ProcessLog.txt"), boxLog);
    dir.write(QStringLiteral("fake-scripts.json"), "{}");
    bw::production::LineData line = bwtest::sampleLine();
    // The FTP root lives inside the scratch folder.
    line.ftpRoot = dir.path(QStringLiteral("FTP"));
    // The real scripts get a getter for processConfig, so they read its value when they need it.
    LineStationScripts real(line, dir.root(), logs, reporter, clock, [this] { return &processConfig; });
    // The station log must be open so the pass line reaches log.txt.
    ASSERT_FALSE(logs.OpenStationLog()); // as after the line ini import

    StationInput in = input();
    in.functions.stbTest = true;
    in.functions.items[0] = in.functions.items[8] = true;
    ASSERT_EQ(runSequence(in, "", &real), StationOutcome::Passed) << reporter.events().join(QLatin1String(" | ")).toStdString();

    // The box now carries this station's line after process 1's, and the local copies agree.
    const QByteArray passLine = processLogLine({"A01", now, "001122AABBCC", 2, false});
    EXPECT_EQ(dir.read(QStringLiteral("box-ProcessLog.txt")), boxLog + passLine);
    // ProcessLog2.txt holds the same bytes as the box's log after the upload.
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog2.txt")), boxLog + passLine);
    EXPECT_EQ(boardLog(), boardTestLogHeader() + logLine("1:Pass 9:Pass "));
    EXPECT_EQ(dir.read(QStringLiteral("log.txt")), stationLogHeader() + passLine);
    // The fake scripts record each call as one line; the first two must be the Telnet script and
    // then the FTP transfer.
    const QList<QByteArray> calls = dir.read(QStringLiteral("script-calls.jsonl")).split('\n');
    ASSERT_GE(calls.size(), 4);
    EXPECT_TRUE(calls[0].contains("xTelnetNew.py")) << calls[0].toStdString();
    EXPECT_TRUE(calls[1].contains("ftpTrans.py")) << calls[1].toStdString();
}
