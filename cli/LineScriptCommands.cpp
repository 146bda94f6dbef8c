/*
 * Runs the line-script commands upgrade, reboot-check and process-log without a window.
 * runLineScriptCommand builds a ScriptCommand, which removes the shared options (--work-dir,
 * --port, --json, --verbose, --line-data) and loads the line data. It then keeps an InterruptWatch
 * alive while one handler runs. Each handler takes its own options from the same list, treats
 * leftovers as usage errors and builds a LineScriptContext from the ScriptCommand. Each result is
 * reported through ScriptCommand::finish, with exit status 0 or 1; usage errors give 2.
 */
#include "LineScriptCommands.h"

#include "CliReporter.h"
#include "LineCommand.h"
#include "config/RecordWire.h"
#include "production/BootUpgrade.h"
#include "production/ProcessLogTransfer.h"
#include "production/RebootCheck.h"
#include "site/LineSessions.h"

#include <QDir>
#include <QJsonDocument>
#include <atomic>
#include <csignal>
#include <thread>

namespace bw::cli {

using namespace bw::production;

namespace {

const char* kUsage = "usage: boxwright-cli line upgrade boot|flash [--port N] [--keep-arp]\n"
                     "       boxwright-cli line reboot-check --password DIGITS (--restart | --ini LINE.ini\n"
                     "           --mac MAC --barcode CODE [--product-sn SN] [--mode general|fixed|order]) [--port N]\n"
                     "       boxwright-cli line process-log download|upload --connect-ip IP --process N\n"
                     "           [--process-cfg FILE] [--brand B] [--barcode CODE] [--control-ft] [--failed]\n"
                     "           [--batch-log FILE]\n"
                     "  options: --work-dir DIR (the scripts and files; default: the current folder),\n"
                     "           --line-data FILE, --json, --verbose\n"
                     "  the box is reached at the line data's box-address; process logs at --connect-ip\n";

// Written only by the signal handler and read by the watcher thread; the static_assert checks it
// is lock-free, which is what lets a signal handler store to it.
std::atomic<bool> g_interrupted {false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int)
{
    g_interrupted = true;
}

// Ctrl-C (or a termination request) while a command runs stops the running script the way
// the window's cancel button does: the script runs in a process group of its own, so the
// terminal's signal reaches only this program.
class InterruptWatch {
public:
    // The handler only sets the flag; trigger is called from the watcher thread, outside signal
    // context. Nothing clears the flag, so after a signal trigger is repeated every 50 ms until
    // the watch ends.
    explicit InterruptWatch(PauseInterrupt& cancel)
        : m_cancel(cancel)
    {
        g_interrupted = false;
        m_oldInt = std::signal(SIGINT, onInterrupt);
        m_oldTerm = std::signal(SIGTERM, onInterrupt);
        m_watcher = std::thread([this] {
            while (!m_done) {
                if (g_interrupted)
                    m_cancel.trigger();
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    // m_done must be set before join or the join would never return; the previous handlers are
    // restored only after the thread has stopped.
    ~InterruptWatch()
    {
        m_done = true;
        m_watcher.join();
        std::signal(SIGINT, m_oldInt);
        std::signal(SIGTERM, m_oldTerm);
    }

private:
    PauseInterrupt& m_cancel;
    std::atomic<bool> m_done {false};
    std::thread m_watcher;
    void (*m_oldInt)(int) = nullptr;
    void (*m_oldTerm)(int) = nullptr;
};

// Prints the whole usage block for all three commands and returns exit status 2.
int usage(CliContext& ctx)
{
    ctx.err << kUsage;
    ctx.err.flush();
    return 2;
}

// What every line-script command shares: the reporter, the line data, the working folder.
struct ScriptCommand {
    CliContext& ctx;
    QStringList& args;
    std::unique_ptr<CliReporter> reporter;
    std::optional<LineData> line;
    QString workDir;
    uint16_t port = link::kManagementPort;
    PauseInterrupt cancel;

    bool parse()
    {
        workDir = QDir(takeOption(args, QStringLiteral("--work-dir"), QDir::currentPath())).absolutePath();
        bool ok = true;
        // A non-numeric --port makes parse fail.
        port = uint16_t(takeOption(args, QStringLiteral("--port"), QString::number(link::kManagementPort)).toUInt(&ok));
        const bool json = takeFlag(args, QStringLiteral("--json"));
        const bool verbose = takeFlag(args, QStringLiteral("--verbose"));
        reporter = std::make_unique<CliReporter>(ctx.out, json, verbose);
        // When the line data is valid but parse still fails, the caller knows the port was bad and
        // prints usage; when loadLineData failed it has already printed why.
        line = loadLineData(ctx, args);
        return ok && line;
    }
    // The runner gets `cancel`, so the InterruptWatch's trigger reaches the script it starts.
    LineScriptContext context() { return {*line, LineScriptContext::runnerFor(*line, workDir, &cancel), *reporter, *ctx.clock}; }

    // Passed gives 0, failed 1. In JSON mode command, passed, exitCode and the collected messages
    // are added to `result`; otherwise one line such as "upgrade boot: failed" is printed.
    int finish(const QString& what, bool passed, QJsonObject result = {})
    {
        const int code = passed ? 0 : 1;
        if (reporter->json()) {
            result.insert(QStringLiteral("command"), what);
            result.insert(QStringLiteral("passed"), passed);
            result.insert(QStringLiteral("exitCode"), code);
            result.insert(QStringLiteral("messages"), reporter->messages());
            ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
        } else {
            ctx.out << what << (passed ? ": passed" : ": failed") << Qt::endl;
        }
        ctx.out.flush();
        return code;
    }
};

// --keep-arp is taken first, then exactly one positional word, boot or flash; anything else, or
// anything left over, is a usage error.
int upgrade(ScriptCommand& c)
{
    const bool keepArp = takeFlag(c.args, QStringLiteral("--keep-arp"));
    const QString kind = c.args.isEmpty() ? QString() : c.args.takeFirst();
    if ((kind != QLatin1String("boot") && kind != QLatin1String("flash")) || !c.args.isEmpty())
        return usage(c.ctx);
    link::StbLink link(c.ctx.link);
    LineScriptContext sc = c.context();
    if (!keepArp) // every box of the line answers at the same address
        site::clearArpCache();
    const bool passed
        = runUpgrade(kind == QLatin1String("boot") ? UpgradeKind::Boot : UpgradeKind::WholeFlash, link, sc, {}, c.port);
    return c.finish(QStringLiteral("upgrade ") + kind, passed);
}

// Two forms: --restart needs only --password, otherwise --ini and --mac are required too; --mode
// defaults to general and an unknown word is a usage error.
int rebootCheck(ScriptCommand& c)
{
    const QString password = takeOption(c.args, QStringLiteral("--password"));
    const bool restart = takeFlag(c.args, QStringLiteral("--restart"));
    RebootCheckBox box;
    box.iniPath = takeOption(c.args, QStringLiteral("--ini"));
    box.macField = takeOption(c.args, QStringLiteral("--mac"));
    box.barcode = takeOption(c.args, QStringLiteral("--barcode"));
    box.productSn = takeOption(c.args, QStringLiteral("--product-sn"));
    const std::optional<SnMode> mode = snModeFromText(takeOption(c.args, QStringLiteral("--mode"), QStringLiteral("general")));
    if (password.isEmpty() || !mode || !c.args.isEmpty() || (!restart && (box.iniPath.isEmpty() || box.macField.isEmpty())))
        return usage(c.ctx);
    box.mode = *mode;

    config::registerRecordConversions(c.ctx.link);
    link::StbLink link(c.ctx.link);
    site::SessionState state;
    // Starts false only for --restart; the same flag goes to the connect and to the reboot-check
    // calls.
    std::atomic<bool> pending {!restart};
    const site::LineConnectInput input {QString::fromLatin1(c.line->boxAddress), password, c.port};
    if (!site::runBoardTestConnect(link, state, *c.reporter, input, pending, *c.ctx.clock))
        return c.finish(QStringLiteral("reboot-check"), false);
    if (restart) {
        const bool sent = StartRebootCheck(link, *c.reporter, pending);
        link.Close();
        return c.finish(QStringLiteral("reboot-check --restart"), sent);
    }
    // The box type is read from the session state filled by the connect, so it must follow
    // runBoardTestConnect.
    box.stbTypeString = state.stbTypeString();
    LineScriptContext sc = c.context();
    const bool kept = RunRebootCheck(link, sc, box, pending);
    link.Close();
    return c.finish(QStringLiteral("reboot-check"), kept,
        {{QStringLiteral("report"), QDir(c.workDir).filePath(QStringLiteral("RebootCheckFilelog.txt"))}});
}

// The first word must be download or upload, --connect-ip is required, --process must be an
// integer of at least 1, and upload also needs --process-cfg.
int processLog(ScriptCommand& c)
{
    const QString direction = c.args.isEmpty() ? QString() : c.args.takeFirst();
    StationTransfer station;
    station.connectIp = takeOption(c.args, QStringLiteral("--connect-ip"));
    bool numberOk = false;
    station.process = takeOption(c.args, QStringLiteral("--process")).toInt(&numberOk);
    const QString cfgPath = takeOption(c.args, QStringLiteral("--process-cfg"));
    station.brand = takeOption(c.args, QStringLiteral("--brand")).toLocal8Bit();
    station.barcode = takeOption(c.args, QStringLiteral("--barcode")).toLatin1();
    const QString batchLog = takeOption(c.args, QStringLiteral("--batch-log"));
    station.controlFtAging = takeFlag(c.args, QStringLiteral("--control-ft"));
    const bool failed = takeFlag(c.args, QStringLiteral("--failed"));
    const bool upload = direction == QLatin1String("upload");
    if ((!upload && direction != QLatin1String("download")) || station.connectIp.isEmpty() || !numberOk || station.process < 1
        || !c.args.isEmpty() || (upload && cfgPath.isEmpty()))
        return usage(c.ctx);

    std::optional<ProcessConfig> config;
    if (!cfgPath.isEmpty()) {
        const ProcessConfigResult loaded = LoadProcessConfig(cfgPath);
        if (!loaded.config) {
            if (loaded.message)
                c.reporter->show(*loaded.message);
            return c.finish(QStringLiteral("process-log ") + direction, false);
        }
        config = loaded.config;
        // station.config points into the local `config`, which outlives the transfer calls below.
        station.config = &*config;
    }
    StationLogs logs(c.workDir);
    station.logs = &logs;
    LineScriptContext sc = c.context();
    bool passed = true;
    if (upload) {
        // The station log takes this station's line too; the batch log only at the last process.
        std::optional<Message> problem = logs.OpenStationLog();
        // The batch log is needed only when the config is loaded and this is its last process;
        // --batch-log is then required, and its absence is a usage error.
        if (!problem && config && station.process == config->processNum) {
            if (batchLog.isEmpty())
                return usage(c.ctx);
            problem = logs.OpenBatchLog(batchLog);
        }
        if (problem) {
            c.reporter->show(*problem);
            return c.finish(QStringLiteral("process-log upload"), false);
        }
        passed = UploadProcessLog(sc, station, failed);
    } else {
        passed = DownloadProcessLog(sc, station);
    }
    return c.finish(QStringLiteral("process-log ") + direction, passed,
        {{QStringLiteral("processLog"), QDir(c.workDir).filePath(QStringLiteral("ProcessLog.txt"))}});
}

} // namespace

// Only these three words are accepted; runLineScriptCommand relies on this check because it sends
// any other word to processLog.
bool isLineScriptCommand(const QString& command)
{
    return command == QLatin1String("upgrade") || command == QLatin1String("reboot-check")
        || command == QLatin1String("process-log");
}

int runLineScriptCommand(CliContext& ctx, const QString& command, QStringList& args)
{
    // --help anywhere prints usage before the line data is loaded.
    if (args.contains(QStringLiteral("--help")))
        return usage(ctx);
    ScriptCommand c {ctx, args};
    if (!c.parse())
        return c.line ? usage(ctx) : 2;
    // Scoped so that the signal handlers are installed only while the chosen handler runs.
    InterruptWatch watch(c.cancel);
    if (command == QLatin1String("upgrade"))
        return upgrade(c);
    if (command == QLatin1String("reboot-check"))
        return rebootCheck(c);
    return processLog(c);
}

} // namespace bw::cli
