// The configuration page driven offscreen against the simulated box: connect refusals, a scan
// with Enter in each SN mode, the keyboard filter, a second scan while a box is configured,
// the protected check boxes, auto connect seeing a box arrive and leave, the partition upgrade
// and the page's Chinese texts.
#include "GuiFixture.h"
#include "StationFixture.h"

#include "common/Translations.h"
#include "config/ImportExport.h"
#include "production/station/MtdUpgrade.h"
#include "production/station/StationTexts.h"
#include "production/ui/ConfigurationPage.h"
#include "production/ui/CousinPages.h"
#include "production/ui/LineConfigDialog.h"
#include "production/ui/StationController.h"
#include "site/SessionTexts.h"

#include "SimRecords.h"
#include "StbSimulator.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace bw;
using namespace bw::production;
using namespace bw::production::ui;

namespace bwtest {
namespace {

// Drives a real ConfigurationPage, built on the fixture's app after a sample line import. The
// login check answers with loginAnswer, so the tests decide whether protected actions are allowed.
class PageTest : public GuiFixture {
protected:
    PageTest()
    {
        app->clock = &clock;
        app->snLogPath = dir.path(QString::fromLatin1(kSnRecordFile));
        config::LineImportHooks hooks;
        hooks.confirmPassword = [] { return true; };
        // The password confirmation is always accepted, and the import must return 0 for the page
        // to have a line configuration.
        EXPECT_EQ(config::ImportParameterIniForLine(
                      app->store, [] { return std::optional<QString>(sampleLineIni()); }, dialogs, hooks),
            0);
        page = std::make_unique<ConfigurationPage>(*app);
        page->setLoginCheck([this] { return loginAnswer; });
        // Three probe durations are handed to the controller before the page is shown.
        page->controller().setProbeTimes(
            {std::chrono::milliseconds(300), std::chrono::milliseconds(50), std::chrono::milliseconds(3000)});
        page->show();
    }
    ~PageTest() override
    {
        // The page is destroyed before the simulator is stopped.
        page.reset();
        if (sim)
            sim->stop();
    }

    void startBox()
    {
        // The box is loaded from the same sample line ini as the app, so it holds the line's
        // parameters. Its password matches the one typed into the page.
        stbsim::SimProfile p;
        std::string error;
        EXPECT_TRUE(stbsim::loadConfigurationIni(sampleLineIni(), p, error)) << error;
        p.password = "123456";
        p.passwordAnswer = 2;
        p.typeText = kBoxType;
        sim = std::make_unique<stbsim::StbSimulator>(p);
        // The simulator listens on port 0, so the actual port is read back and given to the app.
        ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
        app->stbPort = sim->port();
        page->ui.ipAddress->setText(QStringLiteral("127.0.0.1"));
        page->ui.password->setText(QStringLiteral("123456"));
    }
    // Lets the worker finish and its result reach the page.
    bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return true;
    }
    void waitIdle()
    {
        ASSERT_TRUE(waitFor([&] { return !page->controller().busy(); }));
    }
    // Clicks Connect, waits for the worker, and asserts the Connected picture. On failure, the
    // source texts of the shown dialogs are printed.
    void connectByHand()
    {
        page->ui.connectButton->click();
        waitIdle();
        ASSERT_EQ(page->ui.statusPicture->state(), StationState::Connected) << dialogs.sources().join(u'\n').toStdString();
    }
    // activated is emitted only on user interaction, so it is emitted here by hand to run the
    // page's mode handling after setCurrentIndex.
    void chooseMode(SnMode mode)
    {
        page->ui.snMode->setCurrentIndex(int(mode));
        emit page->ui.snMode->activated(int(mode));
    }
    QStringList shownTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.shown)
            out << m.text;
        return out;
    }

    // The page's waits go through this clock.
    FastClock clock {std::chrono::microseconds(500)};
    std::unique_ptr<stbsim::StbSimulator> sim;
    std::unique_ptr<ConfigurationPage> page;
    // false by default, so protected actions are refused until a test sets it.
    bool loginAnswer = false;
};

TEST_F(PageTest, ImportSetsThePresetTypeAndConnectRefusals)
{
    page->applyLineImport();
    EXPECT_EQ(page->ui.hwType->text(), QStringLiteral("QX-9100(HX3798M)"));
    EXPECT_EQ(page->ui.updateUrl->text(), QStringLiteral("http://"));
    EXPECT_EQ(page->snMode(), SnMode::General);
    EXPECT_FALSE(page->ui.mac2->isVisibleTo(page.get()));
    // Each row must be refused on the page: exactly one message with that source text, no worker
    // started, and the picture left at Idle.
    const struct {
        const char* address;
        const char* password;
        const char* message;
    } cases[] = {
        {"0.0.0.0", "123456", site::session_text::ProBadAddress},
        {"127.0.0.1", "", site::session_text::ProNoPassword},
        {"127.0.0.1", "120456", site::session_text::ProBadPassword},
    };
    for (const auto& c : cases) {
        dialogs.shown.clear();
        page->ui.ipAddress->setText(QLatin1String(c.address));
        page->ui.password->setText(QLatin1String(c.password));
        page->ui.connectButton->click();
        EXPECT_EQ(dialogs.sources(), QStringList {QLatin1String(c.message)});
        EXPECT_FALSE(page->controller().busy());
        EXPECT_EQ(page->ui.statusPicture->state(), StationState::Idle);
    }
}

TEST_F(PageTest, ScanWithEnterInEachSnMode)
{
    page->applyLineImport();
    startBox();

    // General: twelve characters of SN and Enter configure; the MAC follows the SN.
    connectByHand();
    EXPECT_EQ(page->ui.stbMode->text(), QStringLiteral("QX-9100(HX3798M)"));
    QTest::keyClicks(page->ui.sn, QStringLiteral("0A1B2C3D4E5"));
    QTest::keyClick(page->ui.sn, Qt::Key_Return);
    // The SN needs all twelve characters; a shorter SN with Enter starts nothing.
    EXPECT_FALSE(page->controller().busy()) << "eleven characters and Enter do nothing";
    QTest::keyClicks(page->ui.sn, QStringLiteral("F"));
    // In General mode, the MAC is the twelve-digit SN split into colon-separated pairs.
    EXPECT_EQ(page->ui.mac->text(), QStringLiteral("0A:1B:2C:3D:4E:5F"));
    QTest::keyClick(page->ui.sn, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(page->ui.statusPicture->state(), StationState::ConfigPassed) << shownTexts().join(u'\n').toStdString();
    // Disconnecting returns the picture to Idle, so the next mode starts from a fresh connect.
    page->controller().disconnectStb();
    EXPECT_EQ(page->ui.statusPicture->state(), StationState::Idle);

    // Fixed: the SN is twelve zeros and locked; the MAC scan with Enter configures.
    chooseMode(SnMode::Fixed);
    connectByHand();
    EXPECT_EQ(page->ui.sn->text(), QStringLiteral("000000000000"));
    EXPECT_FALSE(page->ui.sn->isEnabled());
    EXPECT_TRUE(page->ui.mac->hasFocus());
    QTest::keyClicks(page->ui.mac, QStringLiteral("0A1B2C3D4E60"));
    // Key_Enter from the keypad triggers configuration as well as Key_Return.
    QTest::keyClick(page->ui.mac, Qt::Key_Enter);
    waitIdle();
    EXPECT_EQ(page->ui.statusPicture->state(), StationState::ConfigPassed) << shownTexts().join(u'\n').toStdString();
    page->controller().disconnectStb();

    // Order: MAC first (Enter moves on to the empty SN), then the SN; the record counts on.
    chooseMode(SnMode::Order);
    // No SN has been recorded yet, so Order mode shows no next SN.
    EXPECT_EQ(page->ui.nextSn->text(), QString());
    connectByHand();
    QTest::keyClicks(page->ui.mac, QStringLiteral("0A1B2C3D4E61"));
    QTest::keyClick(page->ui.mac, Qt::Key_Return);
    EXPECT_TRUE(page->ui.sn->hasFocus());
    QTest::keyClicks(page->ui.sn, QStringLiteral("500000000001"));
    QTest::keyClick(page->ui.sn, Qt::Key_Return);
    waitIdle();
    EXPECT_EQ(page->ui.statusPicture->state(), StationState::ConfigPassed) << shownTexts().join(u'\n').toStdString();
    // The passed SN 500000000001 is recorded as the only line of the file, and the next SN counts
    // on to 500000000002.
    EXPECT_EQ(page->ui.nextSn->text(), QStringLiteral("500000000002"));
    EXPECT_EQ(dir.read(QString::fromLatin1(kSnRecordFile)), QByteArray("500000000001"));
}

TEST_F(PageTest, KeyboardFilterAndSecondScan)
{
    page->applyLineImport();
    startBox();
    connectByHand();
    // Only hexadecimal digits pass; Left and Right move; the SN stops at 32 characters.
    QTest::keyClicks(page->ui.sn, QStringLiteral("0g-x A9f"));
    EXPECT_EQ(page->ui.sn->text(), QStringLiteral("0A9f"));
    QTest::keyClick(page->ui.sn, Qt::Key_Left);
    QTest::keyClick(page->ui.sn, Qt::Key_Backspace);
    EXPECT_EQ(page->ui.sn->text(), QStringLiteral("0Af"));
    // With 32 characters already present, the extra "2" is dropped.
    page->ui.sn->setText(QString(32, QLatin1Char('1')));
    page->ui.sn->end(false);
    QTest::keyClicks(page->ui.sn, QStringLiteral("2"));
    EXPECT_EQ(page->ui.sn->text().size(), 32);
    // The MAC field is enabled by hand. Twelve hex digits fill it, so the extra "1" is refused.
    page->ui.mac->setEnabled(true);
    page->ui.mac->setText(QStringLiteral("0A1B2C3D4E5F"));
    page->ui.mac->end(false);
    QTest::keyClicks(page->ui.mac, QStringLiteral("1"));
    EXPECT_EQ(page->ui.mac->text(), QStringLiteral("0A1B2C3D4E5F"));

    // A second scan while the box is being configured is refused, not queued.
    page->ui.sn->setEnabled(true);
    page->ui.sn->setText(QStringLiteral("0A1B2C3D4E5F"));
    // The first call starts the worker. The second returns false while it is busy and shows the
    // Busy message instead of queueing.
    EXPECT_TRUE(page->controller().configure(false));
    EXPECT_FALSE(page->controller().configure(false));
    waitIdle();
    EXPECT_TRUE(shownTexts().contains(QCoreApplication::translate("Station", station_text::Busy)));
    ASSERT_TRUE(page->controller().lastBox());
    EXPECT_EQ(page->controller().lastBox()->end, BoxEnd::Passed);
    // Only one WriteBasicConfig reaches the simulator, which confirms that the refused scan sent
    // nothing.
    const auto entries = sim->trace().entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                  [](const stbsim::TraceEntry& e) {
                      return e.direction == stbsim::TraceEntry::Direction::In && e.code == link::cmd::WriteBasicConfig;
                  }),
        1);
}

TEST_F(PageTest, ProtectedCheckBoxesNeedTheLogin)
{
    // Each protected box starts unchecked. A click with the login refused leaves it unchecked; a
    // click with the login accepted checks it.
    for (QCheckBox* box : {page->ui.openFormat, page->ui.continuity, page->ui.openClearConfig}) {
        SCOPED_TRACE(box->objectName().toStdString());
        loginAnswer = false;
        box->click();
        EXPECT_FALSE(box->isChecked());
        loginAnswer = true;
        box->click();
        EXPECT_TRUE(box->isChecked());
    }
}

TEST_F(PageTest, AutoConnectFollowsTheBox)
{
    page->applyLineImport();
    startBox();
    // While auto connect is on, both manual buttons are disabled, and the box is connected without
    // any click.
    page->ui.autoConnect->setChecked(true);
    EXPECT_FALSE(page->ui.connectButton->isEnabled());
    EXPECT_FALSE(page->ui.disconnectButton->isEnabled());
    ASSERT_TRUE(waitFor([&] { return page->ui.statusPicture->state() == StationState::Connected; }))
        << shownTexts().join(u'\n').toStdString();
    // The box leaving ends the session: the picture goes to Idle and sessionUp turns false.
    sim->leave();
    ASSERT_TRUE(waitFor([&] { return page->ui.statusPicture->state() == StationState::Idle; }));
    EXPECT_FALSE(page->controller().sessionUp());
    sim->arrive();
    ASSERT_TRUE(waitFor([&] { return page->ui.statusPicture->state() == StationState::Connected; }));
    // Turning auto connect off keeps the open session. Disconnect is enabled and Connect stays
    // disabled.
    page->ui.autoConnect->setChecked(false);
    EXPECT_FALSE(page->controller().autoConnecting());
    EXPECT_TRUE(page->ui.disconnectButton->isEnabled());
    EXPECT_FALSE(page->ui.connectButton->isEnabled());
    // The whole auto connect cycle shows no dialog.
    EXPECT_EQ(dialogs.shown.size(), 0) << shownTexts().join(u'\n').toStdString();
}

TEST_F(PageTest, PartitionUpgradeAndItsInformation)
{
    page->applyLineImport();
    startBox();
    // The simulator's upgrade information text is later read back from the file handed to the
    // opener.
    sim->editProfile([](stbsim::SimProfile& p) { p.upgradeInfo = "upgrade 100%"; });
    connectByHand();
    QString opened;
    int prompts = 0;
    // The opener only records the path. The prompt counts its calls and always returns the upgrade
    // password.
    page->controller().setFileOpener([&](const QString& path) { opened = path; });
    page->controller().setUpgradePasswordPrompt([&]() -> std::optional<QString> {
        ++prompts;
        return QString::fromLatin1(kUpgradePassword);
    });
    // Partition index 4 is refused with MtdDoNotUpgrade before any password prompt.
    page->ui.partition->setCurrentIndex(4);
    page->ui.updateMtdButton->click();
    EXPECT_EQ(dialogs.sources(), QStringList {QString::fromUtf8(station_text::MtdDoNotUpgrade)});
    EXPECT_EQ(prompts, 0);

    dialogs.shown.clear();
    page->ui.partition->setCurrentIndex(1);
    page->ui.updateUrl->setText(QStringLiteral("http://192.168.1.2:90/boot.bin"));
    page->ui.updateMtdButton->click();
    waitIdle();
    EXPECT_EQ(prompts, 1);
    // After the upgrade, the button caption changes to the get-information text with "(&M)"
    // appended.
    EXPECT_EQ(dialogs.sources(), QStringList {QString::fromUtf8(station_text::MtdWarnBoot)});
    // The caption follows the box, not the form, and keeps its Alt key.
    const QString upgradeInfo = QString::fromUtf8(station_text::GetUpgradeInfo) + QStringLiteral("(&M)");
    EXPECT_EQ(page->ui.updateMtdButton->text(), upgradeInfo);
    switchTo(Language::Chinese);
    // The caption stays the same after switching to Chinese.
    EXPECT_EQ(page->ui.updateMtdButton->text(), upgradeInfo);
    switchTo(Language::English);
    // The second click fetches the upgrade information and passes the file holding it to the
    // opener.
    page->ui.updateMtdButton->click();
    waitIdle();
    ASSERT_FALSE(opened.isEmpty());
    QFile info(opened);
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    EXPECT_EQ(info.readAll(), QByteArray("upgrade 100%"));
    page->controller().disconnectStb();
    // Disconnecting restores the original caption.
    EXPECT_EQ(page->ui.updateMtdButton->text(), QStringLiteral("Update &MTD"));
}

TEST_F(PageTest, LineConfigEditsTheLineConfigurationBehindTheLogin)
{
    EXPECT_FALSE(page->ui.lineConfigButton->isEnabled()) << "nothing to edit before a line file";
    page->applyLineImport();
    EXPECT_TRUE(page->ui.lineConfigButton->isEnabled());
    loginAnswer = false;
    EXPECT_FALSE(page->openLineConfig());

    loginAnswer = true;
    // A reference to the active basic record. The encryption key is captured first to show that
    // the dialog leaves it alone.
    config::Record& basic = app->store.activeBasic();
    const QByteArray keyBefore = basic.text("EncryptionKey");
    QStringList tabTexts;
    // Runs inside the modal dialog. The first OK is refused because CallRate "fast" is not an
    // integer, so the dialog stays open until CallRate is 512.
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<LineConfigDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->tabs()->count(); ++i)
            tabTexts << dialog->tabs()->tabText(i);
        // The DRM page shows the line's provider and opens only its group.
        EXPECT_EQ(dialog->drmPage()->ui.DRMSupplier->currentIndex(), app->store.drmSupplier);
        EXPECT_FALSE(dialog->drmPage()->ui.DRMSupplier->isEnabled());
        dialog->wlanPage()->ui.AccessPoint->setEditText(QStringLiteral("LineAP"));
        dialog->wlanPage()->ui.EncryptionMethod->setCurrentIndex(3); // "Aes"
        dialog->imsPage()->ui.CallRate->setText(QStringLiteral("fast")); // refused: not a number
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->imsPage()->ui.CallRate->setText(QStringLiteral("512"));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    // Returns true once the dialog was accepted.
    EXPECT_TRUE(page->openLineConfig());
    EXPECT_EQ(
        tabTexts, (QStringList {QStringLiteral("  WLAN && Tr069"), QStringLiteral("DRM"), QString::fromUtf8("可视电话配置")}));
    EXPECT_EQ(basic.text("AccessPoint"), QByteArray("LineAP"));
    // Combo index 3 is stored as the integer 4.
    EXPECT_EQ(basic.integer("EncryptionMethod"), 4);
    EXPECT_EQ(basic.text("EncryptionKey"), keyBefore);
    // CallRate goes into the live video phone record, not the basic record.
    EXPECT_EQ(app->store.live.videoPhone.integer("CallRate"), 512);
    EXPECT_EQ(dialogs.sources(), QStringList {QStringLiteral("%1: please enter an integer.")}); // names the field
}

// "Start Telnet" opens the box's telnet service and turns into "Close Telnet", which closes it
// again; the caption keeps its Alt key through both and through a change of language.
TEST_F(PageTest, TelnetButtonTogglesTheServiceAndKeepsItsAltKey)
{
    page->applyLineImport();
    startBox();
    ASSERT_NO_FATAL_FAILURE(connectByHand());
    // The Alt key is shown through the "&" in the English caption.
    EXPECT_EQ(page->ui.telnetButton->text(), QStringLiteral("Start &Telnet"));
    page->ui.telnetButton->click();
    waitIdle();
    // The click turns the simulator's telnet service on.
    EXPECT_TRUE(sim->profile().telnetOn);
    EXPECT_EQ(page->ui.telnetButton->text(), QStringLiteral("Close &Telnet"));
    switchTo(Language::Chinese);
    // The Chinese caption is the translated text with "(&T)" appended, so the Alt key survives the
    // change of language.
    EXPECT_EQ(page->ui.telnetButton->text(), QCoreApplication::translate("Site", "Close Telnet") + QStringLiteral("(&T)"));
    page->ui.telnetButton->click(); // in Chinese too, the button knows what it offers
    waitIdle();
    // The second click turns telnet off again.
    EXPECT_FALSE(sim->profile().telnetOn);
    EXPECT_EQ(page->ui.telnetButton->text(), QStringLiteral("开启Telnet(&T)"));
}

TEST_F(PageTest, EveryFormTextHasItsChineseText)
{
    // Gathers the visible texts of every label, button and group box on the page. Button texts go
    // through shown() so they match the form's source text.
    QStringList english;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = shown(b->text()); // the form's text, without the Alt key added to it
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            text = g->title();
        if (!text.isEmpty())
            english << text;
    }
    // keep owns the UTF-8 bytes and is filled completely before any pointer is taken, so every
    // const char* in sources stays valid until untranslated() returns.
    std::vector<QByteArray> keep;
    for (const QString& s : english)
        keep.push_back(s.toUtf8());
    std::vector<const char*> sources;
    for (const QByteArray& b : keep)
        sources.push_back(b.constData());
    // untranslated() is expected to return an empty list, so every collected text needs a Chinese
    // translation.
    EXPECT_EQ(untranslated("ConfigurationPage", sources), QStringList());
    switchTo(Language::Chinese);
    EXPECT_EQ(page->ui.connectButton->text(), QStringLiteral("连接机顶盒(&N)"));
    EXPECT_EQ(page->ui.telnetButton->text(), QStringLiteral("开启Telnet(&T)"));
}

} // namespace
} // namespace bwtest
