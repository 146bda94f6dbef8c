/*
 * Builds the argument words each line script receives from the line data and one step's values. It
 * runs a script through the context's runner and turns the outcome into a shown message and a
 * go-on flag. It also switches telnet on with one STB exchange before a script logs in to the box.
 * Every context gets its runner from runnerFor, so each run carries the line's script-wait limit
 * and the optional operator cancel.
 */
#include "production/LineScripts.h"

#include "common/Gbk.h"
#include "link/CommandCatalogue.h"
#include "production/LineScriptTexts.h"
#include "site/Exchange.h"

#include <QDir>

namespace bw::production {

namespace t = script_text;

// The line's script-wait value becomes a std::chrono::seconds limit, so the default 600 allows ten
// minutes. A null `cancel` gives a runner with no operator cancel.
ScriptRunner LineScriptContext::runnerFor(const LineData& line, const QString& workDir, PauseInterrupt* cancel)
{
    return ScriptRunner(workDir, std::chrono::seconds(line.scriptWaitSeconds), cancel);
}

// The folder comes from LineData::ftpRootIn with this context's working directory, so an empty
// ftp-root in the line data resolves to the platform default for that directory.
QString LineScriptContext::ftpFile(const char* name) const
{
    return QDir(ftpRoot()).filePath(QString::fromLatin1(name));
}

QString LineScriptContext::workFile(const char* name) const
{
    return QDir(workDir()).filePath(QString::fromLatin1(name));
}

namespace {

// The bytes go through fromGbk, so addresses and passwords reach the script as decoded text.
QString latin(const QByteArray& bytes)
{
    return fromGbk(bytes);
}

} // namespace

QStringList upgradeWords(int phase, const LineData& line)
{
    return {QString::number(phase), latin(line.boxAddress), latin(line.scriptPassword)};
}

QStringList telnetPrepareWords(int direction, const QString& connectIp, const LineData& line)
{
    return {QString::number(direction), connectIp, latin(line.scriptPassword)};
}

QStringList transferWords(const TransferWords& w, const LineData& line, const QString& workDir)
{
    return {QString::number(w.mode), w.controlFtAging ? QStringLiteral("true") : QStringLiteral("false"), QString::number(w.step),
        w.connectIp, QString::number(w.process), latin(line.transferPassword), QDir::toNativeSeparators(workDir),
        QStringLiteral(">"), QStringLiteral("c:\\outPut.txt")};
}

// Trimming turns a mode such as "3 " into the word "3", dropping the trailing space it carries.
QStringList rebootCheckWords(const RebootCheckArgs& args, const LineData& line)
{
    return {latin(args.mode.trimmed()), latin(line.boxAddress), latin(args.password)};
}

// The script runs before any check. Start failure, timeout, cancel and crash fail the step
// whatever the policy; only a finished run reaches the exit-code test, where 0 always goes on.
bool runLineScript(LineScriptContext& ctx, const char* name, const QStringList& words, ExitPolicy policy)
{
    const ScriptRun run = ctx.runner.run(QString::fromLatin1(name), words);
    const QString script = QString::fromLatin1(name);
    auto fail = [&](const char* text, QStringList args) {
        ctx.reporter.show(Message {t::kContext, text, Icon::Error, std::move(args)});
        return false;
    };
    switch (run.status) {
    case ScriptRun::Status::StartFailed: return fail(t::kStartFailed, {script, run.error});
    case ScriptRun::Status::TimedOut: return fail(t::kTimedOut, {script, QString::number(ctx.runner.limit().count() / 1000.0)});
    case ScriptRun::Status::Cancelled: return fail(t::kCancelled, {script});
    case ScriptRun::Status::Crashed: return fail(t::kCrashed, {script, run.error});
    case ScriptRun::Status::Finished: break;
    }
    if (run.exitCode == 0)
        return true;
    if (policy == ExitPolicy::ExitMustBeZero)
        return fail(t::kExitStatus, {script, QString::number(run.exitCode)});
    // Under ExitShownGoOn the same exit-status text is shown as a warning and the step still goes
    // on.
    ctx.reporter.show(Message {t::kContext, t::kExitStatus, Icon::Warning, {script, QString::number(run.exitCode)}});
    return true;
}

// The Telnet command is sent with argument 0. A send failure and any other exchange failure get
// different messages, and both return false.
bool startTelnetForScript(link::StbLink& link, Reporter& reporter)
{
    auto show = [&](const char* text) { reporter.show(Message {t::kContext, text, Icon::Error, {}}); };
    const site::ExchangeOutcome ex = site::exchange(link, link::cmd::Telnet, 0);
    if (ex.failure == site::StepFailure::Send) {
        show(t::kTelnetSendFailed);
        return false;
    }
    if (ex.failure != site::StepFailure::None) {
        show(t::kTelnetReceiveFailed);
        return false;
    }
    // The answer length selects the message: 0, 2, 3 and 5 are silent, 1 and 4 name failed
    // starting or closing, anything else is unknown. All of these return true.
    switch (ex.length) {
    case 0:
    case 2:
    case 3:
    case 5: break;
    case 1: show(t::kTelnetStartFailed); break;
    case 4: show(t::kTelnetCloseFailed); break;
    default: show(t::kTelnetUnknown); break;
    }
    return true;
}

} // namespace bw::production
