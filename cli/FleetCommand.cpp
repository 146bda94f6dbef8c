#include "FleetCommand.h"

#include "ConfigCommands.h"
#include "DiffCommand.h"
#include "FleetReport.h"
#include "FleetRunner.h"
#include "MaintenanceCommands.h"
#include "SessionOptions.h"
#include "common/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdio>
#include <unistd.h>

namespace bw::cli {
namespace {

struct FleetCommandEntry {
    const char* name;
    int (*run)(CliContext&);
};

constexpr FleetCommandEntry kFleetCommands[] = {
    {"connect", runConnect},
    {"read", runRead},
    {"write", runWrite},
    {"diff", runDiff},
    {"selfcheck", runSelfCheck},
    {"restart", runRestart},
    {"shutdown", runShutdown},
    {"telnet", runTelnet},
    {"rpcap", runRpcap},
    {"format-disk", runFormatDisk},
    {"clear-config", runClearConfig},
};

struct FleetOptions {
    QStringList command; // the command word and its own arguments
    int (*run)(CliContext&) = nullptr;
    QString readDir; // read -o DIR/: one file per box in it
    QString password;
    QString timeout;
};

int usage(CliContext& ctx, const QString& problem = {})
{
    if (!problem.isEmpty())
        ctx.err << "fleet: " << problem << '\n';
    ctx.err << "usage: boxwright-cli fleet --hosts FILE [-j N] [--password DIGITS] [--timeout S] [--json] [--report FILE.csv]\n"
               "                          (read -o DIR/ | write FILE.ini [--dry-run] | diff FILE.ini | selfcheck | connect\n"
               "                           | restart | shutdown | telnet on|off | rpcap on|off | format-disk | clear-config)\n"
               "  hosts file: one box a line, ADDRESS[:PORT] [PASSWORD]; # starts a comment"
            << Qt::endl;
    return ExitUsage;
}

QString fileNameOf(const FleetBox& box)
{
    QString name = box.address;
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return box.port ? QStringLiteral("%1_%2.ini").arg(name).arg(*box.port) : name + QStringLiteral(".ini");
}

QStringList boxArguments(const FleetOptions& o, const FleetBox& box)
{
    QStringList args = o.command.mid(1);
    if (!o.readDir.isEmpty())
        args << QStringLiteral("-o") << QDir(o.readDir).filePath(fileNameOf(box));
    args << (box.ipv6 ? QStringLiteral("--ipv6") : QStringLiteral("--ip")) << box.address;
    if (box.port)
        args << QStringLiteral("--port") << QString::number(*box.port);
    args << QStringLiteral("--password") << (box.password.isEmpty() ? o.password : box.password);
    if (!o.timeout.isEmpty())
        args << QStringLiteral("--timeout") << o.timeout;
    return args << QStringLiteral("--json");
}

// What the report says beside the messages: the file read, the differences, what was rewritten.
QString detailOf(const QJsonObject& json, int exitCode)
{
    const auto count = [](const QJsonValue& list, const char* what) {
        return QStringLiteral("%1 %2").arg(list.toArray().size()).arg(QLatin1String(what));
    };
    if (json.contains(QStringLiteral("dryRun")) && json.contains(QStringLiteral("changes")))
        return count(json.value(QStringLiteral("changes")), "changes");
    if (json.contains(QStringLiteral("differences")))
        return count(json.value(QStringLiteral("differences")), "differences");
    if (exitCode == ExitRewritten) {
        QStringList keys;
        for (const QJsonValue& k : json.value(QStringLiteral("rewritten")).toArray())
            keys << k.toString();
        return QStringLiteral("rewritten: ") + keys.join(QLatin1Char(' '));
    }
    if (exitCode == ExitOk && json.contains(QStringLiteral("file")) && json.contains(QStringLiteral("drmSupplier")))
        return json.value(QStringLiteral("file")).toString();
    return {};
}

// One box's command in this process, with its own link, store and output.
BoxOutcome runBox(const CliContext& fleet, const FleetOptions& o, const FleetBox& box)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    CliContext ctx {boxArguments(o, box), outStream, errStream, {}, {}, fleet.settingsPath};
    ctx.clock = fleet.clock;
    loadCipherSettings(ctx);
    BoxOutcome r {box};
    r.exitCode = o.run(ctx);
    outStream.flush();
    errStream.flush();
    r.result = outcomeWord(o.command.first(), r.exitCode);
    r.json = QJsonDocument::fromJson(out.toUtf8()).object();
    for (const QJsonValue& m : r.json.value(QStringLiteral("messages")).toArray())
        if (m[QStringLiteral("icon")].toString() != QLatin1String("info"))
            r.messages << m[QStringLiteral("text")].toString().trimmed();
    for (const QString& line : err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        r.messages << line.trimmed();
    r.detail = detailOf(r.json, r.exitCode);
    return r;
}

void drawProgress(const FleetProgress& p)
{
    constexpr size_t kWidth = 30;
    const size_t filled = p.total ? p.done * kWidth / p.total : kWidth;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu boxes, %zu not passed", std::string(filled, '#').c_str(),
        std::string(kWidth - filled, '.').c_str(), p.done, p.total, p.failed);
    if (p.done == p.total)
        std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
}

// Takes the command and checks what it needs; an empty text when it is usable.
QString parseCommand(QStringList args, FleetOptions& o)
{
    if (args.isEmpty())
        return QStringLiteral("no command given");
    for (const char* stbOption : {"--ip", "--ipv6", "--port"})
        if (args.contains(QLatin1String(stbOption)))
            return QStringLiteral("%1 comes from the hosts file").arg(QLatin1String(stbOption));
    const QString name = args.first();
    for (const FleetCommandEntry& e : kFleetCommands)
        if (name == QLatin1String(e.name))
            o.run = e.run;
    if (!o.run)
        return QStringLiteral("%1 cannot run over a fleet").arg(name);
    if (name == QLatin1String("read")) {
        o.readDir = takeOption(args, QStringLiteral("-o"));
        if (o.readDir.isEmpty())
            return QStringLiteral("read needs -o DIR/ (one FILE.ini per box)");
        if (!QDir().mkpath(o.readDir))
            return QStringLiteral("cannot create %1").arg(o.readDir);
        o.readDir = QFileInfo(o.readDir).absoluteFilePath();
    }
    if ((name == QLatin1String("write") || name == QLatin1String("diff")) && args.size() >= 2) {
        const qsizetype file = args.indexOf(QRegularExpression(QStringLiteral("^[^-].*")), 1);
        if (file > 0)
            args[file] = QFileInfo(args[file]).absoluteFilePath();
    }
    o.command = args;
    return {};
}

} // namespace

int runFleet(CliContext& ctx)
{
    QStringList args = ctx.args;
    const QString hostsPath = takeOption(args, QStringLiteral("--hosts"));
    const QString jobsText = takeOption(args, QStringLiteral("-j"), QStringLiteral("4"));
    const QString reportPath = takeOption(args, QStringLiteral("--report"));
    FleetOptions o;
    o.password = takeOption(args, QStringLiteral("--password"));
    o.timeout = takeOption(args, QStringLiteral("--timeout"));
    const bool json = takeFlag(args, QStringLiteral("--json"));
    bool jobsOk = false;
    const int jobs = jobsText.toInt(&jobsOk);
    if (hostsPath.isEmpty())
        return usage(ctx, QStringLiteral("--hosts FILE is needed"));
    if (!jobsOk || jobs < 1)
        return usage(ctx, QStringLiteral("-j takes a number of sessions, 1 or more"));
    if (const QString problem = parseCommand(args, o); !problem.isEmpty())
        return usage(ctx, problem);

    QFile hostsFile(hostsPath);
    if (!hostsFile.open(QIODevice::ReadOnly))
        return usage(ctx, QStringLiteral("cannot read %1").arg(hostsPath));
    const FleetHosts hosts = parseFleetHosts(hostsFile.readAll(), !o.password.isEmpty());
    QStringList problems = hosts.errors;
    if (hosts.boxes.empty())
        problems << QStringLiteral("%1 names no box").arg(hostsPath);
    if (!problems.isEmpty())
        return usage(ctx, QStringLiteral("%1:\n  %2").arg(hostsPath, problems.join(QStringLiteral("\n  "))));

    std::vector<QString> keys;
    for (const FleetBox& b : hosts.boxes)
        keys.push_back(b.key());
    std::vector<BoxOutcome> outcomes(hosts.boxes.size());
    const bool bar = ::isatty(STDERR_FILENO) == 1;
    runFleetJobs(
        keys, jobs,
        [&](size_t i) {
            outcomes[i] = runBox(ctx, o, hosts.boxes[i]);
            return outcomes[i].exitCode == ExitOk;
        },
        bar ? std::function<void(const FleetProgress&)>(drawProgress) : nullptr);

    const bool passed = std::all_of(outcomes.begin(), outcomes.end(), [](const BoxOutcome& r) { return r.exitCode == ExitOk; });
    if (json)
        ctx.out << QJsonDocument(fleetJson(o.command, outcomes, passed)).toJson(QJsonDocument::Indented);
    else
        for (const QString& row : fleetTable(outcomes))
            ctx.out << row << '\n';
    ctx.out.flush();
    if (!reportPath.isEmpty()) {
        QString why;
        if (!writeFileAtomically(reportPath, fleetCsv(outcomes), &why)) {
            ctx.err << "fleet: cannot write the report " << reportPath << ": " << why << Qt::endl;
            return ExitFailed;
        }
    }
    return passed ? ExitOk : ExitFailed;
}

} // namespace bw::cli
