#include "LineCommand.h"
#include "LineConfigureCommand.h"
#include "LineScriptCommands.h"

#include "common/Gbk.h"
#include "production/MacText.h"
#include "production/ProcessConfig.h"
#include "production/ScanRules.h"
#include "production/SnRules.h"
#include "production/StationOrder.h"

#include <QDir>
#include <QFile>

namespace bw::cli {

using namespace bw::production;

namespace {

const char* kUsage =
    "usage: boxwright-cli line COMMAND ...\n"
    "  check-sn --mode general|fixed|order --type TYPE [--mac MAC [--mac2 MAC2] [--double-mac]\n"
    "           [--next SN] [--continuity] [--yes]] SN\n"
    "      the configuration page's SN rule; with --mac the whole check before a configuration\n"
    "  check-barcode --mode general|fixed|order --type TYPE [--mac MAC] [--product-sn SN]\n"
    "           [--dmac 0|1] [--reboot-pending] BARCODE\n"
    "      the board-test page's scan check (barcode, then product SN)\n"
    "  next-mac MAC\n"
    "  station-order --process-cfg FILE --station N [--log ProcessLog.txt] [--control-ft] [--dir DIR]\n"
    "      may this station work on the box whose process log is given?\n"
    "  configure --ini LINE.ini --ip ADDR --sn SN [--mac MAC] [--mac2 MAC] [--box-ip ADDR]\n"
    "           [--sn-mode general|fixed|order] [--continuity] [--double-mac] [--sn-record FILE]\n"
    "           [--format] [--hdcp [--db DB]] [--yes] [--password DIGITS] [--port N] [--json]\n"
    "      configures one box as the configuration station does\n"
    "  upgrade-mtd --ip ADDR --password DIGITS --url URL --partition N --upgrade-password P\n"
    "  upgrade-info --ip ADDR --password DIGITS [-o FILE]\n"
    "  upgrade boot|flash, reboot-check, process-log download|upload: the line scripts\n"
    "      (boxwright-cli line upgrade --help and so on)\n"
    "  options of every command: --line-data FILE (default: linedata.txt beside the settings\n"
    "  file, else the compiled-in line data); TYPE is the STB's type reply\n";

int usage(CliContext& ctx)
{
    ctx.err << kUsage;
    ctx.err.flush();
    return 2;
}

// Prints the refusal (if any) and gives the exit status.
int verdict(CliContext& ctx, const CheckResult& r, bool accepted)
{
    if (r.message)
        TextSink(ctx.out).show(*r.message);
    ctx.out << (accepted ? "accepted" : "refused") << Qt::endl;
    return accepted ? 0 : 1;
}

int checkSn(CliContext& ctx, QStringList& args)
{
    const std::optional<SnMode> mode = snModeFromText(takeOption(args, QStringLiteral("--mode")));
    const QByteArray type = toGbk(takeOption(args, QStringLiteral("--type")));
    ConfigFields fields;
    fields.mac = takeOption(args, QStringLiteral("--mac"));
    fields.mac2 = takeOption(args, QStringLiteral("--mac2"));
    fields.nextSn = takeOption(args, QStringLiteral("--next"));
    const ConfigSerialSettings settings{mode.value_or(SnMode::General),
                                        takeFlag(args, QStringLiteral("--continuity")),
                                        takeFlag(args, QStringLiteral("--double-mac"))};
    const bool yes = takeFlag(args, QStringLiteral("--yes"));
    const std::optional<LineData> line = loadLineData(ctx, args);
    if (!line)
        return 2;
    if (!mode || args.size() != 1)
        return usage(ctx);
    fields.sn = args.first();

    if (fields.mac.isEmpty()) { // the SN rule alone, with the page's message on refusal
        const CheckResult r = *mode == SnMode::General ? CheckSnBarcode(fields.sn, line->types, type)
                                                       : CheckFixedOrOrderSn(fields.sn, *mode);
        CheckResult shown = r;
        if (r.code != 1)
            shown.message = warning(texts::kSnBroken);
        return verdict(ctx, shown, r.code == 1);
    }
    TextSink sink(ctx.out);
    const CheckResult r = CheckConfigSerial(fields, settings, line->types, type, [&](const Message& m) {
        sink.show(m);
        ctx.out << (yes ? "yes" : "no") << Qt::endl;
        return yes;
    });
    if (r.code == 0) {
        ctx.out << "MAC: " << fields.mac << Qt::endl;
        if (settings.doubleMac)
            ctx.out << "MAC2: " << fields.mac2 << Qt::endl;
    }
    return verdict(ctx, r, r.code == 0);
}

int checkBarcode(CliContext& ctx, QStringList& args)
{
    const std::optional<SnMode> mode = snModeFromText(takeOption(args, QStringLiteral("--mode")));
    const QByteArray type = toGbk(takeOption(args, QStringLiteral("--type")));
    const QString mac = takeOption(args, QStringLiteral("--mac"));
    const QString productSn = takeOption(args, QStringLiteral("--product-sn"));
    const QString dmac = takeOption(args, QStringLiteral("--dmac"), QStringLiteral("0"));
    const bool rebootPending = takeFlag(args, QStringLiteral("--reboot-pending"));
    const std::optional<LineData> line = loadLineData(ctx, args);
    if (!line)
        return 2;
    if (!mode || args.size() != 1 || (dmac != QLatin1String("0") && dmac != QLatin1String("1")))
        return usage(ctx);

    ScanFields fields;
    fields.barcode = args.first();
    const qsizetype n = fields.barcode.size();
    // The page copies the barcode's last 12 characters into the MAC field as it is scanned.
    fields.mac = !mac.isEmpty() ? mac : (n == 12 || n == 18 || n == 32) ? fields.barcode.right(12) : QString();
    fields.productSn = productSn.isEmpty() && *mode == SnMode::Fixed ? QStringLiteral("000000000000") : productSn;
    const ScanSettings settings{*mode, dmac.toInt(), rebootPending};
    const BoxIdentity box{line->types, type, StbTypeName(type)};

    CheckResult r = CheckScanBarcode(fields, int(ScanPhase::Barcode), settings, box);
    if (r.code == 0)
        r = CheckScanBarcode(fields, int(ScanPhase::ProductSn), settings, box);
    if (r.code == 0) {
        ctx.out << "MAC: " << fields.mac << Qt::endl;
        if (!fields.mac2.isEmpty())
            ctx.out << "MAC2: " << fields.mac2 << Qt::endl;
        if (!fields.productSn.isEmpty())
            ctx.out << "Product SN: " << fields.productSn << Qt::endl;
    }
    return verdict(ctx, r, r.code == 0);
}

int nextMac(CliContext& ctx, QStringList& args)
{
    if (args.size() != 1)
        return usage(ctx);
    const QString next = NextMac(args.first());
    if (next.isEmpty())
        return verdict(ctx, CheckResult{-1, warning(texts::kMacBroken)}, false);
    ctx.out << next << '\t' << FormatMacColons(next) << Qt::endl;
    return 0;
}

int stationOrder(CliContext& ctx, QStringList& args)
{
    const QString cfgPath = takeOption(args, QStringLiteral("--process-cfg"));
    const QString station = takeOption(args, QStringLiteral("--station"));
    const QString logPath = takeOption(args, QStringLiteral("--log"));
    const QString dir = takeOption(args, QStringLiteral("--dir"), QDir::currentPath());
    const bool controlFt = takeFlag(args, QStringLiteral("--control-ft"));
    if (cfgPath.isEmpty() || station.isEmpty() || !args.isEmpty())
        return usage(ctx);

    const ProcessConfigResult cfg = LoadProcessConfig(cfgPath);
    if (!cfg.config)
        return verdict(ctx, CheckResult{1, cfg.message}, false);
    const ProcessNumberResult number = SetProcessNumber(&*cfg.config, station);
    if (number.message)
        return verdict(ctx, CheckResult{1, number.message}, false);
    ctx.out << number.title->text() << Qt::endl;

    QByteArray log;
    if (!logPath.isEmpty()) {
        QFile f(logPath);
        if (f.exists()) { // a missing process log is a box without one
            if (!f.open(QIODevice::ReadOnly)) {
                ctx.err << logPath << ": " << f.errorString() << Qt::endl;
                return 2;
            }
            log = f.readAll();
        }
    }
    const CheckResult r = CheckStationOrder({log, number.number, cfg.config->processNum, controlFt, dir});
    return verdict(ctx, r, r.code == 0);
}

} // namespace

std::optional<LineData> loadLineData(CliContext& ctx, QStringList& args)
{
    const QString file = takeOption(args, QStringLiteral("--line-data"));
    QString error;
    std::optional<LineData> data;
    QString source = file;
    if (file.isEmpty()) {
        data = LineData::load(ctx.settingsPath, &error, &source);
    } else {
        QFile f(file);
        if (f.open(QIODevice::ReadOnly))
            data = LineData::parse(f.readAll(), &error);
        else
            error = f.errorString();
    }
    if (!data)
        TextSink(ctx.err).show(errorMessage(texts::kLineDataInvalid, {source, error}));
    return data;
}

std::optional<SnMode> snModeFromText(const QString& text)
{
    if (text == QLatin1String("general"))
        return SnMode::General;
    if (text == QLatin1String("fixed"))
        return SnMode::Fixed;
    if (text == QLatin1String("order"))
        return SnMode::Order;
    return std::nullopt;
}

int runLine(CliContext& ctx)
{
    QStringList args = ctx.args;
    if (args.isEmpty())
        return usage(ctx);
    const QString command = args.takeFirst();
    if (command == QLatin1String("check-sn"))
        return checkSn(ctx, args);
    if (command == QLatin1String("check-barcode"))
        return checkBarcode(ctx, args);
    if (command == QLatin1String("next-mac"))
        return nextMac(ctx, args);
    if (command == QLatin1String("station-order"))
        return stationOrder(ctx, args);
    if (isLineScriptCommand(command))
        return runLineScriptCommand(ctx, command, args);
    if (command == QLatin1String("configure"))
        return runLineConfigure(ctx, args);
    if (command == QLatin1String("upgrade-mtd"))
        return runLineUpgradeMtd(ctx, args);
    if (command == QLatin1String("upgrade-info"))
        return runLineUpgradeInfo(ctx, args);
    return usage(ctx);
}

} // namespace bw::cli
