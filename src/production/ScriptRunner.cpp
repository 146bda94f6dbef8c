#include "production/ScriptRunner.h"

#include "production/platform/ScriptProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <cstring>

namespace bw::production {

namespace {

// A script that is stopped takes the programs it started (telnet, ftp clients) with it: it
// leads a process group of its own (POSIX) or runs in a job object (Windows).
void startOwnGroup(QProcess& process)
{
#ifndef Q_OS_WIN
    process.setChildProcessModifier([] { platform::prepareScriptChild(); });
#else
    Q_UNUSED(process);
#endif
}

void keepTail(QByteArray& output, const QByteArray& more)
{
    output += more;
    if (output.size() > ScriptRun::kOutputKept)
        output.remove(0, output.size() - ScriptRun::kOutputKept);
}

} // namespace

ScriptLaunch scriptLaunch(const QString& scriptPath, const QStringList& words)
{
    return {QString::fromStdString(platform::pythonInterpreter()), QStringList {QDir::toNativeSeparators(scriptPath)} + words};
}

ScriptRunner::ScriptRunner(QString workDir, std::chrono::milliseconds limit, PauseInterrupt* cancel)
    : m_workDir(std::move(workDir))
    , m_limit(limit)
    , m_cancel(cancel)
{
}

ScriptRun ScriptRunner::run(const QString& name, const QStringList& words) const
{
    ScriptRun result;
    const QString path = QDir(m_workDir).absoluteFilePath(name);
    if (!QFileInfo(path).isFile()) {
        result.error = QString::fromLocal8Bit(std::strerror(ENOENT));
        return result;
    }
    const ScriptLaunch launch = scriptLaunch(path, words);
    QProcess process;
    process.setWorkingDirectory(m_workDir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    startOwnGroup(process);
    process.start(launch.program, launch.arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(30000)) {
        result.error = process.errorString();
        process.kill();
        process.waitForFinished(5000);
        return result;
    }

    platform::ScriptTree tree;
    tree.adopt(process.processId());

    using Steady = std::chrono::steady_clock;
    const Steady::time_point deadline = Steady::now() + m_limit;
    auto stop = [&](ScriptRun::Status why) {
        tree.killAll();
        process.kill();
        process.waitForFinished(5000);
        keepTail(result.output, process.readAll());
        result.status = why;
        return result;
    };
    // Short slices so that a cancel or the limit is noticed promptly; the output is drained
    // on every slice so a talkative script never blocks on a full pipe.
    while (process.state() != QProcess::NotRunning) {
        if (process.waitForFinished(50))
            break;
        keepTail(result.output, process.readAll());
        if (m_cancel && m_cancel->triggered())
            return stop(ScriptRun::Status::Cancelled);
        if (Steady::now() >= deadline)
            return stop(ScriptRun::Status::TimedOut);
    }
    keepTail(result.output, process.readAll());
    if (process.exitStatus() == QProcess::CrashExit) {
        result.status = ScriptRun::Status::Crashed;
        result.error = process.errorString();
        return result;
    }
    result.status = ScriptRun::Status::Finished;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace bw::production
