/*
 * Runs three headless "line" subcommands against one box through a CliSession. runLineConfigure
 * first takes its own options out of the argument list and lets the session parse the rest. It
 * then imports the line ini into a ConfigStore, settles the SN mode, checks and connects the
 * station, fills a BoxInput and runs the configure (or format-and-configure) workflow. It turns
 * the workflow's BoxEnd into an exit code and a JSON or text result. runLineUpgradeMtd checks the
 * partition rule and the upgrade password before it opens a session; runLineUpgradeInfo opens one
 * and saves the box's upgrade information to a file.
 */
#include "LineConfigureCommand.h"

#include "LineCommand.h"

#include "SessionOptions.h"
#include "config/ImportExport.h"
#include "hdcp/KeyStore.h"
#include "production/LineData.h"
#include "production/LineSettings.h"
#include "production/MacText.h"
#include "production/station/BoxConfigure.h"
#include "production/station/MtdUpgrade.h"
#include "production/station/PictureForwarding.h"
#include "production/station/StationConnect.h"
#include "production/station/StationTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QMetaEnum>

namespace bw::cli {

using namespace bw::production;

namespace {

const char* kUsage = "line configure --ini LINE.ini (--ip ADDR) [--password DIGITS] --sn SN [--mac MAC] [--mac2 MAC]\n"
                     "      [--box-ip ADDR] [--sn-mode general|fixed|order] [--continuity] [--double-mac]\n"
                     "      [--sn-record FILE] [--format] [--hdcp [--db DB]] [--yes] [--line-data FILE]";

// The array is indexed by the enum's integer value, so its ten names must stay in StationState's
// declaration order.
const char* stateName(StationState s)
{
    static const char* names[] = {"idle", "connecting", "connected", "connection-failed", "configuring", "config-passed",
        "config-failed", "self-check-running", "self-check-passed", "self-check-failed"};
    return names[int(s)];
}

// Indexed by the enum's integer value like stateName, so the five names must follow BoxEnd's
// declaration order.
const char* endName(BoxEnd e)
{
    static const char* names[] = {"refused", "stopped", "passed", "failed", "link-lost"};
    return names[int(e)];
}

// The command's own options, taken out of the argument list before CliSession parses it; an empty
// string means the option was not given.
struct Options {
    QString ini, sn, mac, mac2, boxIp, mode, snRecord, db, lineData;
    bool continuity = false, doubleMac = false, format = false, hdcp = false, yes = false;
};

// Each takeOption/takeFlag call removes its option from `args`, so anything still left after
// session.parse is treated as a usage error; only --sn-record has a default (kSnRecordFile).
Options takeOptions(QStringList& args)
{
    Options o;
    o.ini = takeOption(args, QStringLiteral("--ini"));
    o.sn = takeOption(args, QStringLiteral("--sn"));
    o.mac = takeOption(args, QStringLiteral("--mac"));
    o.mac2 = takeOption(args, QStringLiteral("--mac2"));
    o.boxIp = takeOption(args, QStringLiteral("--box-ip"));
    o.mode = takeOption(args, QStringLiteral("--sn-mode"));
    o.snRecord = takeOption(args, QString::fromLatin1("--sn-record"), QString::fromLatin1(kSnRecordFile));
    o.db = takeOption(args, QStringLiteral("--db"));
    o.lineData = takeOption(args, QStringLiteral("--line-data"));
    o.continuity = takeFlag(args, QStringLiteral("--continuity"));
    o.doubleMac = takeFlag(args, QStringLiteral("--double-mac"));
    o.format = takeFlag(args, QStringLiteral("--format"));
    o.hdcp = takeFlag(args, QStringLiteral("--hdcp"));
    o.yes = takeFlag(args, QStringLiteral("--yes"));
    return o;
}

// An empty --sn-mode falls back to the line file's mode; given text goes through snModeFromText,
// whose nullopt for an unknown word the caller turns into a usage error.
std::optional<SnMode> modeFrom(const QString& text, const LineSettings& line)
{
    if (text.isEmpty()) // the line file's GSN; anything but Fixed and Order is General
        return line.mode.value_or(SnMode::General);
    return snModeFromText(text);
}

} // namespace

// Order matters: options are taken, the session parses, the line data loads and the ini is
// imported before the box is contacted, so a bad command line or ini fails without touching the
// box.
int runLineConfigure(CliContext& ctx, QStringList args)
{
    Options o = takeOptions(args);
    // The session options; the password defaults to the line file's SysPwd, read below.
    const bool passwordGiven = args.contains(QStringLiteral("--password"));
    // "-" only lets session.parse accept a command without --password; when it was not given, the
    // password actually used is the ini's SysPwd, chosen when `connect` is filled.
    if (!passwordGiven)
        args << QStringLiteral("--password") << QStringLiteral("-");
    ctx.args = args;
    CliSession session(ctx);
    if (!session.parse(kUsage))
        return ExitUsage;
    // --ini is required, and any argument left after both the command's and the session's options
    // were taken is a usage error.
    if (o.ini.isEmpty() || !ctx.args.isEmpty()) {
        ctx.err << "usage: boxwright-cli " << kUsage << Qt::endl;
        return ExitUsage;
    }
    // loadLineData gets only --line-data, so it cannot consume other arguments; an empty list
    // makes it fall back to the settings override or the compiled-in data.
    QStringList lineArgs;
    if (!o.lineData.isEmpty())
        lineArgs << QStringLiteral("--line-data") << o.lineData;
    const std::optional<LineData> line = loadLineData(ctx, lineArgs);
    if (!line)
        return ExitUsage;
    CliReporter& out = session.reporter();

    config::ConfigStore lineStore;
    config::LineImportHooks hooks;
    // The import runs without prompts: the password confirmation is always answered yes and the
    // file chooser always returns the --ini path; a non-zero result ends with "import-failed".
    hooks.confirmPassword = [] { return true; };
    const QString iniPath = o.ini;
    if (config::ImportParameterIniForLine(
            lineStore, [&] { return std::optional<QString>(iniPath); }, out, hooks)
        != 0)
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("import-failed")}});
    // Set after the import succeeds.
    lineStore.iniPath = o.ini;
    const LineSettings settings = lineSettingsFrom(lineStore.productionOther);
    const std::optional<SnMode> mode = modeFrom(o.mode, settings);
    if (!mode) {
        ctx.err << "usage: boxwright-cli " << kUsage << Qt::endl;
        return ExitUsage;
    }

    SnRecord record;
    // The SN record is opened only in Order mode; in the other modes it stays unopened but is
    // still handed to the box and read for nextSn.
    if (*mode == SnMode::Order && !record.open(o.snRecord)) {
        out.show(station_text::stationMessage(station_text::SnRecordOpenFail, Icon::Error));
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("sn-record-failed")}});
    }

    StationConnectInput connect;
    connect.address = session.address();
    connect.port = session.port();
    // A given --password wins; otherwise the ini's SysPwd is sent.
    connect.password = passwordGiven ? session.password() : QString::fromLatin1(lineStore.productionOther.text("SysPwd"));
    connect.presetType = settings.presetType;
    // A refusal here still exits with ExitFailed, reported as "refused" in the JSON result.
    if (!checkStationConnect(connect, out))
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("refused")}});
    QJsonArray states;
    // Each station state the forwarder reports is appended by name to `states`, so the JSON result
    // lists the states in the order they were reached.
    PictureForwarding reporter(out, [&](StationState s) { states.append(QLatin1String(stateName(s))); });
    if (connectStation(session.link(), session.state(), reporter, connect, *line) != site::ProductionConnectResult::Up)
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("connection-failed")}});

    BoxInput input;
    input.settings.mode = *mode;
    input.settings.checkContinuity = o.continuity;
    // Double MAC is on when either --double-mac is given or the line file's dmac is 1.
    input.settings.doubleMac = o.doubleMac || settings.dmac == 1;
    // Fixed mode with no --sn uses twelve zeros as the SN.
    input.fields.sn = *mode == SnMode::Fixed && o.sn.isEmpty() ? QStringLiteral("000000000000") : o.sn;
    input.fields.mac = o.mac;
    // General mode without --mac takes the MAC from the SN's last twelve characters: SN
    // "AB001A2B3C4D5E6F" gives "1A2B3C4D5E6F", passed to FormatMacColons.
    if (*mode == SnMode::General && o.mac.isEmpty() && o.sn.size() >= 12)
        input.fields.mac = FormatMacColons(o.sn.right(12));
    input.fields.mac2 = o.mac2;
    // The second MAC is derived only from a given --mac of exactly twelve characters, so a MAC
    // derived from the SN above never produces one.
    if (input.settings.doubleMac && o.mac2.isEmpty() && o.mac.size() == 12)
        input.fields.mac2 = NextMac(o.mac);
    input.fields.nextSn = record.nextSn();
    // Without --box-ip the box address comes from the active basic section's IpAddr.
    input.ip = o.boxIp.isEmpty() ? QString::fromLatin1(lineStore.activeBasic().text("IpAddr")) : o.boxIp;

    // The key store is owned here and lent to `box` as a raw pointer; it lives until the function
    // returns, after the workflow has ended.
    std::unique_ptr<hdcp::KeyStore> keys;
    if (o.hdcp) {
        QString error;
        // Without --db the store is the SQLite file at the default path in the settings folder; an
        // unparsable spec prints its error and exits with ExitUsage.
        const QString spec = o.db.isEmpty() ? QStringLiteral("sqlite:") + hdcp::defaultSqlitePath(ctx.settingsPath) : o.db;
        const auto db = hdcp::parseDbSpec(spec, error);
        if (!db) {
            ctx.err << error << Qt::endl;
            return ExitUsage;
        }
        keys = std::make_unique<hdcp::KeyStore>(*db);
    }
    StationBox box {session.link(), lineStore, session.state(), line->types, session.clock()};
    box.keys = keys.get();
    box.hdcpEnabled = o.hdcp;
    box.snRecord = &record;
    // Every question is shown, then answered with --yes; without --yes every question is answered
    // no.
    const AskYesNo ask = [&](const Message& question) {
        out.show(question);
        return o.yes;
    };
    const BoxResult r = o.format ? formatAndConfigure(box, input, reporter, ask) : configureBox(box, input, reporter, ask);

    // Passed gives ExitOk, Refused ExitRefused, Failed with rewritten keys ExitRewritten; Stopped,
    // LinkLost and Failed without rewritten keys stay ExitFailed.
    int code = ExitFailed;
    if (r.end == BoxEnd::Passed)
        code = ExitOk;
    else if (r.end == BoxEnd::Refused)
        code = ExitRefused;
    else if (r.end == BoxEnd::Failed && !r.rewritten.isEmpty())
        code = ExitRewritten;
    QJsonArray rewritten;
    QStringList lines;
    // r.rewritten is newline-separated; blank lines are dropped and each key is trimmed, so
    // "K1\n\nK2\n" yields ["K1","K2"] and two "rewritten:" lines.
    for (const QByteArray& key : r.rewritten.split('\n')) {
        if (!key.trimmed().isEmpty()) {
            rewritten.append(QString::fromLatin1(key.trimmed()));
            lines << QStringLiteral("rewritten: ") + QString::fromLatin1(key.trimmed());
        }
    }
    lines << QStringLiteral("result: ") + QLatin1String(endName(r.end));
    // The next SN is reported only in Order mode, in both the text lines and the JSON.
    if (*mode == SnMode::Order)
        lines << QStringLiteral("next SN: ") + r.fields.nextSn;
    QJsonObject result {{QStringLiteral("result"), QLatin1String(endName(r.end))}, {QStringLiteral("workflowResult"), r.result},
        {QStringLiteral("states"), states}, {QStringLiteral("rewritten"), rewritten}, {QStringLiteral("mac"), r.fields.mac},
        {QStringLiteral("sn"), r.fields.sn}};
    if (*mode == SnMode::Order)
        result.insert(QStringLiteral("nextSn"), r.fields.nextSn);
    return session.finish(code, result, lines);
}

namespace {

const char* kMtdUsage = "line upgrade-mtd --ip ADDR --password DIGITS --url URL --partition N --upgrade-password P\n"
                        "      [--stb-kind K]   (K: the box's kind, 0-5, for the partition rules)";
const char* kInfoUsage = "line upgrade-info --ip ADDR --password DIGITS [-o FILE]";

} // namespace

// Its options are taken before session.parse; --partition must parse as an integer, while a
// missing or non-numeric --stb-kind gives 0.
int runLineUpgradeMtd(CliContext& ctx, QStringList args)
{
    const QString url = takeOption(args, QStringLiteral("--url"));
    bool partitionOk = false;
    const int partition = takeOption(args, QStringLiteral("--partition")).toInt(&partitionOk);
    const QString upgradePassword = takeOption(args, QStringLiteral("--upgrade-password"));
    const int stbKind = takeOption(args, QStringLiteral("--stb-kind"), QStringLiteral("0")).toInt();
    ctx.args = args;
    CliSession session(ctx);
    if (!session.parse(kMtdUsage))
        return ExitUsage;
    if (url.isEmpty() || !partitionOk || !ctx.args.isEmpty()) {
        ctx.err << "usage: boxwright-cli " << kMtdUsage << Qt::endl;
        return ExitUsage;
    }
    CliReporter& out = session.reporter();
    // The partition rule is checked before the password and before any session is opened, so a
    // refused partition never reaches the box; a refusal message can be shown even when the rule
    // allows the upgrade.
    const PartitionRule rule = partitionRule(partition, stbKind);
    if (rule.refusal)
        out.show(*rule.refusal);
    if (!rule.allowed)
        return session.finish(ExitRefused, {{QStringLiteral("result"), QStringLiteral("refused")}});
    if (rule.warning)
        out.show(*rule.warning);
    // A wrong upgrade password exits with ExitUsage and "wrong-password", without opening a
    // session.
    if (upgradePassword != QLatin1String(kUpgradePassword)) {
        out.show(Message {"App", "Error Password!", Icon::Error, {}});
        return session.finish(ExitUsage, {{QStringLiteral("result"), QStringLiteral("wrong-password")}});
    }
    if (!session.open())
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("no-session")}});
    const MtdStep step = requestMtdUpgrade(session.link(), url.toLatin1(), partition);
    out.show(mtdMessage(step));
    // Done only means the box accepted the request, reported as "upgrading".
    return session.finish(step == MtdStep::Done ? ExitOk : ExitFailed,
        {{QStringLiteral("result"), step == MtdStep::Done ? QStringLiteral("upgrading") : QStringLiteral("failed")}});
}

// -o defaults to kUpgradeInfoFile; a message is shown only on failure, and success adds a "saved
// FILE" text line.
int runLineUpgradeInfo(CliContext& ctx, QStringList args)
{
    const QString file = takeOption(args, QStringLiteral("-o"), QString::fromLatin1(kUpgradeInfoFile));
    ctx.args = args;
    CliSession session(ctx);
    if (!session.parse(kInfoUsage))
        return ExitUsage;
    if (!ctx.args.isEmpty()) {
        ctx.err << "usage: boxwright-cli " << kInfoUsage << Qt::endl;
        return ExitUsage;
    }
    if (!session.open())
        return session.finish(ExitFailed, {{QStringLiteral("result"), QStringLiteral("no-session")}});
    QString error;
    const MtdStep step = fetchUpgradeInfo(session.link(), file, &error);
    if (step != MtdStep::Done)
        session.reporter().show(mtdMessage(step, file, error));
    return session.finish(step == MtdStep::Done ? ExitOk : ExitFailed,
        {{QStringLiteral("result"), step == MtdStep::Done ? QStringLiteral("saved") : QStringLiteral("failed")},
            {QStringLiteral("file"), file}},
        step == MtdStep::Done ? QStringList {QStringLiteral("saved ") + file} : QStringList {});
}

} // namespace bw::cli
