/*
 * Runs one maintenance operation per command on a box. Each public runX passes a usage string, a
 * Maintenance page, a positional-argument count and a lambda to runMaintenance. runMaintenance
 * parses the session, requires exactly that many positional arguments and opens the session. It
 * then builds a Maintenance, runs the lambda and returns session.finish with the lambda's code and
 * JSON. telnet and rpcap share runToggle, which reads on/off and maps the box's numeric answer to
 * an exit code.
 */
#include "MaintenanceCommands.h"

#include "SessionOptions.h"
#include "site/Maintenance.h"

#include <functional>

namespace bw::cli {

using site::Maintenance;
using site::MaintenancePage;
using site::ToggleAction;

namespace {

// Opens a session and runs one maintenance operation. `operation` returns the exit code and
// may add to the JSON result. Shutdown, clear configuration and format disk are production
// page operations and use its wording.
int runMaintenance(CliContext& ctx, const char* usage, MaintenancePage page, int positional,
    const std::function<int(Maintenance&, CliSession&, const QStringList&, QJsonObject&)>& operation)
{
    CliSession s(ctx);
    if (!s.parse(usage))
        return ExitUsage;
    if (ctx.args.size() != positional) {
        ctx.err << "usage: boxwright-cli " << usage << Qt::endl;
        return ExitUsage;
    }
    // Copied before the session opens so the lambda sees the positional arguments left after
    // parsing.
    const QStringList args = ctx.args;
    // A session that cannot be opened ends with ExitFailed and an empty result; the operation
    // never runs.
    if (!s.open())
        return s.finish(ExitFailed, {});
    Maintenance m(s.link(), s.state(), s.reporter(), page);
    QJsonObject result;
    const int code = operation(m, s, args, result);
    return s.finish(code, result);
}

std::optional<ToggleAction> onOff(const QString& word)
{
    if (word == QLatin1String("on"))
        return ToggleAction::Start;
    if (word == QLatin1String("off"))
        return ToggleAction::Stop;
    return std::nullopt;
}

// Telnet and RPCAP answer 1 and 4 for failures; above 5 the answer is not understood.
int toggleExit(int result)
{
    // Worked values: -1 gives ExitFailed; 1, 4 or 6 give ExitRefused; 0, 2, 3 and 5 give ExitOk.
    return result < 0 ? ExitFailed : (result == 1 || result == 4 || result > 5) ? ExitRefused : ExitOk;
}

int runToggle(CliContext& ctx, const char* usage, bool telnet)
{
    return runMaintenance(
        ctx, usage, MaintenancePage::Site, 1, [&](Maintenance& m, CliSession&, const QStringList& args, QJsonObject& r) {
            // args.first() always exists because runMaintenance requires exactly one positional
            // argument; a word other than on/off still ends through session.finish, with
            // ExitUsage.
            const auto action = onOff(args.first());
            if (!action)
                return int(ExitUsage);
            const int result = telnet ? m.telnet(*action) : m.rpcap(*action);
            r.insert(QStringLiteral("result"), result);
            return toggleExit(result);
        });
}

} // namespace

int runRestart(CliContext& ctx)
{
    return runMaintenance(ctx, "restart", MaintenancePage::Site, 0,
        [](Maintenance& m, CliSession&, const QStringList&, QJsonObject&) { return m.restart() ? ExitOk : ExitFailed; });
}

int runShutdown(CliContext& ctx)
{
    return runMaintenance(ctx, "shutdown", MaintenancePage::Production, 0,
        [](Maintenance& m, CliSession&, const QStringList&, QJsonObject&) { return m.shutdown() ? ExitOk : ExitFailed; });
}

int runClearConfig(CliContext& ctx)
{
    return runMaintenance(ctx, "clear-config", MaintenancePage::Production, 0,
        [](Maintenance& m, CliSession&, const QStringList&, QJsonObject&) { return m.clearConfig() ? ExitOk : ExitFailed; });
}

int runFormatDisk(CliContext& ctx)
{
    return runMaintenance(
        ctx, "format-disk", MaintenancePage::Production, 0, [](Maintenance& m, CliSession& s, const QStringList&, QJsonObject&) {
            if (m.formatDisk())
                return ExitOk;
            // A failed format with the link still open means the box refused it (ExitRefused); a
            // closed link means it was lost (ExitFailed).
            return s.link().isOpen() ? ExitRefused : ExitFailed;
        });
}

int runTelnet(CliContext& ctx)
{
    return runToggle(ctx, "telnet on|off", true);
}
int runRpcap(CliContext& ctx)
{
    return runToggle(ctx, "rpcap on|off", false);
}

int runSelfCheck(CliContext& ctx)
{
    return runMaintenance(
        ctx, "selfcheck", MaintenancePage::Site, 0, [](Maintenance& m, CliSession& s, const QStringList&, QJsonObject& r) {
            // The STB kind is only known after a configuration read; the self check of an unread
            // STB takes the ordinary kind, as the connect page does.
            const auto record = m.selfCheck(s.store().flags.g_iStbType);
            if (!record)
                return s.link().isOpen() ? ExitRefused : ExitFailed;
            CliReporter& rep = s.reporter();
            // The JSON carries the three label texts read back from the reporter plus the record's
            // usbCount, while the text line for USB devices uses the UsbCount label.
            r.insert(QStringLiteral("usb1"), rep.labelText(Label::Usb1));
            r.insert(QStringLiteral("usb2"), rep.labelText(Label::Usb2));
            r.insert(QStringLiteral("smartCard"), rep.labelText(Label::SmartCard));
            r.insert(QStringLiteral("usbCount"), record->usbCount);
            s.addLine(QStringLiteral("USB 1: ") + rep.labelText(Label::Usb1));
            s.addLine(QStringLiteral("USB 2: ") + rep.labelText(Label::Usb2));
            s.addLine(QStringLiteral("Smart card: ") + rep.labelText(Label::SmartCard));
            s.addLine(QStringLiteral("USB devices: ") + rep.labelText(Label::UsbCount));
            return ExitOk;
        });
}

} // namespace bw::cli
