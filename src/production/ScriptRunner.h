#pragma once
// Runs the line's external Python scripts: a program and an argument list (never a shell),
// on the calling thread, which must not be the UI thread. Every run ends: the script exits,
// or the wait limit passes, or the operator cancels; the last two stop the script.
//
//   ScriptRunner runner(workDir, std::chrono::minutes(10), &cancel);
//   const ScriptRun run = runner.run(QStringLiteral("ftpTrans.py"), words);
#include "common/Clock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>

namespace bw::production {

struct ScriptRun {
    enum class Status {
        Finished, // the script exited by itself (exitCode says how)
        StartFailed, // it could not be started (`error` gives the system's reason)
        TimedOut, // stopped after the wait limit
        Cancelled, // stopped by the operator
        Crashed, // ended by a signal or an unhandled fault
    };
    Status status = Status::StartFailed;
    int exitCode = -1;
    QByteArray output; // standard output and error as written (at most the last kOutputKept bytes)
    QString error;

    bool succeeded() const { return status == Status::Finished && exitCode == 0; }
    static constexpr qsizetype kOutputKept = 1 << 20;
};

// How this platform starts a script: Windows runs the program associated with ".py" (what
// opening the file would run), elsewhere "python3". The script path is the first argument.
struct ScriptLaunch {
    QString program;
    QStringList arguments;
};
ScriptLaunch scriptLaunch(const QString& scriptPath, const QStringList& words);

class ScriptRunner {
public:
    static constexpr std::chrono::milliseconds kDefaultLimit = std::chrono::minutes(10);

    // `cancel` (may be null) is triggered by the operator from any thread.
    explicit ScriptRunner(QString workDir, std::chrono::milliseconds limit = kDefaultLimit, PauseInterrupt* cancel = nullptr);

    // Runs script `name` of the working directory with `words`, each word one argument.
    ScriptRun run(const QString& name, const QStringList& words) const;

    const QString& workDir() const { return m_workDir; }
    std::chrono::milliseconds limit() const { return m_limit; }
    PauseInterrupt* cancel() const { return m_cancel; }

private:
    QString m_workDir;
    std::chrono::milliseconds m_limit;
    PauseInterrupt* m_cancel;
};

} // namespace bw::production
