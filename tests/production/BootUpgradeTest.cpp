// Boot and whole-flash upgrades end to end: stbsim answers the connect, type query and
// telnet; the fake scripts leave each shape of result file.
#include "production/BootUpgrade.h"
#include "ScriptFixture.h"
#include "link/CommandCatalogue.h"
#include "site/LineSessions.h"

namespace {

using namespace bw::production;
using namespace std::chrono_literals;

// Logs in to the simulated box with the production password unless a test changes profile first;
// profile is read on each upgrade() call.
class BootUpgradeTest : public bwtest::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        profile.password = bw::site::kProductionPassword;
    }

    // Starts the simulator from the current profile on every call, so a test that upgrades more
    // than once stops sim in between. states is cleared, so it holds only this run's Working and
    // then Passed or Failed.
    bool upgrade(UpgradeKind kind, std::chrono::milliseconds limit = 20s)
    {
        startSim(profile);
        LineScriptContext ctx = context(limit);
        states.clear();
        return runUpgrade(
            kind, *link, ctx, [this](UpgradeState s) { states << s; }, sim->port());
    }

    stbsim::SimProfile profile;
    QList<UpgradeState> states;
};

// Each case makes the fake TelnetSTBFtp.py leave one shape of result file. Only the marker shape
// passes, and after a pass the file is removed. An anomalous, empty or unopenable file is left in
// place.
TEST_F(BootUpgradeTest, JudgesEachShapeOfResultFile)
{
    const struct {
        const char* shape;
        const char* message; // nullptr: passed
        bool fileLeft;
    } cases[] = {
        {"marker", nullptr, false},
        {"nomarker", "error: Error: upgrade result file content anomaly, the upgrade failed!", true},
        {"binary", "error: Error: upgrade result file content anomaly, the upgrade failed!", true}, // marker past 4500
        {"empty", "error: Upgrade Result file is empty!", true},
        {"none", "error: Upgrade Result file does not exist!", false},
        {"directory", "error: Upgrade result file open failure!", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // Resetting the FTP root and the call log lets each case see only its own result file and
        // script call.
        QDir(ftpRoot()).removeRecursively();
        QFile::remove(work(QStringLiteral("script-calls.jsonl")));
        reporter.clear();
        setControl(script("TelnetSTBFtp.py", {{QStringLiteral("result"), QString::fromLatin1(c.shape)}}));

        EXPECT_EQ(upgrade(UpgradeKind::Boot), c.message == nullptr);
        EXPECT_EQ(reporter.messages(), c.message ? QStringList {QString::fromLatin1(c.message)} : QStringList {});
        EXPECT_EQ(QFileInfo::exists(ftp(QStringLiteral("UpgradeBootResult.txt"))), c.fileLeft);
        // Exactly one script call per case, whether the result file passes or not.
        EXPECT_EQ(callLines(), QStringList {QStringLiteral("TelnetSTBFtp.py 0 127.0.0.1 MNO_XyWq")});
        EXPECT_EQ(states, (QList<UpgradeState> {UpgradeState::Working, c.message ? UpgradeState::Failed : UpgradeState::Passed}));
        EXPECT_FALSE(link->isOpen());
        sim->stop();
    }
    // Each script run is followed by the 50 ms pause, through the clock.
    EXPECT_EQ(clock.pauses().front(), 50ms);
}

// Phase 1 of the whole-flash script runs only after phase 0 left the marker, and each phase is
// followed by a 50 ms pause. With nomarker the run stops after phase 0 and leaves
// UpgradeAllmtdResult.txt.
TEST_F(BootUpgradeTest, WholeFlashRunsItsSecondPhaseOnlyAfterTheMarker)
{
    EXPECT_TRUE(upgrade(UpgradeKind::WholeFlash));
    EXPECT_EQ(callLines(),
        (QStringList {QStringLiteral("TelnetSTBFtpUpgradeAllmtd.py 0 127.0.0.1 MNO_XyWq"),
            QStringLiteral("TelnetSTBFtpUpgradeAllmtd.py 1 127.0.0.1 MNO_XyWq")}));
    EXPECT_FALSE(QFileInfo::exists(ftp(QStringLiteral("UpgradeAllmtdResult.txt"))));
    EXPECT_EQ(clock.pauses(), (std::vector<std::chrono::milliseconds> {50ms, 50ms}));
    sim->stop();

    QFile::remove(work(QStringLiteral("script-calls.jsonl")));
    setControl(script("TelnetSTBFtpUpgradeAllmtd.py", {{QStringLiteral("result"), QStringLiteral("nomarker")}}));
    EXPECT_FALSE(upgrade(UpgradeKind::WholeFlash));
    EXPECT_EQ(callLines(), QStringList {QStringLiteral("TelnetSTBFtpUpgradeAllmtd.py 0 127.0.0.1 MNO_XyWq")});
    EXPECT_TRUE(QFileInfo::exists(ftp(QStringLiteral("UpgradeAllmtdResult.txt"))));
}

// A refused Telnet answer is reported but does not fail the boot upgrade, and the script is still
// called once. Answer 2 gives no message.
TEST_F(BootUpgradeTest, TelnetRefusalsAreShownAndTheScriptStillRuns)
{
    const struct {
        uint32_t answer;
        const char* message;
    } cases[] = {
        {1, "error: Ftp upload of starting Telnet Failed"},
        {4, "error: Ftp upload of closing Telnet Failed"},
        {9, "error: Telnet param can not be identified"},
        {2, nullptr},
    };
    for (const auto& c : cases) {
        reporter.clear();
        QFile::remove(work(QStringLiteral("script-calls.jsonl")));
        // profile lasts across iterations, so each case overwrites only the Telnet answer.
        profile.results[bw::link::cmd::Telnet] = c.answer;
        EXPECT_TRUE(upgrade(UpgradeKind::Boot)) << c.answer;
        EXPECT_EQ(reporter.messages(), c.message ? QStringList {QString::fromLatin1(c.message)} : QStringList {});
        EXPECT_EQ(calls().size(), 1);
        sim->stop();
    }
}

// A wrong box password fails the session before any script call, and the state still ends as
// Failed.
TEST_F(BootUpgradeTest, FailsBeforeTheScriptWhenTheBoxRefusesTheSession)
{
    profile.password = "123456";
    EXPECT_FALSE(upgrade(UpgradeKind::Boot));
    EXPECT_EQ(reporter.messages(), QStringList {QStringLiteral("error: Error: STB system password authentication failed")});
    EXPECT_TRUE(calls().isEmpty());
    EXPECT_EQ(states.last(), UpgradeState::Failed);
}

// A non-zero exit and a hang both fail the upgrade. The 400 ms limit given to the context bounds
// the script and appears as 0.4 seconds in the message.
TEST_F(BootUpgradeTest, AScriptThatFailsOrHangsFailsTheUpgrade)
{
    setControl(script("TelnetSTBFtp.py", {{QStringLiteral("exit"), 2}}));
    EXPECT_FALSE(upgrade(UpgradeKind::Boot));
    EXPECT_EQ(reporter.messages(), QStringList {QStringLiteral("error: Script TelnetSTBFtp.py ended with exit status 2")});
    EXPECT_TRUE(QFileInfo::exists(ftp(QStringLiteral("UpgradeBootResult.txt")))) << "left for the line engineer";
    sim->stop();

    reporter.clear();
    setControl(script("TelnetSTBFtp.py", {{QStringLiteral("hang"), true}}));
    EXPECT_FALSE(upgrade(UpgradeKind::Boot, 400ms));
    EXPECT_EQ(reporter.messages(),
        QStringList {QStringLiteral("error: Script TelnetSTBFtp.py did not finish within 0.4 seconds and was stopped")});
    EXPECT_EQ(states.last(), UpgradeState::Failed);
}

} // namespace
