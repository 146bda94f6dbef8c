// "boxwright-cli line upgrade | reboot-check | process-log" in-process against stbsim and the
// fake scripts: exit statuses, the JSON result and the files a headless station leaves.
#include "LineCommand.h"
#include "ScriptFixture.h"
#include "SimProfile.h"
#include "site/LineSessions.h"

#include <csignal>
#include <thread>

namespace {

// Holds the status returned by runLine and the stdout and stderr text joined together; json()
// gives an empty object when the output is not JSON, so value() lookups then read as false.
struct CliRun {
    int status;
    QString out;
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
};

class LineScriptCliTest : public bwtest::ScriptFixture {
protected:
    // Points the box address in the compiled-in line data at the local simulator and adds an
    // ftp-root line; replace() changes nothing if that exact address text is absent.
    void SetUp() override
    {
        ScriptFixture::SetUp();
        QByteArray data = bw::production::LineData::compiledIn();
        data.replace("box-address = 192.168.1.100", "box-address = 127.0.0.1\nftp-root = FTP");
        dir.write(QStringLiteral("linedata.txt"), data);
    }
    // Splits on single blanks, so no word may hold a space, then appends the work folder, the
    // rewritten line data and the simulator's port; the settings path given is one that does not
    // exist.
    CliRun run(const QString& words)
    {
        QStringList args = words.split(QLatin1Char(' '));
        args << QStringLiteral("--work-dir") << workDir << QStringLiteral("--line-data")
             << dir.path(QStringLiteral("linedata.txt")) << QStringLiteral("--port") << QString::number(sim->port());
        QString out, err;
        QTextStream o(&out), e(&err);
        bw::cli::CliContext cli {args, o, e, {}, {}, QStringLiteral("/nonexistent/selfinfo.ini")};
        // The fixture's clock receives the waits the command makes, so tests can read them back
        // through clock.pauses().
        cli.clock = &clock;
        const int status = bw::cli::runLine(cli);
        // QTextStream buffers its writes, so both streams are flushed before their strings are
        // read.
        o.flush();
        e.flush();
        // Joining both streams means a check on the text cannot tell whether a line went to stdout
        // or stderr.
        return {status, out + err};
    }
};

// Exit status 0 means the upgrade passed, 1 means it failed and 2 is used for an unknown upgrade
// target such as "sideways".
TEST_F(LineScriptCliTest, UpgradesReportTheirVerdict)
{
    stbsim::SimProfile p;
    // The simulator only accepts the production password, which the command is expected to use.
    p.password = bw::site::kProductionPassword;
    startSim(p);
    CliRun r = run(QStringLiteral("upgrade flash --json --keep-arp"));
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_TRUE(r.json().value(QStringLiteral("passed")).toBool());
    EXPECT_EQ(calls().size(), 2);

    // The "nomarker" result makes the fake upgrade script leave a result file without its marker,
    // which the command reports as a content anomaly.
    setControl(script("TelnetSTBFtp.py", {{QStringLiteral("result"), QStringLiteral("nomarker")}}));
    r = run(QStringLiteral("upgrade boot --keep-arp"));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("[error] Error: upgrade result file content anomaly, the upgrade failed!")))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("upgrade boot: failed")));

    EXPECT_EQ(run(QStringLiteral("upgrade sideways")).status, 2);
}

// The fake script hangs, so only the interrupt can end it; the command must then return 1 and name
// the cancelled script.
TEST_F(LineScriptCliTest, CtrlCStopsTheRunningScript)
{
    stbsim::SimProfile p;
    p.password = bw::site::kProductionPassword;
    startSim(p);
    setControl(script("TelnetSTBFtp.py", {{QStringLiteral("hang"), true}}));
    // Polls every 20 ms until the first script call is recorded, so the signal is raised only once
    // the script is running.
    std::thread operatorKeys([this] {
        // Once the script runs, the terminal's interrupt arrives.
        while (calls().isEmpty())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::raise(SIGINT);
    });
    const CliRun r = run(QStringLiteral("upgrade boot --keep-arp"));
    // Joined before the checks so the thread never outlives the test body that it captures.
    operatorKeys.join();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("[error] Script TelnetSTBFtp.py was cancelled by the operator")))
        << r.out.toStdString();
}

// Runs the process-log download and upload and both reboot-check forms through the command line
// without any dialogs.
TEST_F(LineScriptCliTest, ProcessLogsAndRebootCheckRunHeadless)
{
    std::string error;
    auto p = stbsim::parseSimProfile(
        R"({"configuration": {"Basic": {"MacAddr": "00:1A:2B:3C:4D:5E", "HomePage": "http://p/"}}})", error);
    ASSERT_TRUE(p) << error;
    startSim(*p);
    // The fake scripts use this file, passed through the control's "box" key, as the log stored on
    // the box.
    dir.write(QStringLiteral("box-ProcessLog.txt"), "\tA01\t1:PASS\r\n");
    dir.write(QStringLiteral("pc.ini"), "[ProcessCfg]\r\nProcessNum=3\r\nProcess1=Label\r\nProcess2=Write\r\nProcess3=Pack\r\n");
    dir.write(QStringLiteral("line.ini"), "[Basic]\r\nHomePage=http://p/\r\n");
    QJsonObject control = script("TelnetSTBRebootCheck.py", {{QStringLiteral("stb"), QStringLiteral("HomePage::http://p/\r\n")}});
    control.insert(QStringLiteral("box"), dir.path(QStringLiteral("box-ProcessLog.txt")));
    setControl(control);

    // A download copies the box's log unchanged into ProcessLog.txt in the work folder.
    CliRun r = run(QStringLiteral("process-log download --connect-ip 10.0.0.7 --process 2"));
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_EQ(bwtest::readFile(work(QStringLiteral("ProcessLog.txt"))), QByteArray("\tA01\t1:PASS\r\n"));

    // The upload at process 2 adds a "2:PASS" line both to the box's log and to the station's
    // log.txt.
    r = run(
        QStringLiteral("process-log upload --connect-ip 10.0.0.7 --process 2 --brand A01 --barcode 001A2B3C4D5E --process-cfg ")
        + dir.path(QStringLiteral("pc.ini")));
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_TRUE(dir.read(QStringLiteral("box-ProcessLog.txt")).contains("2:PASS"));
    EXPECT_TRUE(bwtest::readFile(work(QStringLiteral("log.txt"))).contains("2:PASS"));

    // The restart form only needs the password; the simulator is then stopped and started again in
    // its place.
    EXPECT_EQ(run(QStringLiteral("reboot-check --password 123456 --restart")).status, 0);
    sim->stop();
    startSim(*p);
    r = run(QStringLiteral("reboot-check --password 123456 --mode order --mac 00:1A:2B:3C:4D:5E --barcode 001A2B3C4D5E --ini ")
        + dir.path(QStringLiteral("line.ini")));
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_EQ(calls().last().script, QStringLiteral("TelnetSTBRebootCheck.py"));
    // The connect of a pending check waits for the box to come up (3000 ms, through the clock).
    const auto pauses = clock.pauses();
    // Exactly one 3000 ms wait is expected across the whole run.
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::chrono::milliseconds(3000)), 1);

    // A missing required option is a usage error and returns 2.
    EXPECT_EQ(run(QStringLiteral("process-log upload --connect-ip 10.0.0.7 --process 2")).status, 2); // no --process-cfg
    EXPECT_EQ(run(QStringLiteral("reboot-check --restart")).status, 2); // no --password
}

} // namespace
