// boxwright-cli: scripting, fleets and line CI over the same core as the desktop program.
#include "BoardTestCommand.h"
#include "CliContext.h"
#include "ConfigCommands.h"
#include "DiffCommand.h"
#include "FleetCommand.h"
#include "IniCommand.h"
#include "KeysCommand.h"
#include "LineCommand.h"
#include "MaintenanceCommands.h"

#include "link/LinkCipher.h"

#include <QCoreApplication>
#include <cstdio>
#include <functional>

namespace {

// One row of the command table: the name matched against the command argument, the line shown by
// usage, and the function that gets the context with the remaining arguments.
struct CommandEntry {
    const char* name;
    const char* summary;
    std::function<int(bw::cli::CliContext&)> run;
    bool talksToStb = true; // needs the link's cipher library; the file and database commands do not
};

// main searches this table in order and usage lists it in the same order; the line, ini and keys
// rows set talksToStb to false, so they run without the cipher library.
const CommandEntry kCommands[] = {
    {"connect", "open a session (password, encryption, STB type) and report it", bw::cli::runConnect},
    {"read", "read the whole configuration and export it: read -o FILE.ini", bw::cli::runRead},
    {"write", "import FILE.ini, write it, read it back, list rewritten parameters; --dry-run: show what would be sent", bw::cli::runWrite},
    {"diff", "what a file changes: diff A.ini B.ini | diff --ip ADDR --password P FILE.ini (exit 1: different)",
        bw::cli::runDiff},
    {"restart", "restart the STB (ends the session)", bw::cli::runRestart},
    {"shutdown", "shut the STB down", bw::cli::runShutdown},
    {"telnet", "start or stop the STB's telnet service: telnet on|off", bw::cli::runTelnet},
    {"rpcap", "open or close remote packet capture: rpcap on|off", bw::cli::runRpcap},
    {"selfcheck", "run the STB's self check and show USB and smart-card devices", bw::cli::runSelfCheck},
    {"format-disk", "format the STB's disk (waits up to 30 s)", bw::cli::runFormatDisk},
    {"clear-config", "clear the STB's configuration (the STB reboots)", bw::cli::runClearConfig},
    {"fleet", "run a command over the boxes of a hosts file: fleet --hosts FILE [-j N] COMMAND ...", bw::cli::runFleet},
    {"line", "dry-run a line station's checks: check-sn, check-barcode, next-mac, station-order", bw::cli::runLine, false},
    {"ini", "check FILE | normalize IN OUT: scan, import and export parameter ini files", bw::cli::runIni, false},
    {"keys", "HDCP key table: import FILE, stats, find --mac MAC, release --mac MAC", bw::cli::runKeys, false},
    {"boardtest", "a box's board tests: run --ip ADDR --items 1,3,9 [--answers yyn|--ask], check --ip ADDR",
        bw::cli::runBoardTest},
};

void usage(QTextStream& out)
{
    // The exit codes listed here match main's returns: 2 for usage errors, 3 when the cipher
    // library is missing.
    out << "usage: boxwright-cli [--lang en|zh] [--settings selfinfo.ini] [--cipher-trace] COMMAND [ARGS]\n"
           "  STB options: (--ip ADDR | --ipv6 ADDR) --password DIGITS [--port N] [--timeout S] [--json] [--verbose]\n"
           "  exit codes: 0 done, 1 no session or exchange failed, 2 usage, 3 cipher library missing,\n"
           "              4 refused by the STB, 5 written but rewritten by the STB\n\ncommands:\n";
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
    // Drops the program name; the global options are then taken out of this list before the
    // command name is read.
    QStringList args = app.arguments().mid(1);
    // settingsPath starts as selfinfo.ini, and --settings replaces it.
    bw::cli::CliContext ctx {{}, out, err, {}, {}, QStringLiteral("selfinfo.ini")};
    ctx.settingsPath = bw::cli::takeOption(args, QStringLiteral("--settings"), ctx.settingsPath);
    const QString lang = bw::cli::takeOption(args, QStringLiteral("--lang"), QStringLiteral("en"));
    ctx.link.cipherDiagnostics = bw::cli::takeFlag(args, QStringLiteral("--cipher-trace"));
    // Any --lang other than en or zh stops with exit 2 before a command runs.
    if (lang != QLatin1String("en") && lang != QLatin1String("zh")) {
        err << "--lang takes en or zh" << Qt::endl;
        return 2;
    }
    ctx.language.set(lang == QLatin1String("zh") ? bw::Language::Chinese : bw::Language::English);
    // Cipher settings are loaded after --settings and --cipher-trace are applied, and before any
    // command, help included.
    bw::cli::loadCipherSettings(ctx);
    if (args.isEmpty() || args.first() == QLatin1String("--help") || args.first() == QLatin1String("help")) {
        usage(out);
        // No command at all prints the usage as an error (exit 2); an explicit help or --help
        // prints it with exit 0.
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const auto& c : kCommands) {
        if (name == QLatin1String(c.name)) {
            // Fetched only when a session may need it: the file commands start without it.
            if (c.talksToStb && !bw::link::cipherAvailable()) {
                err << "Error: Load dll Failed !" << Qt::endl;
                return 3;
            }
            // The command sees only the arguments after its name, with the global options already
            // removed.
            ctx.args = args;
            return c.run(ctx);
        }
    }
    // An unknown name also prints the usage and exits 2, like any usage error.
    err << "unknown command: " << name << Qt::endl;
    usage(out);
    return 2;
}
