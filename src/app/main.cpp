// boxwright: the desktop program. Start-up checks the cipher, builds the settings and SN log
// paths from the working directory and shows the tool-choice window; closing it ends the
// program.
#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/LocaleLanguage.h"
#include "app/NoteDialog.h"
#include "app/ToolChoiceDialog.h"
#include "app/WidgetDialogs.h"
#include "link/LinkCipher.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Boxwright"));
    QApplication::setApplicationName(QStringLiteral("boxwright"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/boxwright.png")));

    if (!bw::link::cipherAvailable()) {
        bw::app::NoteDialog note(QStringLiteral("Note Info"), QString::fromLatin1(bw::app::msg::loadDllFailed),
                                 bw::Icon::Error, bw::app::NoteDialog::Buttons::Ok);
        note.exec();
        return 1;
    }

    bw::LanguageSwitch language;
    bw::app::WidgetDialogs dialogs(language);
    bw::app::PasswordStore passwords;
    bw::app::AppContext app(language, dialogs, passwords, QDir::currentPath());
    app.settings.read();

    bw::app::ToolChoiceDialog choice(app, bw::app::windowsLocaleId(QLocale::system()));
    QObject::connect(&choice, &QDialog::finished, &application, &QCoreApplication::quit);
    QObject::connect(&choice, &bw::app::ToolChoiceDialog::exitProgram, &application, &QCoreApplication::quit);
    choice.show();
    return application.exec();
}
