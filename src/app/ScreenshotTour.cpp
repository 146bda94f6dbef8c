#include "app/ScreenshotTour.h"

#include "app/AppContext.h"
#include "app/PasswordDialog.h"
#include "app/ProductionMainWindow.h"
#include "app/SiteMainWindow.h"
#include "app/ToolChoiceDialog.h"
#include "app/WindowPlacement.h"
#include "hdcp/ui/HdcpDialog.h"
#include "production/ui/BoardTestScreenshots.h"
#include "production/ui/StationScreenshots.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/SiteController.h"
#include "site/ui/SiteSheet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace bw::app {
namespace {

// Prints each message and answers yes.
class PrintingDialogs : public Dialogs {
public:
    using Dialogs::show;
    // Always 1, so every question, such as closing a window, proceeds without user input.
    int show(const Message& message, const Caption&) override
    {
        QTextStream(stdout) << "  [message] " << message.text() << Qt::endl;
        return 1;
    }
    // File pickers return an empty path, so any browse inside the tour is cancelled.
    QString openFileName(QWidget*, const QString&, const QString&) override { return {}; }
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

// Runs the event loop for ms milliseconds so that layouts, paints and queued results land before a
// grab.
void settle(int ms = 150)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

bool waitIdle(site::ui::SiteController& c)
{
    QElapsedTimer t;
    t.start();
    // The wait stops after 30 s even if the controller is still busy.
    while (c.busy() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
    // Tells whether the controller went idle; the tour itself ignores the answer.
    return !c.busy();
}

class Shooter {
public:
    explicit Shooter(QString dir)
        : m_dir(std::move(dir))
    {
    }
    void shoot(QWidget* w, const QString& name)
    {
        w->raise();
        w->activateWindow();
        settle();
        const QString path = QDir(m_dir).filePath(name + QStringLiteral(".png"));
        // grab() renders the widget with its children, whether or not it is covered on screen.
        const bool ok = w->grab().save(path);
        QTextStream(stdout) << (ok ? "saved " : "FAILED ") << path << Qt::endl;
        // A single failed save marks the whole tour as failed.
        m_failed |= !ok;
    }
    bool failed() const { return m_failed; }

private:
    QString m_dir;
    bool m_failed = false;
};

// Names are indexed by page number, so their order must follow the site sheet's pages.
const char* const kPageNames[] = {"connect", "basic", "character", "wlan", "vlan", "drm", "ims"};

} // namespace

int runScreenshotTour(const QString& directory, uint16_t port, const QString& password)
{
    QDir().mkpath(directory);
    QTemporaryDir work;
    {
        QFile settings(work.filePath(QStringLiteral("selfinfo.ini")));
        settings.open(QIODevice::WriteOnly);
        // Seeds selfinfo.ini in the work directory with an [Other] section holding InitIP and
        // SysPwd.
        settings.write("[Other]\r\nInitIP=127.0.0.1\r\nSysPwd=" + password.toLatin1() + "\r\n");
    }
    LanguageSwitch language;
    PrintingDialogs dialogs;
    // The password store is an ini file in the temporary directory, so the user's own store is
    // left alone.
    PasswordStore passwords(work.filePath(QStringLiteral("password.ini")));
    AppContext app(language, dialogs, passwords, work.path());
    app.stbPort = port;
    Shooter shooter(directory);

    ToolChoiceDialog choice(app, 1033);
    for (Language l : {Language::English, Language::Chinese}) {
        const QString suffix = l == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
        language.set(l);
        choice.show();
        shooter.shoot(&choice, QStringLiteral("toolchoice-") + suffix);

        choice.chooseSite();
        // Each window as the user meets it on a first run in this language: at its natural
        // size (not at the size the other language's visit left it).
        SiteMainWindow* site = choice.siteWindow();
        placeAtNaturalSize(*site);
        site::ui::SiteController& controller = *site->sheet()->controller();
        // The second language pass reuses a session that is still up instead of connecting again.
        if (!controller.state().sessionUp) {
            controller.connectStb();
            waitIdle(controller);
        }
        controller.selfCheck();
        waitIdle(controller);
        controller.readConfig();
        waitIdle(controller);
        // Each site page is made current in turn and shot with its index and name.
        for (int i = 0; i < site::ui::SiteSheet::kPageCount; ++i) {
            site->sheet()->setCurrentIndex(i);
            shooter.shoot(site, QStringLiteral("site-%1-%2-").arg(i).arg(QLatin1String(kPageNames[i])) + suffix);
        }
        site->hide();

        choice.chooseProduction();
        ProductionMainWindow* production = choice.productionWindow();
        placeAtNaturalSize(*production);
        shooter.shoot(production, QStringLiteral("production-") + suffix);
        production::ui::shootStation(
            *production, [&](QWidget* w, const QString& name) { shooter.shoot(w, name); }, suffix);
        production::ui::shootBoardTest(
            *production, dialogs, [&](QWidget* w, const QString& name) { shooter.shoot(w, name); }, suffix);
        // The password dialog is shown without exec(), so both of its views can be shot from here.
        PasswordDialog password(app, production);
        password.show();
        shooter.shoot(&password, QStringLiteral("password-") + suffix);
        password.showModifyView();
        shooter.shoot(&password, QStringLiteral("password-modify-") + suffix);
        password.hide();
        hdcp::HdcpDialog hdcpDialog(app.hdcp, dialogs, production);
        hdcpDialog.show();
        shooter.shoot(&hdcpDialog, QStringLiteral("hdcp-") + suffix);
        hdcpDialog.hide();
        production->hide();
    }
    // The link is closed once, after both language passes.
    app.link.Close();
    return shooter.failed() ? 1 : 0;
}

} // namespace bw::app
