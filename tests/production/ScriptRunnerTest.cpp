// The script runner with real Python processes: argument words, exit status and output,
// scripts that cannot start, hang, are cancelled or crash.
#include "production/ScriptRunner.h"
#include "ScriptFixture.h"

#include <QElapsedTimer>
#include <thread>

namespace {

using bw::production::ScriptRun;
using bw::production::ScriptRunner;
using Status = ScriptRun::Status;
using namespace std::chrono_literals;

// Runs real Python scripts written into the fixture's working folder, whose path holds a blank.
class ScriptRunnerTest : public bwtest::ScriptFixture {
protected:
    // Writes body as the whole file. If the file cannot be opened, the test is marked failed and
    // the helper returns without writing.
    void writeScript(const QString& name, const QByteArray& body)
    {
        QFile f(work(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body);
    }
    // Triggers `cancel` once the script has written `name` (at most 30 s later).
    void cancelWhenExists(bw::PauseInterrupt& cancel, const QString& name) const
    {
        QElapsedTimer waited;
        waited.start();
        // Polls every 20 ms. If the file never appears, cancel still fires after 30 s, so the run
        // does not wait out its own longer limit.
        while (!QFileInfo::exists(work(name)) && waited.elapsed() < 30000)
            std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(50ms); // the file is complete
        cancel.trigger();
    }
};

// The script echoes its arguments back as a JSON array and exits with the first one. Each case
// mixes an empty word, a word with a blank and shell characters such as ">", "*", "$HOME", ";",
// "|" and quotes.
TEST_F(ScriptRunnerTest, EachWordArrivesAsOneArgument)
{
    // The script's own name and the working folder both hold blanks.
    writeScript(QStringLiteral("echo words.py"),
        "import sys, json\n"
        "print(json.dumps(sys.argv[1:]))\n"
        "sys.exit(int(sys.argv[1]))\n");
    const struct {
        QStringList words;
        int exitCode;
    } cases[] = {
        {{QStringLiteral("0"), QStringLiteral("a b"), QString(), QStringLiteral(">"), QStringLiteral("c:\\outPut.txt")}, 0},
        {{QStringLiteral("3"), QStringLiteral("*"), QStringLiteral("$HOME"), QStringLiteral("a;b|c"), QStringLiteral("\"q\"")},
            3},
    };
    for (const auto& c : cases) {
        const ScriptRun run = ScriptRunner(workDir, 20s).run(QStringLiteral("echo words.py"), c.words);
        ASSERT_EQ(run.status, Status::Finished) << run.error.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.succeeded(), c.exitCode == 0);
        QJsonArray expected;
        for (const QString& w : c.words)
            expected.append(w);
        // The printed array must equal the words in order, showing that nothing was split, dropped
        // or expanded on the way to sys.argv.
        EXPECT_EQ(QJsonDocument::fromJson(run.output).array(), expected) << run.output.toStdString();
    }
}

TEST_F(ScriptRunnerTest, EndsEveryRunThatDoesNotEndByItself)
{
    writeScript(QStringLiteral("hang.py"),
        "import time\nprint('waiting', flush=True)\nopen('started', 'w').close()\n"
        "while True: time.sleep(1)\n");
    writeScript(QStringLiteral("crash.py"), "import os, signal\nos.kill(os.getpid(), signal.SIGKILL)\n");

    QElapsedTimer timer;
    timer.start();
    // With a 300 ms limit, the endless loop must end as TimedOut well inside 10 s.
    ScriptRun run = ScriptRunner(workDir, 300ms).run(QStringLiteral("hang.py"), {});
    EXPECT_EQ(run.status, Status::TimedOut);
    EXPECT_LT(timer.elapsed(), 10000);

    // The operator cancels once the script is under way; what it wrote so far is kept.
    QFile::remove(work(QStringLiteral("started")));
    bw::PauseInterrupt operatorCancel;
    // The canceller waits for "started", which only this run can write because the previous run's
    // copy was removed just above. This makes cancel arrive while the script is looping.
    std::thread canceller([&] { cancelWhenExists(operatorCancel, QStringLiteral("started")); });
    run = ScriptRunner(workDir, 60s, &operatorCancel).run(QStringLiteral("hang.py"), {});
    canceller.join();
    EXPECT_EQ(run.status, Status::Cancelled);
    // Output printed before the cancel must still be present in the run.
    EXPECT_TRUE(run.output.contains("waiting")) << run.output.constData();

    // SIGKILL ends the script without an exit status; the run must report Crashed and count as not
    // succeeded.
    run = ScriptRunner(workDir, 20s).run(QStringLiteral("crash.py"), {});
    EXPECT_EQ(run.status, Status::Crashed);
    EXPECT_FALSE(run.succeeded());
}

#ifndef Q_OS_WIN
// A process that has ended (gone, or a zombie nobody has reaped yet).
bool ended(const QByteArray& pid)
{
    QFile stat(QStringLiteral("/proc/") + QString::fromLatin1(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // In /proc/<pid>/stat the state letter follows the last ')' and one blank, since the command
    // name in parentheses may itself hold ')'. "Z" marks a zombie, and an unreadable file means
    // the process is gone.
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

// Cancelling spawns.py must also end the sleeping child it started, within 5 s, checked through
// the pid the script wrote.
TEST_F(ScriptRunnerTest, AStoppedScriptTakesItsChildProgramsWithIt)
{
    writeScript(QStringLiteral("spawns.py"),
        "import subprocess, sys, time\n"
        "child = subprocess.Popen([sys.executable, '-c', 'import time; time.sleep(60)'])\n"
        "open('child.pid', 'w').write(str(child.pid))\n"
        "while True: time.sleep(1)\n");
    bw::PauseInterrupt stop;
    std::thread canceller([&] { cancelWhenExists(stop, QStringLiteral("child.pid")); });
    const ScriptRun run = ScriptRunner(workDir, 60s, &stop).run(QStringLiteral("spawns.py"), {});
    canceller.join();
    EXPECT_EQ(run.status, Status::Cancelled);
    const QByteArray pid = bwtest::readFile(work(QStringLiteral("child.pid")));
    ASSERT_FALSE(pid.isEmpty());
    QElapsedTimer timer;
    timer.start();
    while (!ended(pid) && timer.elapsed() < 5000)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(ended(pid)) << "the script's child " << pid.constData() << " still runs";
}
#endif

TEST_F(ScriptRunnerTest, AMissingScriptIsAStartFailureWithTheSystemsReason)
{
    const ScriptRun run = ScriptRunner(workDir, 20s).run(QStringLiteral("absent.py"), {QStringLiteral("0")});
    EXPECT_EQ(run.status, Status::StartFailed);
    // The error is the operating system's text for a missing file.
    EXPECT_EQ(run.error, QStringLiteral("No such file or directory"));
    EXPECT_FALSE(run.succeeded());
}

// Each message starts with its severity. ExitShownGoOn turns a nonzero exit into a warning and
// lets the line go on, but a start failure or a timeout stops the line under either policy. The
// 300 ms limit appears as 0.3 seconds.
TEST_F(ScriptRunnerTest, StepMessagesNameTheScriptAndTheReason)
{
    using namespace bw::production;
    writeScript(QStringLiteral("fails.py"), "import sys\nsys.exit(7)\n");
    writeScript(QStringLiteral("hang.py"), "import time\nwhile True: time.sleep(1)\n");
    const struct {
        const char* script;
        ExitPolicy policy;
        std::chrono::milliseconds limit;
        bool goesOn;
        const char* message;
    } cases[] = {
        {"fails.py", ExitPolicy::ExitMustBeZero, 20s, false, "error: Script fails.py ended with exit status 7"},
        {"fails.py", ExitPolicy::ExitShownGoOn, 20s, true, "warning: Script fails.py ended with exit status 7"},
        {"absent.py", ExitPolicy::ExitShownGoOn, 20s, false,
            "error: Script absent.py could not be started: No such file or directory"},
        {"hang.py", ExitPolicy::ExitShownGoOn, 300ms, false,
            "error: Script hang.py did not finish within 0.3 seconds and was stopped"},
    };
    for (const auto& c : cases) {
        reporter.clear();
        LineScriptContext ctx = context(c.limit);
        // After clearing the reporter, each case must leave exactly one message.
        EXPECT_EQ(runLineScript(ctx, c.script, {}, c.policy), c.goesOn) << c.script;
        EXPECT_EQ(reporter.messages(), QStringList {QString::fromUtf8(c.message)});
    }
}

} // namespace
