// The tool choice and the two main windows: captions in both languages, menus and their
// check marks, close prompts and what they store.
#include "GuiFixture.h"
#include "app/AppTexts.h"
#include "app/PasswordDialog.h"
#include "app/ProductionMainWindow.h"
#include "app/ProductionSheet.h"
#include "app/SiteMainWindow.h"
#include "app/ToolChoiceDialog.h"
#include "hdcp/ui/HdcpDialog.h"
#include "site/ui/SiteSheet.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace bw;
using namespace bw::app;

namespace {

class Windows : public bwtest::GuiFixture {
protected:
    QPushButton* button(QWidget& w, const char* name) { return w.findChild<QPushButton*>(QLatin1String(name)); }
    QStringList tabs(QTabWidget* sheet)
    {
        QStringList out;
        for (int i = 0; i < sheet->count(); ++i)
            out << sheet->tabText(i);
        return out;
    }
};

} // namespace

TEST_F(Windows, ToolChoiceStartsInTheLocaleLanguageAndSwitches)
{
    ToolChoiceDialog zh(*app, 1028);
    settle();
    EXPECT_EQ(language.current(), Language::Chinese);
    EXPECT_EQ(zh.windowTitle(), QString::fromUtf8("KELDA 机顶盒配置工具 v7.3.6"));
    EXPECT_EQ(bwtest::shown(button(zh, "siteButton")->text()), QString::fromUtf8("现场配置工具"));
    EXPECT_EQ(bwtest::shown(button(zh, "productionButton")->text()), QString::fromUtf8("生产配置工具"));
    EXPECT_EQ(bwtest::shown(button(zh, "chineseButton")->text()), QString::fromUtf8("中文版"));
    EXPECT_FALSE(button(zh, "chineseButton")->isEnabled());
    EXPECT_TRUE(button(zh, "englishButton")->isEnabled());

    button(zh, "englishButton")->click();
    settle();
    EXPECT_EQ(language.current(), Language::English);
    EXPECT_EQ(zh.windowTitle(), QStringLiteral("KELDA STB Configuration Tool v7.3.6"));
    EXPECT_EQ(bwtest::shown(button(zh, "siteButton")->text()), QStringLiteral("Site Configuration Tool"));
    EXPECT_EQ(bwtest::shown(button(zh, "chineseButton")->text()), QStringLiteral("Chinese"));
    EXPECT_TRUE(button(zh, "chineseButton")->isEnabled());
    EXPECT_FALSE(button(zh, "englishButton")->isEnabled());
}

TEST_F(Windows, EnglishLocaleStartsInEnglish)
{
    language.set(Language::Chinese);
    ToolChoiceDialog en(*app, 1033);
    settle();
    EXPECT_EQ(language.current(), Language::English);
    EXPECT_EQ(bwtest::shown(button(en, "productionButton")->text()), QStringLiteral("Production Configuration Tool"));
}

TEST_F(Windows, ClosingTheToolChoiceEmptiesCfgFile)
{
    dir.write(QStringLiteral("selfinfo.ini"), "[default]\r\nCfgFile=D:\\line\\a.ini\r\n");
    ToolChoiceDialog choice(*app, 1033);
    choice.show();
    choice.reject();
    EXPECT_EQ(dir.read(QStringLiteral("selfinfo.ini")), QByteArray("[default]\r\nCfgFile=\r\n"));
}

TEST_F(Windows, SiteToolHidesTheChoiceUntilItsWindowCloses)
{
    ToolChoiceDialog choice(*app, 1033);
    choice.show();
    button(choice, "siteButton")->click();
    EXPECT_EQ(app->toolMode, ToolMode::Site);
    EXPECT_FALSE(choice.isVisible());
    ASSERT_TRUE(choice.siteWindow()->isVisible());

    dialogs.answer = 0; // "Quit  the  Site  Tool ?" answered no: the window stays
    choice.siteWindow()->close();
    EXPECT_TRUE(choice.siteWindow()->isVisible());
    EXPECT_EQ(dialogs.sources(), QStringList {QLatin1String(msg::quitSite)});
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Note Info"));

    dialogs.answer = 1;
    choice.siteWindow()->close();
    EXPECT_FALSE(choice.siteWindow()->isVisible());
    EXPECT_TRUE(choice.isVisible());

    button(choice, "productionButton")->click();
    EXPECT_EQ(app->toolMode, ToolMode::Production);
    EXPECT_TRUE(choice.productionWindow()->isVisible());
}

TEST_F(Windows, SiteWindowFollowsTheLanguageMenu)
{
    dir.write(QStringLiteral("selfinfo.ini"), "[Other]\r\nInitIP=10.0.0.9\r\nSysPwd=123456\r\n");
    SiteMainWindow site(*app);
    site.show();
    EXPECT_EQ(app->settings.initIp, QStringLiteral("10.0.0.9")); // read at the opening
    EXPECT_EQ(site.windowTitle(), QStringLiteral("KELDA Boxwright v7.3.6"));
    EXPECT_TRUE(site.englishAction()->isChecked());
    EXPECT_FALSE(site.chineseAction()->isChecked());
    EXPECT_EQ(tabs(site.sheet()),
        (QStringList {QStringLiteral(" Connect And Self Check "), QStringLiteral(" Basic Config "),
            QStringLiteral(" Character Config "), QStringLiteral(" WLAN And NetManage Congfig "), QStringLiteral(" VLAN Config "),
            QStringLiteral(" DRM Config "), QStringLiteral(" IMS ")}));

    site.chineseAction()->trigger();
    settle();
    EXPECT_EQ(language.current(), Language::Chinese);
    EXPECT_EQ(site.windowTitle(), QString::fromUtf8("机顶盒现场配置工具 v7.3.6"));
    EXPECT_TRUE(site.chineseAction()->isChecked());
    EXPECT_FALSE(site.englishAction()->isChecked());
    EXPECT_EQ(bwtest::shown(site.chineseAction()->text()), QString::fromUtf8("中文"));
    EXPECT_EQ(bwtest::shown(site.aboutAction()->text()), QString::fromUtf8("关于现场配置工具"));
    EXPECT_EQ(tabs(site.sheet()),
        (QStringList {QString::fromUtf8("  连接和自检  "), QString::fromUtf8("  基本配置信息  "),
            QString::fromUtf8("  特征配置信息  "), QString::fromUtf8("  WLAN 和 网管配置信息  "),
            QString::fromUtf8("  VLAN 配置页面  "), QString::fromUtf8("  DRM 配置页面  "), QString::fromUtf8("  IMS  ")}));

    site.aboutAction()->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8("本工具可用于对机顶盒进行现场配置"));
    EXPECT_EQ(dialogs.shown[0].caption, QString::fromUtf8("信息提示"));
}

TEST_F(Windows, SiteExitButtonAsksThenEndsTheProgram)
{
    SiteMainWindow site(*app);
    int exits = 0;
    QObject::connect(&site, &SiteMainWindow::exitProgram, [&] { ++exits; });
    site.show();
    dialogs.answer = 0;
    site.exitButton()->click();
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(site.isVisible());
    dialogs.answer = 1;
    site.exitButton()->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(dialogs.sources(), (QStringList {QLatin1String(msg::exitSite), QLatin1String(msg::exitSite)}));
}

TEST_F(Windows, ProductionShellLabelsAndTabs)
{
    ProductionMainWindow pro(*app);
    pro.show();
    EXPECT_EQ(pro.windowTitle(), QStringLiteral("KELDA Linewright v7.3.9"));
    EXPECT_FALSE(pro.loggedIn());
    EXPECT_EQ(tabs(pro.sheet()), (QStringList {QStringLiteral(" Overall Test "), QStringLiteral(" Additional Features ")}));
    // Both tabs hold their station pages: no "not built yet" notice is left.
    EXPECT_EQ(pro.sheet()->widget(0)->objectName(), QStringLiteral("BoardTestPage"));
    EXPECT_EQ(pro.sheet()->widget(1)->objectName(), QStringLiteral("ConfigurationPage"));
    EXPECT_TRUE(pro.sheet()->findChildren<QLabel*>(QStringLiteral("stationPagesMissing")).isEmpty());
    QStringList buttons;
    for (const char* name : {"browseButton", "closeButton", "upgradeButton", "setHdcpButton", "loginButton"})
        buttons << bwtest::shown(button(pro, name)->text());
    EXPECT_EQ(buttons,
        (QStringList {QStringLiteral("Browse"), QStringLiteral("Close"), QStringLiteral("Upgrade"), QStringLiteral("Set HDCP"),
            QStringLiteral("Login")}));
    switchTo(Language::Chinese);
    EXPECT_EQ(tabs(pro.sheet()), (QStringList {QString::fromUtf8("  整机测试  "), QString::fromUtf8("  附加功能  ")}));
    EXPECT_EQ(bwtest::shown(button(pro, "browseButton")->text()), QString::fromUtf8("浏览"));
}

TEST_F(Windows, ProductionLoginAndClosePromptStoresCfgFile)
{
    ProductionMainWindow pro(*app);
    pro.show();
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<PasswordDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("loginPassword"))->setText(QStringLiteral("730145"));
        d->confirm();
    });
    button(pro, "loginButton")->click();
    EXPECT_TRUE(pro.loggedIn());

    switchTo(Language::Chinese);
    pro.configFileField()->setText(QStringLiteral("/line/L1.ini"));
    dialogs.answer = 0;
    pro.close();
    EXPECT_TRUE(pro.isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QString::fromUtf8("关闭生产配置工具?"));
    EXPECT_EQ(dialogs.shown[0].caption, QString::fromUtf8("提示"));
    dialogs.answer = 1;
    button(pro, "closeButton")->click();
    EXPECT_FALSE(pro.isVisible());
    EXPECT_EQ(dir.read(QStringLiteral("selfinfo.ini")), QByteArray("[default]\r\nCfgFile=/line/L1.ini\r\n"));

    pro.show(); // a new visit: logged out, no file
    EXPECT_FALSE(pro.loggedIn());
    EXPECT_TRUE(pro.configFileField()->text().isEmpty());
}

TEST_F(Windows, BrowseImportsTheLineFileBehindTheLogin)
{
    ProductionMainWindow pro(*app);
    pro.show();
    const QString line = QStringLiteral(BW_DATA_DIR "/config/site-full.ini");
    // A wrong password: nothing is asked or imported.
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<PasswordDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("loginPassword"))->setText(QStringLiteral("1"));
        d->confirm();
        d->reject();
    });
    dialogs.files.enqueue(line);
    button(pro, "browseButton")->click();
    EXPECT_TRUE(pro.configFileField()->text().isEmpty());
    EXPECT_EQ(dialogs.files.size(), 1);

    dialogs.shown.clear();
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<PasswordDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->findChild<QLineEdit*>(QStringLiteral("loginPassword"))->setText(QStringLiteral("730145"));
        d->confirm();
    });
    button(pro, "browseButton")->click();
    EXPECT_EQ(pro.configFileField()->text(), line) << dialogs.sources().join(QLatin1Char('|')).toStdString();
    // The line's configuration, and the same as the reference for the comparison after writes.
    EXPECT_EQ(app->store.live.basicFor(7).text("IpAddr"), QByteArray("192.168.1.20"));
    EXPECT_EQ(app->store.readBack.basicFor(7).text("IpAddr"), QByteArray("192.168.1.20"));
    EXPECT_EQ(app->store.iniPath, line);
}

TEST_F(Windows, SetHdcpOpensTheHdcpDialogAfterTheLogin)
{
    ProductionMainWindow pro(*app);
    pro.show();
    bool hdcpShown = false;
    whenModal([&hdcpShown](QWidget* w) {
        auto* d = qobject_cast<PasswordDialog*>(w);
        ASSERT_NE(d, nullptr);
        whenModal([&hdcpShown](QWidget* next) {
            hdcpShown = qobject_cast<bw::hdcp::HdcpDialog*>(next) != nullptr;
            next->close();
        });
        d->findChild<QLineEdit*>(QStringLiteral("loginPassword"))->setText(QStringLiteral("730145"));
        d->confirm();
    });
    button(pro, "setHdcpButton")->click();
    EXPECT_TRUE(pro.loggedIn());
    EXPECT_TRUE(hdcpShown);
}
