// "boxwright-cli line configure / upgrade-mtd / upgrade-info" in-process with a fast clock,
// against the simulated box: exit codes, the text and JSON reports, and the SN record of
// SN mode Order across two runs.
#include "LineConfigureCommand.h"
#include "StationFixture.h"

#include "production/station/MtdUpgrade.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace bw;

namespace bwtest {
namespace {

// Outcome of one in-process command run: the value the command returned and all it wrote, standard
// output first and error output after it.
struct CliRun {
    int exitCode;
    QString out;
};

class LineConfigureCli : public StationFixture {
protected:
    // Appends the simulator's loopback address and port to the caller's arguments, so each run
    // reaches the box this fixture started. It then runs the given command, line configure by
    // default, with the fixture's fast clock and a settings file in the temporary folder. Both
    // streams are flushed before their strings are read, since buffered text could otherwise be
    // missing from the result.
    CliRun run(QStringList args, int (*command)(cli::CliContext&, QStringList) = cli::runLineConfigure)
    {
        args << QStringLiteral("--ip") << QStringLiteral("127.0.0.1") << QStringLiteral("--port") << QString::number(sim->port());
        QString out, err;
        QTextStream o(&out), e(&err);
        cli::CliContext ctx {{}, o, e};
        ctx.clock = &clock;
        ctx.settingsPath = dir.path(QStringLiteral("selfinfo.ini"));
        const int code = command(ctx, args);
        o.flush();
        e.flush();
        // Joining both streams lets a single contains() check find a message whichever stream it
        // was written to.
        return {code, out + err};
    }
    // Arguments shared by the SN-mode runs. The SN record lives in the fixture's temporary folder,
    // so successive runs in one test read and extend the same record.
    QStringList line(const QString& sn, const QString& mode)
    {
        return {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn"), sn, QStringLiteral("--sn-mode"), mode,
            QStringLiteral("--sn-record"), dir.path(QStringLiteral("RecordSNLog.txt"))};
    }
};

TEST_F(LineConfigureCli, ExitCodesAndReports)
{
    // Each case edits the box profile, runs line configure, and expects an exit code and a
    // fragment of the combined output. The codes checked are 0 passed, 5 a field rewritten by the
    // box, 4 an SN refused by the rules, 1 a wrong type or a missing line file, and 2 a usage
    // error. An empty fragment checks only the exit code, because every string contains "".
    const struct {
        const char* name;
        std::function<void(stbsim::SimProfile&)> stb;
        QStringList args;
        int exitCode;
        const char* output;
    } cases[] = {
        {"passed, MAC from the SN", {},
            {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn"), QStringLiteral("0A1B2C3D4E5F")}, 0,
            "result: passed"},
        {"rewritten", [](auto& p) { p.rewrite["HomePage"] = "http://own/"; },
            {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn"), QStringLiteral("0A1B2C3D4E5F")}, 5,
            "rewritten: HomePage"},
        {"bad SN", {}, {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn"), QStringLiteral("0A1B2C")}, 4,
            "SN does not meet the rules, Please check"},
        {"wrong type", [](auto& p) { p.typeText = "RT-520(MS821) V1"; },
            {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn"), QStringLiteral("0A1B2C3D4E5F")}, 1,
            "STB Hardware Type imported is wrong!"},
        {"no line file", {},
            {QStringLiteral("--ini"), QStringLiteral("/no/such/line.ini"), QStringLiteral("--sn"),
                QStringLiteral("0A1B2C3D4E5F")},
            1, ""},
        {"unknown SN mode", {}, {QStringLiteral("--ini"), sampleLineIni(), QStringLiteral("--sn-mode"), QStringLiteral("odd")}, 2,
            "usage"},
    };
    // A fresh box is started for each case and stopped after it, so a profile edit such as a
    // rewritten field does not carry into the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        startBox(c.stb);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QLatin1String(c.output))) << r.out.toStdString();
        sim->stop();
    }
}

TEST_F(LineConfigureCli, OrderModeTwiceRecordsBothAndReportsJson)
{
    startBox();
    // The first run records 500000000041 and reports the next SN as that value plus one.
    CliRun first = run(line(QStringLiteral("500000000041"), QStringLiteral("order"))
        << QStringLiteral("--mac") << QStringLiteral("0A1B2C3D4E5F"));
    EXPECT_EQ(first.exitCode, 0) << first.out.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("next SN: 500000000042"))) << first.out.toStdString();
    // Here --continuity accepts the run because 500000000042 follows the record's last SN, and
    // --json turns the whole output into one JSON object.
    CliRun second = run(line(QStringLiteral("500000000042"), QStringLiteral("order"))
        << QStringLiteral("--mac") << QStringLiteral("0A1B2C3D4E60") << QStringLiteral("--continuity")
        << QStringLiteral("--json"));
    EXPECT_EQ(second.exitCode, 0) << second.out.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(second.out.toUtf8()).object();
    EXPECT_EQ(report.value(QStringLiteral("result")).toString(), QStringLiteral("passed"));
    EXPECT_EQ(report.value(QStringLiteral("nextSn")).toString(), QStringLiteral("500000000043"));
    EXPECT_EQ(report.value(QStringLiteral("states")).toArray(),
        (QJsonArray {QStringLiteral("configuring"), QStringLiteral("config-passed")}));
    // Both SNs are in the record, separated by CRLF, with no line break after the last one.
    EXPECT_EQ(dir.read(QStringLiteral("RecordSNLog.txt")), QByteArray("500000000041\r\n500000000042"));
    // Out of order with the continuity check: refused, the record stays as it was.
    CliRun third = run(line(QStringLiteral("500000000050"), QStringLiteral("order"))
        << QStringLiteral("--mac") << QStringLiteral("0A1B2C3D4E61") << QStringLiteral("--continuity"));
    // A continuity refusal gives exit code 4, the same code as an SN that fails the rules.
    EXPECT_EQ(third.exitCode, 4) << third.out.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("RecordSNLog.txt")), QByteArray("500000000041\r\n500000000042"));
}

TEST_F(LineConfigureCli, UpgradeMtdNeedsItsPasswordAndInfoIsSaved)
{
    startBox([](stbsim::SimProfile& p) { p.upgradeInfo = "upgrading mtd1"; });
    const QStringList base {QStringLiteral("--password"), QStringLiteral("123456"), QStringLiteral("--url"),
        QStringLiteral("http://x/boot.bin"), QStringLiteral("--partition"), QStringLiteral("1")};
    // A wrong upgrade password is a usage error (exit 2). It is caught before any connection, and
    // connectionsAccepted() staying at 0 shows this.
    CliRun wrong
        = run(QStringList(base) << QStringLiteral("--upgrade-password") << QStringLiteral("1234"), cli::runLineUpgradeMtd);
    EXPECT_EQ(wrong.exitCode, 2) << wrong.out.toStdString();
    EXPECT_EQ(sim->connectionsAccepted(), 0);
    // The right upgrade password with partition 4 still ends with exit 4, because the partition
    // rules refuse that partition.
    CliRun refused = run(QStringList {QStringLiteral("--password"), QStringLiteral("123456"), QStringLiteral("--url"),
                             QStringLiteral("http://x/a.bin"), QStringLiteral("--partition"), QStringLiteral("4"),
                             QStringLiteral("--upgrade-password"), QString::fromLatin1(production::kUpgradePassword)},
        cli::runLineUpgradeMtd);
    EXPECT_EQ(refused.exitCode, 4) << refused.out.toStdString();
    CliRun ok
        = run(QStringList(base) << QStringLiteral("--upgrade-password") << QString::fromLatin1(production::kUpgradePassword),
            cli::runLineUpgradeMtd);
    EXPECT_EQ(ok.exitCode, 0) << ok.out.toStdString();
    const QString file = dir.path(QStringLiteral("info.txt"));
    // upgrade-info writes the box's upgrade information to the -o file, and its bytes must equal
    // the profile's upgradeInfo exactly.
    CliRun info
        = run({QStringLiteral("--password"), QStringLiteral("123456"), QStringLiteral("-o"), file}, cli::runLineUpgradeInfo);
    EXPECT_EQ(info.exitCode, 0) << info.out.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("info.txt")), QByteArray("upgrading mtd1"));
}

} // namespace
} // namespace bwtest
