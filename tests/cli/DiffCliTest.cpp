// diff and write --dry-run as a technician runs them: what a file would change, before any
// write, against another file or the (simulated) STB.
#include "CliRun.h"
#include "ConfigCommands.h"
#include "DiffCommand.h"
#include "SimRecords.h"
#include "common/SimFixture.h"
#include "common/TempDir.h"

#include "link/CommandCatalogue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

using namespace bwtest;
namespace cmd = bw::link::cmd;

namespace {

// Shared start of every file that file() writes: the StbCfg header, a MAC address, and the
// IPVersion and VLanSupplier values. The MAC matters because the import refuses a file without
// one, as the nomac.ini case below shows.
const QByteArray kBase = "[StbCfg]\r\nMacAddr=00:11:22:33:44:55\r\nIPVersion=1\r\nVLanSupplier=1\r\n";

// A simulator exists only if a test calls startStbWith. dir holds one test's ini files, and clock
// goes to runCliCommand so that the write's pauses can be read back from clock.pauses().
class DiffCliTest : public SimFixture {
protected:
    // A configuration with IPv6 and VLAN records; `extra` goes into section StbCfg (and may open
    // sections of its own before those two).
    QString file(const QString& name, const QByteArray& extra = {}, const QByteArray& vlanDhcp = "45")
    {
        // extra sits between the base and [IPV6], so its keys belong to StbCfg unless it opens a
        // section. For example, "AcsSupplier=1" followed by "[Acs]" and "LogServerUrl=x" gives
        // StbCfg an AcsSupplier and a separate Acs record. Writing an existing name replaces that
        // file.
        dir.write(name, kBase + extra + "[IPV6]\r\nIpAddrIPV6=fe80::2\r\n[Vlan]\r\nVLANID_Dhcp=" + vlanDhcp + "\r\n");
        return dir.path(name);
    }
    // An STB holding the configuration of the file `name`.
    void startStbWith(const QString& name, int passwordAnswer = 0)
    {
        stbsim::SimProfile p;
        p.passwordAnswer = uint32_t(passwordAnswer);
        std::string error;
        // The profile is read from the same ini the diff will use, so the simulated STB holds
        // exactly those records. A failed load returns from this helper only, and the simulator is
        // then never started.
        ASSERT_TRUE(stbsim::loadConfigurationIni(dir.path(name), p, error)) << error;
        startSim(p);
    }
    TempDir dir;
    bw::FastClock clock;
};

// a and b are the `extra` text of a.ini and b.ini, and output is a substring that must appear in
// what the run prints.
struct DiffCase {
    const char* name;
    QByteArray a, b;
    QStringList extraArgs;
    int exitCode;
    QString output; // "" : no output at all
};

TEST_F(DiffCliTest, TwoFiles)
{
    // The first case shows defaults at work: a sets Volume=75 and b leaves it out, yet the run
    // exits 0 and prints nothing. Any difference gives exit 1.
    const DiffCase cases[] = {
        {"equal", "Volume=75\r\n", "", {}, 0, QString()},
        {"a text", "HomePage=http://a/\r\n", "HomePage=http://b/\r\n", {}, 1,
            QStringLiteral("StbCfg  HomePage  \"http://a/\"  \"http://b/\"\n")},
        {"a record one side lacks", "", "AcsSupplier=1\r\n[Acs]\r\nLogServerUrl=x\r\n", {}, 1,
            QStringLiteral("Acs     LogServerUrl       -  \"x\"")},
    };
    for (const DiffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun r = runCliProgram(
            dir.root(), {QStringLiteral("diff"), file(QStringLiteral("a.ini"), c.a), file(QStringLiteral("b.ini"), c.b)});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString();
        if (c.output.isEmpty())
            EXPECT_EQ(r.out, QString());
        else
            EXPECT_TRUE(r.out.contains(c.output)) << r.out.toStdString();
    }
}

TEST_F(DiffCliTest, JsonAndTrouble)
{
    const QString a = file(QStringLiteral("a.ini"), "UpCheckInterval=4294967295\r\nHomePage=http://a/\r\n");
    const QString b = file(QStringLiteral("b.ini"), "UpCheckInterval=7\r\n");
    CliRun r = runCliProgram(dir.root(), {QStringLiteral("diff"), a, b, QStringLiteral("--json")});
    EXPECT_EQ(r.exitCode, 1);
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_FALSE(json.value(QStringLiteral("equal")).toBool());
    const QJsonArray d = json.value(QStringLiteral("differences")).toArray();
    ASSERT_EQ(d.size(), 2) << r.out.toStdString();
    EXPECT_EQ(d[0].toObject(),
        (QJsonObject {{QStringLiteral("section"), QStringLiteral("StbCfg")}, {QStringLiteral("key"), QStringLiteral("HomePage")},
            {QStringLiteral("old"), QStringLiteral("http://a/")}, {QStringLiteral("new"), QStringLiteral("http://")}}));
    EXPECT_EQ(d[1].toObject().value(QStringLiteral("old")).toInteger(), -1);
    EXPECT_EQ(d[1].toObject().value(QStringLiteral("new")).toInteger(), 7);

    // notcfg.ini has only an [Other] section, so the import rejects it as not an STB
    // configuration.
    dir.write(QStringLiteral("notcfg.ini"), "[Other]\r\nGSN=1\r\n");
    // Every misuse exits 2: a lone file is a usage error, a non-configuration file reports the
    // import error, and an absent file prints an [error] line.
    const struct {
        QStringList args;
        const char* says;
    } trouble[] = {
        {{QStringLiteral("diff"), a}, "usage: boxwright-cli diff A.ini B.ini"},
        {{QStringLiteral("diff"), a, dir.path(QStringLiteral("notcfg.ini"))}, "Import ini file not STB's configuration file"},
        {{QStringLiteral("diff"), a, dir.path(QStringLiteral("missing.ini"))}, "[error]"},
    };
    for (const auto& t : trouble) {
        r = runCliProgram(dir.root(), t.args);
        EXPECT_EQ(r.exitCode, 2) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QLatin1String(t.says))) << r.out.toStdString();
    }
}

TEST_F(DiffCliTest, FileAgainstTheStb)
{
    // The STB answers the password with 2, which the fixture's login treats as turning the cipher
    // on, so the diffs below run over an enciphered session.
    file(QStringLiteral("stb.ini"), "HomePage=http://stb/\r\n");
    startStbWith(QStringLiteral("stb.ini"), 2);
    const QString same = file(QStringLiteral("same.ini"), "HomePage=http://stb/\r\n");
    // other differs from the STB in HomePage and in VLANID_Dhcp (46 against 45); same differs in
    // nothing.
    const QString other = file(QStringLiteral("other.ini"), "HomePage=http://new/\r\n", "46");

    CliRun r = runCliProgram(dir.root(), QStringList {QStringLiteral("diff"), same} + stbOptions(sim->port()));
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    r = runCliProgram(dir.root(), QStringList {QStringLiteral("diff"), other} + stbOptions(sim->port()));
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("StbCfg  HomePage     \"http://stb/\"  \"http://new/\""))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Vlan    VLANID_Dhcp  45             46"))) << r.out.toStdString();

    // With the simulator stopped, nothing answers on its port, and an unreachable STB exits 2 just
    // like bad arguments.
    sim->stop();
    r = runCliProgram(dir.root(), QStringList {QStringLiteral("diff"), other} + stbOptions(sim->port()));
    EXPECT_EQ(r.exitCode, 2) << r.out.toStdString();
}

// Commands that read, or leave the STB as it was: a dry run sends nothing else.
bool readsOnly(const stbsim::TraceEntry& e)
{
    // ReadBasicConfig passes only with length 0. The same code carrying any bytes fails the check,
    // as does every code outside this set.
    static const std::set<uint16_t> kReads {cmd::SystemPassword, cmd::QueryStbType, cmd::ReadVideoPhone, cmd::ReadSip,
        cmd::ReadVlan, cmd::ReadIpv6, cmd::ReadAcs, cmd::ReadUnicom, cmd::KeepAlive, cmd::QueryKeyVersion};
    return kReads.contains(e.code) || (e.code == cmd::ReadBasicConfig && e.length == 0);
}

TEST_F(DiffCliTest, DryRunSendsNoWrite)
{
    file(QStringLiteral("stb.ini"), "HomePage=http://stb/\r\nNetType=1\r\n");
    startStbWith(QStringLiteral("stb.ini"), 4);
    sim->editProfile([](stbsim::SimProfile& p) { p.keyVersionText = "V1.0"; });
    // Snapshot of the STB's records, which the dry run must leave equal.
    const auto before = sim->profile().records;
    const QString path = file(QStringLiteral("new.ini"), "HomePage=http://new/\r\nNetType=2\r\n", "46");

    CliRun r = runCliCommand(bw::cli::runWrite, QStringList {path, QStringLiteral("--dry-run")} + stbOptions(sim->port()), clock);
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("dry run, nothing sent: the write would change"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("StbCfg  HomePage     \"http://stb/\"  \"http://new/\""))) << r.out.toStdString();
    // NetType 2 goes out as 0, as the write sends it.
    EXPECT_TRUE(r.out.contains(QStringLiteral("StbCfg  NetType      1              0"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Vlan    VLANID_Dhcp  45             46"))) << r.out.toStdString();

    const auto in = received();
    // received() reads the whole trace, and this assertion keeps the loop below from passing over
    // nothing.
    ASSERT_FALSE(in.empty());
    for (const auto& e : in)
        EXPECT_TRUE(readsOnly(e)) << "command " << e.code << " length " << e.length;
    EXPECT_EQ(sim->profile().records, before);
    for (const auto pause : clock.pauses()) // no write pauses either (only the keep-alive's)
        EXPECT_EQ(pause, std::chrono::seconds(10));

    // A file the write would refuse is refused by the dry run too.
    const QString noMac = dir.path(QStringLiteral("nomac.ini"));
    // This file is written directly rather than through file(), so it has no MAC and no IPV6 or
    // Vlan sections. The dry run must stop with exit 4 having sent only reads.
    dir.write(QStringLiteral("nomac.ini"), "[StbCfg]\r\nHomePage=http://new/\r\n");
    r = runCliCommand(bw::cli::runWrite, QStringList {noMac, QStringLiteral("--dry-run")} + stbOptions(sim->port()), clock);
    EXPECT_EQ(r.exitCode, 4) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("[error] Import ini file of the Mac Address can't be empty")))
        << r.out.toStdString();
    // The trace keeps every entry since the simulator started, so this checks both dry runs
    // together.
    for (const auto& e : received())
        EXPECT_TRUE(readsOnly(e)) << "command " << e.code;
}

} // namespace
