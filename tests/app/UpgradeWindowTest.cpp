// The production window's two upgrade buttons driven offscreen: the worker, the disabled
// buttons, the status label and the messages, against stbsim and the fake upgrade scripts.
#include "GuiFixture.h"
#include "StbSimulator.h"
#include "app/ProductionMainWindow.h"
#include "app/UpgradeController.h"
#include "production/ui/StatusPicture.h"
#include "site/LineSessions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>

namespace {

using namespace bw;
using namespace bw::app;

class UpgradeWindow : public bwtest::GuiFixture {
protected:
    void SetUp() override
    {
        const QDir fakes(QStringLiteral(BW_FAKE_SCRIPTS));
        for (const QString& name : fakes.entryList({QStringLiteral("*.py")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(fakes.filePath(name), dir.path(name)));
        QByteArray data = production::LineData::compiledIn();
        data.replace("box-address = 192.168.1.100", "box-address = 127.0.0.1\nftp-root = FTP");
        dir.write(QStringLiteral("linedata.txt"), data);
        stbsim::SimProfile profile;
        profile.password = site::kProductionPassword;
        sim = std::make_unique<stbsim::StbSimulator>(profile);
        std::string error;
        ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
        app->stbPort = sim->port();
        app->clock = &clock;
        window.show();
        window.upgrades()->setArpFlush({});
    }
    void TearDown() override { sim->stop(); }

    void control(const char* result) { control(QJsonObject {{QStringLiteral("result"), QLatin1String(result)}}); }
    void control(const QJsonObject& bootScript)
    {
        const QJsonObject c {
            {QStringLiteral("ftpRoot"), dir.path(QStringLiteral("FTP"))}, {QStringLiteral("TelnetSTBFtp.py"), bootScript}};
        dir.write(QStringLiteral("fake-scripts.json"), QJsonDocument(c).toJson());
    }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QLatin1String(name)); }
    QString status() { return window.findChild<QLabel*>(QStringLiteral("upgradeStatus"))->text(); }
    production::ui::StatusPicture* picture()
    {
        return window.findChild<production::ui::StatusPicture*>(QStringLiteral("upgradePicture"));
    }
    void waitForEnd()
    {
        QElapsedTimer t;
        t.start();
        while (window.upgrades()->running() && t.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }

    FastClock clock;
    std::unique_ptr<stbsim::StbSimulator> sim;
    ProductionMainWindow window {*app};
};

TEST_F(UpgradeWindow, BootUpgradeRunsOffTheWindowAndShowsItsVerdict)
{
    control("marker");
    EXPECT_FALSE(picture()->isVisible()) << "no verdict before the first upgrade";
    button("upgradeButton")->click();
    EXPECT_TRUE(window.upgrades()->running());
    EXPECT_FALSE(button("upgradeButton")->isEnabled());
    EXPECT_FALSE(button("upgradeFlashButton")->isEnabled());
    EXPECT_FALSE(window.upgrades()->start(production::UpgradeKind::WholeFlash)) << "one upgrade at a time";
    waitForEnd();
    EXPECT_EQ(status(), QStringLiteral("Upgrade succeeded"));
    EXPECT_EQ(window.upgrades()->state(), production::UpgradeState::Passed);
    EXPECT_TRUE(picture()->isVisible());
    EXPECT_EQ(picture()->state(), production::StationState::ConfigPassed);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(button("upgradeButton")->isEnabled());

    control("nomarker");
    button("upgradeButton")->click();
    waitForEnd();
    EXPECT_EQ(status(), QStringLiteral("Upgrade failed"));
    EXPECT_EQ(window.upgrades()->state(), production::UpgradeState::Failed);
    EXPECT_EQ(picture()->state(), production::StationState::ConfigFailed);
    EXPECT_EQ(dialogs.sources(), QStringList {QStringLiteral("Error: upgrade result file content anomaly, the upgrade failed!")});
    EXPECT_TRUE(button("upgradeFlashButton")->isEnabled());
}

TEST_F(UpgradeWindow, TheOperatorStopsAHungScript)
{
    control(QJsonObject {{QStringLiteral("hang"), true}});
    QPushButton* cancel = button("cancelUpgradeButton");
    EXPECT_FALSE(cancel->isVisible());
    button("upgradeButton")->click();
    settle();
    EXPECT_TRUE(cancel->isVisible());
    cancel->click();
    waitForEnd();
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(window.upgrades()->state(), production::UpgradeState::Failed);
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown.value(0).text, QStringLiteral("Script TelnetSTBFtp.py was cancelled by the operator"));
}

TEST_F(UpgradeWindow, ButtonsReadAsTheLineKnowsThem)
{
    EXPECT_EQ(button("upgradeButton")->text(), QStringLiteral("&Upgrade"));
    EXPECT_EQ(button("upgradeFlashButton")->text(), QString::fromUtf8("升级版本(&V)"));
    EXPECT_EQ(button("cancelUpgradeButton")->text(), QStringLiteral("C&ancel"));
    switchTo(Language::Chinese);
    EXPECT_EQ(button("upgradeButton")->text(), QString::fromUtf8("升级Boot(&U)"));
    EXPECT_EQ(button("upgradeFlashButton")->text(), QString::fromUtf8("升级版本(&V)"));
}

} // namespace
