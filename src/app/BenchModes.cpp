/*
 * Maps a command-line name to a bench mode and runs it. Baseline only shows an empty dialog.
 * Startup and pages build a full application context over a temporary folder and show the tool
 * choice. Pages then, for each language in turn, opens the site window and visits every page of
 * its sheet, then opens the production window.
 */
#include "app/BenchModes.h"

#include "app/AppContext.h"
#include "app/LocaleLanguage.h"
#include "app/ProductionMainWindow.h"
#include "app/SiteMainWindow.h"
#include "app/ToolChoiceDialog.h"
#include "app/WidgetDialogs.h"
#include "site/ui/SiteSheet.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

namespace bw::app {
namespace {

// Paints everything pending: a window counts as shown once its first paint is done.
void flush()
{
    // Posted events such as deferred layouts are delivered first, so the processEvents that
    // follows also handles the paints they cause.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

BenchMode benchModeFromName(const QString& name)
{
    if (name == QLatin1String("startup"))
        return BenchMode::Startup;
    if (name == QLatin1String("pages"))
        return BenchMode::Pages;
    if (name == QLatin1String("baseline"))
        return BenchMode::Baseline;
    // Every other name, the empty one included, gives None.
    return BenchMode::None;
}

int runBenchMode(BenchMode mode)
{
    if (mode == BenchMode::Baseline) {
        QDialog empty;
        empty.show();
        flush();
        return 0;
    }
    // Declared first, so it is destroyed last: the folder outlives the context and the windows
    // that still refer to files inside it.
    QTemporaryDir work; // the settings and password files stay out of the user's folders
    LanguageSwitch language;
    WidgetDialogs dialogs(language);
    PasswordStore passwords(work.filePath(QStringLiteral("password.ini")));
    AppContext app(language, dialogs, passwords, work.path());
    app.settings.read();
    ToolChoiceDialog choice(app, windowsLocaleId(QLocale::system()));
    choice.show();
    flush();
    // Startup stops here, once the tool choice has been painted.
    if (mode == BenchMode::Pages) {
        for (Language l : {Language::English, Language::Chinese}) {
            // The language is set before each window is opened, so both runs build and paint the
            // pages with that language's texts.
            language.set(l);
            choice.chooseSite();
            SiteMainWindow* site = choice.siteWindow();
            for (int i = 0; i < site->sheet()->count(); ++i) {
                site->sheet()->setCurrentIndex(i);
                flush();
            }
            site->hide();
            choice.chooseProduction();
            flush();
            choice.productionWindow()->hide();
        }
    }
    return 0;
}

} // namespace bw::app
