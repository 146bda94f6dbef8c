#include "production/ScriptRunner.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <signal.h>
#include <unistd.h>
#endif

namespace bw::production {

namespace {

#ifdef Q_OS_WIN
// The executable of the ".py" association: HKCR\.py names a class whose open command starts
// with the interpreter (quoted or not). The "py" launcher when nothing is registered.
QString pyAssociation()
{
    const QString cls = QSettings(QStringLiteral("HKEY_CLASSES_ROOT\\.py"), QSettings::NativeFormat)
                            .value(QStringLiteral("Default"))
                            .toString();
    QString command;
    if (!cls.isEmpty())
        command = QSettings(
            QStringLiteral("HKEY_CLASSES_ROOT\\") + cls + QStringLiteral("\\shell\\open\\command"), QSettings::NativeFormat)
                      .value(QStringLiteral("Default"))
                      .toString()
                      .trimmed();
    if (command.startsWith(QLatin1Char('"')))
        return command.mid(1, command.indexOf(QLatin1Char('"'), 1) - 1);
    if (!command.isEmpty())
        return command.section(QLatin1Char(' '), 0, 0);
    return QStringLiteral("py");
}
#endif

// A script that is stopped takes the programs it started (telnet, ftp clients) with it: on
// POSIX each script leads a process group of its own and the whole group is killed. Windows
// ends the script process alone.
void startOwnGroup(QProcess& process)
{
#ifndef Q_OS_WIN
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
#else
    Q_UNUSED(process);
#endif
}

void killScript(QProcess& process)
{
#ifndef Q_OS_WIN
    if (const qint64 pid = process.processId(); pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
#endif
    process.kill();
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
#ifdef Q_OS_WIN
    return {pyAssociation(), QStringList {QDir::toNativeSeparators(scriptPath)} + words};
#else
    return {QStringLiteral("python3"), QStringList {scriptPath} + words};
#endif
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

    using Steady = std::chrono::steady_clock;
    const Steady::time_point deadline = Steady::now() + m_limit;
    auto stop = [&](ScriptRun::Status why) {
        killScript(process);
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
