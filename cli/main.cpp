// boxwright-cli: scripting, fleets and line CI over the same core as the desktop program.
#include "CliContext.h"
#include "IniCommand.h"
#include "KeysCommand.h"
#include "LineCommand.h"
#include "ProbeCommand.h"

#include "link/LinkCipher.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

namespace {

struct CommandEntry {
    const char* name;
    const char* summary;
    std::function<int(bw::cli::CliContext&)> run;
};

const CommandEntry kCommands[] = {
    {"probe", "connect, log in, query the STB type, disconnect", bw::cli::runProbe},
    {"line", "dry-run a line station's checks: check-sn, check-barcode, next-mac, station-order", bw::cli::runLine},
    {"ini", "check FILE | normalize IN OUT: scan, import and export parameter ini files", bw::cli::runIni},
    {"keys", "HDCP key table: import FILE, stats, find --mac MAC, release --mac MAC", bw::cli::runKeys},
};

void usage(QTextStream& out)
{
    out << "usage: boxwright-cli [--lang en|zh] [--settings selfinfo.ini] [--cipher-trace] COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : kCommands)
        out << "  " << c.name << "\t" << c.summary << '\n';
    out.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (!bw::link::cipherAvailable()) {
        err << "Error: Load dll Failed !" << Qt::endl;
        return 3;
    }
    QStringList args = app.arguments().mid(1);
    bw::cli::CliContext ctx{{}, out, err, {}, {}, QStringLiteral("selfinfo.ini")};
    ctx.settingsPath = bw::cli::takeOption(args, QStringLiteral("--settings"), ctx.settingsPath);
    const QString lang = bw::cli::takeOption(args, QStringLiteral("--lang"), QStringLiteral("en"));
    ctx.link.cipherDiagnostics = bw::cli::takeFlag(args, QStringLiteral("--cipher-trace"));
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        err << "--lang takes en or zh" << Qt::endl;
        return 2;
    }
    ctx.language.set(lang == QLatin1String("zh") ? bw::Language::Chinese : bw::Language::English);
    bw::cli::loadCipherSettings(ctx);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        usage(out);
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const auto& c : kCommands) {
        if (name == QLatin1String(c.name)) {
            ctx.args = args;
            return c.run(ctx);
        }
    }
    err << "unknown command: " << name << Qt::endl;
    usage(out);
    return 2;
}
