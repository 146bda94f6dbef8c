// boxwright-cli as a technician's script runs it: the real program against the simulated STB,
// judged by its exit code and its output.
#include "ConfigCommands.h"
#include "common/Clock.h"
#include "common/SimFixture.h"
#include "common/TempDir.h"

#include "link/CommandCatalogue.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>
#include <sys/resource.h>

using namespace bwtest;
namespace cmd = bw::link::cmd;

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
};

class CliTest : public SimFixture {
protected:
    QStringList withStbOptions(QStringList args) const
    {
        return args << QStringLiteral("--ip") << QStringLiteral("127.0.0.1") << QStringLiteral("--port")
                    << QString::number(sim->port()) << QStringLiteral("--password") << QStringLiteral("123456")
                    << QStringLiteral("--timeout") << QStringLiteral("2");
    }
    // `inChild` runs in the started program before it executes (limits of that process only).
    CliRun cli(QStringList args, bool withStb = true, std::function<void()> inChild = {})
    {
        QProcess p;
        p.setWorkingDirectory(dir.root());
        if (inChild)
            p.setChildProcessModifier(inChild);
        p.start(QStringLiteral(BW_CLI_PATH), withStb ? withStbOptions(args) : args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }
    TempDir dir;
};

struct CliCase {
    const char* name;
    std::function<void(stbsim::SimProfile&)> stb;
    QStringList args;
    int exitCode;
    const char* output; // a line the output must contain
};

TEST_F(CliTest, CommandsAndExitCodes)
{
    auto result = [](uint16_t code, uint32_t value) { return [=](stbsim::SimProfile& p) { p.results[code] = value; }; };
    const CliCase cases[] = {
        {"connect", {}, {QStringLiteral("connect")}, 0, "STB type: The connected STB Type is : SIM-STB V1.0.0"},
        {"wrong password", [](auto& p) { p.password = "999"; }, {QStringLiteral("connect")}, 1,
            "[error] System Password may be error, Please input again !"},
        {"telnet on", {}, {QStringLiteral("telnet"), QStringLiteral("on")}, 0, "[info] Starting Telnet successful !"},
        {"telnet refused", result(cmd::Telnet, 1), {QStringLiteral("telnet"), QStringLiteral("on")}, 4,
            "[error] Starting Telnet failed !"},
        {"rpcap in Chinese", {}, {QStringLiteral("rpcap"), QStringLiteral("off"), QStringLiteral("--lang"), QStringLiteral("zh")},
            0, "[info] RPCAP功能已经关闭"},
        {"format refused", result(cmd::FormatDisk, 1), {QStringLiteral("format-disk")}, 4,
            "[error] Format disk failed, can't be continue to config!"},
        {"restart", {}, {QStringLiteral("restart")}, 0, "[info] Remote STB is restarted already !"},
        {"self check not run", {}, {QStringLiteral("selfcheck")}, 4, "[error] Processing Self Check is failed !"},
        {"telnet needs on or off", {}, {QStringLiteral("telnet")}, 2, "usage: boxwright-cli telnet on|off"},
    };
    for (const CliCase& c : cases) {
        SCOPED_TRACE(c.name);
        stbsim::SimProfile p;
        if (c.stb)
            c.stb(p);
        startSim(p);
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.output))) << r.out.toStdString();
        sim->stop();
    }
}

TEST_F(CliTest, UsageWithoutAnStb)
{
    const CliRun r = cli({QStringLiteral("connect"), QStringLiteral("--ip"), QStringLiteral("127.0.0.1")}, false);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.contains(QStringLiteral("--password DIGITS")));

    // A port or timeout out of range is a usage error: nothing is connected to.
    startSim();
    for (const auto& [option, value] : std::initializer_list<std::pair<const char*, const char*>> {{"--port", "87637"},
             {"--port", "0"}, {"--port", "65536"}, {"--port", "-1"}, {"--port", "x"}, {"--timeout", "-1"}, {"--timeout", "x"}}) {
        SCOPED_TRACE(std::string(option) + " " + value);
        const CliRun bad = cli({QStringLiteral("connect"), QString::fromLatin1(option), QString::fromLatin1(value)});
        EXPECT_EQ(bad.exitCode, 2) << bad.out.toStdString();
    }
    EXPECT_EQ(sim->connectionsAccepted(), 0);
}

// The cipher library is fetched only by the commands that talk to an STB: without it the file
// commands still run, and an STB command stops with exit code 3.
TEST_F(CliTest, OnlyStbCommandsNeedTheCipherLibrary)
{
    dir.write(QStringLiteral("no-cipher.cnf"),
        "openssl_conf = init\n[init]\nproviders = providers\n[providers]\nnull = null\n[null]\nactivate = 1\n");
    dir.write(QStringLiteral("c.ini"), "[StbCfg]\r\nVolume=1\r\n");
    auto run = [&](const QStringList& args) {
        QProcess p;
        p.setWorkingDirectory(dir.root());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OPENSSL_CONF"), dir.path(QStringLiteral("no-cipher.cnf")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(BW_CLI_PATH), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return CliRun {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    };
    EXPECT_EQ(run({QStringLiteral("ini"), QStringLiteral("check"), QStringLiteral("c.ini")}).exitCode, 0);
    const CliRun stb = run({QStringLiteral("connect"), QStringLiteral("--ip"), QStringLiteral("127.0.0.1"),
        QStringLiteral("--password"), QStringLiteral("1")});
    EXPECT_EQ(stb.exitCode, 3);
    EXPECT_TRUE(stb.out.contains(QStringLiteral("Error: Load dll Failed !"))) << stb.out.toStdString();
}

// An STB that holds a plain basic record with its MAC address.
stbsim::SimProfile plainStb()
{
    stbsim::SimProfile p;
    p.records[cmd::ReadBasicConfig].assign(3992, 0);
    const char mac[] = "00:11:22:33:44:55";
    std::copy(mac, mac + sizeof mac, p.records[cmd::ReadBasicConfig].begin() + 596);
    return p;
}

TEST_F(CliTest, ReadOntoAFullDiskSaysItFailedAndKeepsTheFile)
{
    startSim(plainStb());
    QByteArray good = "[StbCfg]\r\nHomePage=http://old/\r\n[Mine]\r\n";
    for (int i = 0; good.size() < 2900; ++i)
        good += "key" + QByteArray::number(i) + "=value\r\n";
    dir.write(QStringLiteral("stb.ini"), good);
    const CliRun r = cli({QStringLiteral("read"), QStringLiteral("-o"), QStringLiteral("stb.ini")}, true, [] {
        std::signal(SIGXFSZ, SIG_IGN); // a short write, as on a full disk
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_EQ(r.exitCode, 1) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("[error] Export parameters ini file create failure"))) << r.out.toStdString();
    EXPECT_FALSE(r.out.contains(QStringLiteral("configuration saved to"))) << r.out.toStdString();
    EXPECT_EQ(dir.read(QStringLiteral("stb.ini")), good);
}

TEST_F(CliTest, KilledReadLeavesTheOldFileOrTheWholeNewOne)
{
    startSim(plainStb());
    QByteArray big = "[Mine]\r\n";
    for (int i = 0; big.size() < 10 * 1024 * 1024; ++i)
        big += "line" + QByteArray::number(i) + "=a value that fills the file\r\n";
    // Killed the moment the file on disk changes: then it must already be whole.
    const QString path = dir.path(QStringLiteral("big.ini"));
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        dir.write(QStringLiteral("big.ini"), big);
        QProcess p;
        p.setWorkingDirectory(dir.root());
        p.start(QStringLiteral(BW_CLI_PATH),
            withStbOptions({QStringLiteral("read"), QStringLiteral("-o"), QStringLiteral("big.ini")}));
        ASSERT_TRUE(p.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(path).size() == big.size() && p.state() == QProcess::Running && waited.elapsed() < 30000)
            QThread::usleep(200);
        p.kill();
        p.waitForFinished();
        const QByteArray now = dir.read(QStringLiteral("big.ini"));
        const bool old = now == big;
        const bool whole
            = now.startsWith(big) && now.contains("\r\n[StbCfg]\r\n") && now.contains("\r\n[Other]\r\n") && now.endsWith("\r\n");
        EXPECT_TRUE(old || whole) << now.size() << " bytes";
    }
}

// The commands in-process, so that the write's fixed pauses take no time.
class CliInProcess : public CliTest {
protected:
    CliRun run(int (*command)(bw::cli::CliContext&), QStringList args)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        bw::cli::CliContext ctx {{}, o, e, {}, {}, QStringLiteral("selfinfo.ini")};
        ctx.clock = &clock;
        ctx.args = args << QStringLiteral("--ip") << QStringLiteral("127.0.0.1") << QStringLiteral("--port")
                        << QString::number(sim->port()) << QStringLiteral("--password") << QStringLiteral("123456");
        const int code = command(ctx);
        return {code, out + err};
    }
    bw::FastClock clock;
};

TEST_F(CliInProcess, ReadEditWriteRoundTrip)
{
    stbsim::SimProfile p;
    p.passwordAnswer = 2;
    p.records[cmd::ReadBasicConfig].assign(3992, 0);
    const char mac[] = "00:11:22:33:44:55";
    std::copy(mac, mac + sizeof mac, p.records[cmd::ReadBasicConfig].begin() + 596);
    startSim(p);
    const QString file = dir.path(QStringLiteral("stb.ini"));

    CliRun r = run(bw::cli::runRead, {QStringLiteral("-o"), file});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    QByteArray ini = dir.read(QStringLiteral("stb.ini"));
    ASSERT_TRUE(ini.contains("MacAddr=00:11:22:33:44:55"));
    ini.replace("HomePage=", "HomePage=http://mine/");
    dir.write(QStringLiteral("stb.ini"), ini);

    r = run(bw::cli::runWrite, {file});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("[info] Write configuration to stb sucessfully !")));
    EXPECT_EQ(clock.pauses().size(), 2u); // 2 s before the answer, 3 s before the read-back

    sim->editProfile([](stbsim::SimProfile& profile) { profile.rewrite["HomePage"] = "http://theirs/"; });
    r = run(bw::cli::runWrite, {file, QStringLiteral("--json")});
    EXPECT_EQ(r.exitCode, 5) << r.out.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("rewritten")).toArray(), QJsonArray {QStringLiteral("HomePage")});
    EXPECT_EQ(json.value(QStringLiteral("exitCode")).toInt(), 5);
}

} // namespace
