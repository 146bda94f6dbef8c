// Fleet runs as an operator uses them: several simulated STBs, some of which misbehave, one
// command, one report.
#include "CliRun.h"
#include "FleetCommand.h"
#include "FleetHosts.h"
#include "FleetRunner.h"
#include "SimRecords.h"
#include "StbSimulator.h"
#include "common/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

using namespace bwtest;
using bw::cli::FleetBox;

namespace {

// Lines are numbered from 1, counting comments and blank lines. Each line is ADDRESS[:PORT]
// [PASSWORD], # starts a comment, a trailing \r is dropped, and an IPv6 address may be bracketed.
TEST(FleetHosts, Lines)
{
    const auto hosts = bw::cli::parseFleetHosts("# shop floor\n"
                                                "10.0.0.5\n"
                                                "  10.0.0.6:10043   654321  # spare\n"
                                                "\n"
                                                "fe80::1\r\n"
                                                "[::1] 111\n"
                                                "10.0.0.300\n"
                                                "10.0.0.7:70000\n"
                                                "[::1]:10042\n"
                                                "10.0.0.8 1 2\n");
    ASSERT_EQ(hosts.boxes.size(), 4u);
    const struct {
        QString name, password;
        bool ipv6;
        int line;
    } expected[] = {
        {QStringLiteral("10.0.0.5"), QString(), false, 2},
        {QStringLiteral("10.0.0.6:10043"), QStringLiteral("654321"), false, 3},
        {QStringLiteral("fe80::1"), QString(), true, 5},
        {QStringLiteral("::1"), QStringLiteral("111"), true, 6},
    };
    for (size_t i = 0; i < 4; ++i) {
        // name() keeps a port only when the line gave one, and drops the brackets around ::1.
        EXPECT_EQ(hosts.boxes[i].name(), expected[i].name);
        EXPECT_EQ(hosts.boxes[i].password, expected[i].password);
        EXPECT_EQ(hosts.boxes[i].ipv6, expected[i].ipv6);
        EXPECT_EQ(hosts.boxes[i].line, expected[i].line);
    }
    // A bad line does not stop the parse: each bad line gets its own message, in line order.
    EXPECT_EQ(hosts.errors,
        (QStringList {QStringLiteral("line 7: not an IPv4 address: \"10.0.0.300\""), QStringLiteral("line 8: bad port \"70000\""),
            QStringLiteral("line 9: a port goes with IPv4 addresses only"),
            QStringLiteral("line 10: expected ADDRESS[:PORT] [PASSWORD]")}));
    // One box however it is written.
    const auto same = bw::cli::parseFleetHosts("10.0.0.5\n10.0.0.5:10042\nfe80:0::1\nfe80::1\n10.0.0.5:10043\n");
    // key() counts a missing port as 10042 and compares IPv6 addresses by value, so the first two
    // entries are one box, the middle two are one box, and port 10043 is another.
    EXPECT_EQ(same.boxes[0].key(), same.boxes[1].key());
    EXPECT_EQ(same.boxes[2].key(), same.boxes[3].key());
    EXPECT_NE(same.boxes[0].key(), same.boxes[4].key());
}

// runFleetJobs must run every index once, at most 3 at a time, and never two jobs with the same
// key together.
TEST(FleetRunner, AtMostNAndNeverTwoToOneBox)
{
    std::vector<QString> keys;
    for (const char* k : {"a", "b", "a", "c", "d", "a", "e", "f"})
        keys.push_back(QLatin1String(k));
    std::mutex m;
    std::map<QString, int> active;
    int running = 0, most = 0, sameBoxAtOnce = 0;
    std::vector<int> ran(keys.size(), 0);
    size_t lastDone = 0;
    bw::cli::runFleetJobs(
        keys, 3,
        [&](size_t i) {
            {
                std::lock_guard lock(m);
                // Counters change under the mutex. most keeps the peak of running, and a second
                // job active on one key is counted in sameBoxAtOnce.
                most = std::max(most, ++running);
                if (++active[keys[i]] > 1)
                    ++sameBoxAtOnce;
                ++ran[i];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3)); // let the others overlap
            std::lock_guard lock(m);
            --running;
            --active[keys[i]];
            // The result alternates by index; the test checks scheduling and progress, not how
            // results are reported.
            return i % 2 == 0;
        },
        [&](const bw::cli::FleetProgress& p) { lastDone = p.done; });
    // Eight overlapping jobs must reach the limit of 3 exactly.
    EXPECT_EQ(most, 3);
    EXPECT_EQ(sameBoxAtOnce, 0);
    EXPECT_EQ(ran, std::vector<int>(keys.size(), 1));
    EXPECT_EQ(lastDone, keys.size());
}

// Unlike SimFixture, this holds any number of simulators, each on its own loopback port, kept in
// stbs until the test ends.
class FleetTest : public ::testing::Test {
protected:
    // A simulated STB on a free port.
    uint16_t addStb(stbsim::SimProfile p)
    {
        auto sim = std::make_unique<stbsim::StbSimulator>(std::move(p));
        std::string error;
        // Port 0 lets the system pick a free port, which port() reports. An EXPECT, unlike an
        // ASSERT, still returns from this helper if start fails.
        EXPECT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
        stbs.push_back(std::move(sim));
        return stbs.back()->port();
    }
    stbsim::SimProfile configured(const QByteArray& ini)
    {
        // Every profile is loaded right after stb.ini is written, so reusing the name leaves
        // earlier profiles unchanged.
        dir.write(QStringLiteral("stb.ini"), ini);
        stbsim::SimProfile p;
        std::string error;
        EXPECT_TRUE(stbsim::loadConfigurationIni(dir.path(QStringLiteral("stb.ini")), p, error)) << error;
        return p;
    }
    CliRun fleet(const QStringList& args) { return runCliCommand(bw::cli::runFleet, args, clock); }

    TempDir dir;
    bw::FastClock clock;
    std::vector<std::unique_ptr<stbsim::StbSimulator>> stbs;
};

TEST_F(FleetTest, ReadWithFailingBoxes)
{
    const QByteArray config = "[StbCfg]\r\nMacAddr=00:11:22:33:44:55\r\nHomePage=http://fleet/\r\n";
    // Five entries over four simulators: enciphered answers the password with 2, otherPassword
    // expects 999 while the run offers 123456, and dropping closes after its third command.
    stbsim::SimProfile enciphered = configured(config);
    enciphered.passwordAnswer = 2;
    stbsim::SimProfile otherPassword = configured(config);
    otherPassword.password = "999";
    stbsim::SimProfile dropping = configured(config);
    dropping.faults.closeAfterCommands = 3; // password, type, then the read: the link drops
    const uint16_t good = addStb(configured(config)), cipher = addStb(enciphered), refusing = addStb(otherPassword),
                   drop = addStb(dropping);
    // Only the second line has its own password; the others take --password. The first port is
    // listed again as the fifth box.
    dir.write(QStringLiteral("hosts.txt"),
        QStringLiteral("127.0.0.1:%1\n127.0.0.1:%2 123456\n127.0.0.1:%3\n"
                       "127.0.0.1:%4\n127.0.0.1:%1  # twice: never at once\n")
            .arg(good)
            .arg(cipher)
            .arg(refusing)
            .arg(drop)
            .toUtf8());
    // read saves each box as configs/ADDRESS_PORT.ini, as the checks below expect.
    const QString out = dir.path(QStringLiteral("configs/"));
    const CliRun r = fleet({QStringLiteral("--hosts"), dir.path(QStringLiteral("hosts.txt")), QStringLiteral("-j"),
        QStringLiteral("3"), QStringLiteral("--password"), QStringLiteral("123456"), QStringLiteral("--timeout"),
        QStringLiteral("2"), QStringLiteral("--report"), dir.path(QStringLiteral("report.csv")), QStringLiteral("--json"),
        QStringLiteral("read"), QStringLiteral("-o"), out});
    // A failed box makes the run exit 1 with passed false, while the other boxes still finish.
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_FALSE(json.value(QStringLiteral("passed")).toBool());
    const QJsonArray boxes = json.value(QStringLiteral("boxes")).toArray();
    ASSERT_EQ(boxes.size(), 5) << r.out.toStdString();
    // Results are in hosts-file order: the wrong password and the dropped link fail, and the
    // cipher box and the repeated box succeed.
    const char* results[] = {"ok", "ok", "failed", "failed", "ok"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(boxes[i][QStringLiteral("result")].toString(), QLatin1String(results[i])) << i;
    EXPECT_EQ(boxes[2][QStringLiteral("messages")].toArray().first().toString(),
        QStringLiteral("System Password may be error, Please input again !"));
    EXPECT_FALSE(boxes[3][QStringLiteral("messages")].toArray().isEmpty());
    // The repeated box has the same address and port as the first, so it writes the same file.
    for (uint16_t port : {good, cipher}) {
        const QByteArray ini = dir.read(QStringLiteral("configs/127.0.0.1_%1.ini").arg(port));
        EXPECT_TRUE(ini.contains("HomePage=http://fleet/")) << port;
    }
    // The box listed twice had its two sessions one after the other.
    const auto trace = stbs[0]->trace().entries();
    int lastConnection = 0;
    // Connection numbers never go back, so the two sessions never interleaved, and the last entry
    // belongs to connection 2.
    for (const auto& e : trace) {
        EXPECT_GE(e.connection, lastConnection);
        lastConnection = e.connection;
    }
    EXPECT_EQ(lastConnection, 2);

    const QByteArray csv = dir.read(QStringLiteral("report.csv"));
    // The report's first three bytes are skipped. Rows end in \r\n, so each keeps a \r and the
    // split leaves an empty last element.
    const QList<QByteArray> rows = csv.mid(3).split('\n');
    ASSERT_EQ(rows.size(), 7) << csv.toStdString(); // header, five boxes, the final line end
    EXPECT_EQ(rows[0], "box,address,port,result,exit,detail,messages\r");
    // rows[3] is the third box, the refusing one: exit 1, an empty detail, and its quoted message.
    EXPECT_TRUE(
        rows[3].startsWith(QStringLiteral("127.0.0.1:%1,127.0.0.1,%1,failed,1,,\"System Password").arg(refusing).toUtf8()))
        << rows[3].toStdString();
}

TEST_F(FleetTest, DiffReportAndUsage)
{
    const QByteArray config = "[StbCfg]\r\nMacAddr=00:11:22:33:44:55\r\nHomePage=http://a/\r\n";
    const uint16_t same = addStb(configured(config));
    const uint16_t differs = addStb(configured("[StbCfg]\r\nMacAddr=00:11:22:33:44:55\r\nHomePage=http://b/\r\n"));
    dir.write(QStringLiteral("want.ini"), config);
    dir.write(QStringLiteral("hosts.txt"),
        QStringLiteral("127.0.0.1:%1 123456\n127.0.0.1:%2 123456\n").arg(same).arg(differs).toUtf8());
    const QString hosts = dir.path(QStringLiteral("hosts.txt"));
    // Without --json the fleet diff prints a table, and one differing box is enough for exit 1.
    CliRun r = fleet({QStringLiteral("--hosts"), hosts, QStringLiteral("diff"), dir.path(QStringLiteral("want.ini"))});
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    // simplified() collapses the column padding so rows compare word by word.
    const QStringList rows = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 3) << r.out.toStdString();
    EXPECT_EQ(rows[0].simplified(), QStringLiteral("BOX RESULT EXIT DETAIL"));
    EXPECT_EQ(rows[1].simplified(), QStringLiteral("127.0.0.1:%1 equal 0 0 differences").arg(same));
    EXPECT_EQ(rows[2].simplified(), QStringLiteral("127.0.0.1:%1 different 1 1 differences").arg(differs));

    dir.write(QStringLiteral("bad.txt"), "127.0.0.1\nnot-a-box\n");
    // Every misuse exits 2. The last case shows all hosts-file errors reported together, one
    // indented line each.
    const struct {
        QStringList args;
        const char* says;
    } usage[] = {
        {{QStringLiteral("read"), QStringLiteral("-o"), dir.root()}, "--hosts FILE is needed"},
        {{QStringLiteral("--hosts"), hosts, QStringLiteral("-j"), QStringLiteral("0"), QStringLiteral("selfcheck")}, "-j takes"},
        {{QStringLiteral("--hosts"), hosts, QStringLiteral("read")}, "read needs -o DIR/"},
        {{QStringLiteral("--hosts"), hosts, QStringLiteral("keys"), QStringLiteral("stats")}, "keys cannot run over a fleet"},
        {{QStringLiteral("--hosts"), hosts, QStringLiteral("selfcheck"), QStringLiteral("--ip"), QStringLiteral("1.2.3.4")},
            "--ip comes from the hosts file"},
        {{QStringLiteral("--hosts"), dir.path(QStringLiteral("bad.txt")), QStringLiteral("selfcheck")},
            "line 1: no password (give one on the line or --password)\n  line 2: not an IPv4 address: \"not-a-box\""},
    };
    for (const auto& u : usage) {
        r = fleet(u.args);
        EXPECT_EQ(r.exitCode, 2) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QLatin1String(u.says))) << r.out.toStdString();
    }
}

} // namespace
