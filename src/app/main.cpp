// boxwright: the desktop program. Start-up checks the cipher, builds the settings and SN log
// paths from the working directory and shows the tool-choice window; closing it ends the
// program.
#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/BenchModes.h"
#include "app/LocaleLanguage.h"
#include "app/NoteDialog.h"
#include "app/ScreenshotTour.h"
#include "app/ToolChoiceDialog.h"
#include "app/WidgetDialogs.h"
#include "link/LinkCipher.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    // The application object must exist before any widget, including the note shown below.
    QApplication application(argc, argv);
    // Qt's default settings and standard paths are keyed by these two names.
    QApplication::setOrganizationName(QStringLiteral("Boxwright"));
    QApplication::setApplicationName(QStringLiteral("boxwright"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/boxwright.png")));

    // Without the cipher the program ends with exit code 1 once the note is dismissed, before any
    // option is parsed, so even --help is not reached.
    if (!bw::link::cipherAvailable()) {
        bw::app::NoteDialog note(QStringLiteral("Note Info"), QString::fromLatin1(bw::app::msg::loadDllFailed), bw::Icon::Error,
            bw::app::NoteDialog::Buttons::Ok);
        note.exec();
        return 1;
    }

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Boxwright: configures IPTV set-top boxes on site and on the line."));
    options.addHelpOption();
    const QCommandLineOption port(QStringLiteral("stb-port"), QStringLiteral("TCP port of the STB's management service (IPv4)."),
        QStringLiteral("port"), QStringLiteral("10042"));
    const QCommandLineOption shots(QStringLiteral("screenshots"),
        QStringLiteral("Walk every window against the STB at 127.0.0.1 and save PNGs into DIR."), QStringLiteral("dir"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("System password for --screenshots."),
        QStringLiteral("digits"), QStringLiteral("123456"));
    const QCommandLineOption bench(
        QStringLiteral("bench"), QStringLiteral("Measurement run: startup, pages or baseline."), QStringLiteral("mode"));
    options.addOptions({port, shots, password, bench});
    // process() prints help and exits for --help, and prints an error and exits for an unknown
    // option.
    options.process(application);
    bool portOk = false;
    const uint stbPort = options.value(port).toUInt(&portOk);
    // The default "10042" passes, while "0", "70000" or "abc" end with code 2. Checking the range
    // here keeps the uint16_t casts below lossless.
    if (!portOk || stbPort == 0 || stbPort > 65535) {
        std::fprintf(stderr, "--stb-port takes a port number\n");
        return 2;
    }
    // --bench is checked before --screenshots. Each runs its own mode and returns that mode's exit
    // code without showing the tool-choice window.
    if (options.isSet(bench)) {
        const bw::app::BenchMode mode = bw::app::benchModeFromName(options.value(bench));
        if (mode == bw::app::BenchMode::None) {
            std::fprintf(stderr, "--bench takes startup, pages or baseline\n");
            return 2;
        }
        return bw::app::runBenchMode(mode);
    }
    if (options.isSet(shots))
        return bw::app::runScreenshotTour(options.value(shots), uint16_t(stbPort), options.value(password));

    // WidgetDialogs keeps a reference to the language switch, so the switch is declared first and
    // is destroyed after it.
    bw::LanguageSwitch language;
    bw::app::WidgetDialogs dialogs(language);
    bw::app::PasswordStore passwords;
    bw::app::AppContext app(language, dialogs, passwords, QDir::currentPath());
    app.stbPort = uint16_t(stbPort);
    app.memory.useUserStore();
    app.settings.read();

    bw::app::ToolChoiceDialog choice(app, bw::app::windowsLocaleId(QLocale::system()));
    // Closing the dialog and its own exit request both end the event loop, whose result becomes
    // the exit code.
    QObject::connect(&choice, &QDialog::finished, &application, &QCoreApplication::quit);
    QObject::connect(&choice, &bw::app::ToolChoiceDialog::exitProgram, &application, &QCoreApplication::quit);
    choice.show();
    return application.exec();
}
