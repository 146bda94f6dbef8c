// The " Overall Test " page driven offscreen: a scan runs the station against the simulated
// STB with the dialogs answered from a script; the function configuration dialog's refusals and
// its stored "testId"; the forms' Chinese.
#include "production/ui/BoardTestPage.h"
#include "BoardTestService.h"
#include "GuiFixture.h"
#include "StbSimulator.h"
#include "app/ProductionMainWindow.h"
#include "app/ProductionSheet.h"
#include "common/TextLines.h"
#include "common/Translations.h"
#include "production/BoardTestTexts.h"
#include "production/LogFormat.h"
#include "production/ui/FunctionConfigDialog.h"
#include "production/ui/ItemResultMark.h"
#include "production/ui/StatusPicture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QXmlStreamReader>

using namespace bw::production;
using bw::production::ui::BoardTestPage;

namespace {

// Replaces the station scripts for these tests: each call is appended to the fixture's call list
// in order, the download writes a one-line process log into the scratch folder, and the reboot
// check always passes with no reboot pending.
class FakeLineScripts : public StationScripts {
public:
    explicit FakeLineScripts(QString dir, QStringList& calls)
        : m_dir(std::move(dir))
        , m_calls(calls)
    {
    }
    bool downloadProcessLog(const ScriptedBox&) override
    {
        m_calls << QStringLiteral("download");
        QFile f(QDir(m_dir).filePath(QStringLiteral("ProcessLog.txt")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // The line's brand and MAC match the brand entered by makePage() and the barcode the tests
        // scan.
        f.write(processLogLine({"A01", QDateTime(QDate(2026, 3, 5), QTime(8, 0, 0)), "001122AABBCC", 1, false}));
        return true;
    }
    bool uploadProcessLog(const ScriptedBox&, bool failed) override
    {
        m_calls << (failed ? QStringLiteral("upload FAIL") : QStringLiteral("upload PASS"));
        return true;
    }
    RebootOutcome rebootCheck(bw::link::StbLink&, const ScriptedBox&) override { return RebootOutcome::Passed; }
    bool rebootPending() const override { return false; }

private:
    QString m_dir;
    // Refers to the fixture's list, which lives for the whole test and so outlives every page the
    // test makes.
    QStringList& m_calls;
};

class BoardTestPageTest : public bwtest::GuiFixture {
protected:
    void SetUp() override
    {
        stbsim::SimProfile profile;
        // The type text is the stored StbType followed by the expected version ("QX-9100(HX3798M)"
        // plus "V2.0.1"), so the station's type and version checks match.
        profile.typeText = "QX-9100(HX3798M) V2.0.1";
        sim = std::make_unique<stbsim::StbSimulator>(profile);
        std::string error;
        // Port 0 lets the system pick a free port; makePage() reads the real ports back and gives
        // them to the page.
        ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
        stbsim::SimBoardTest board;
        board.stbId = "0010302110300020001A2B3C4D5E6F";
        // Eight passing replies for the panel keys, one for each key mark 1 to 8 that the first
        // test checks.
        board.items[kCodePanelKeys] = std::vector<stbsim::BoardReply>(8, stbsim::BoardReply::Pass);
        service = std::make_unique<stbsim::BoardTestService>(board);
        ASSERT_TRUE(service->start("127.0.0.1:0", "127.0.0.1:0", error)) << error;
        // What the line ini import leaves in the store.
        app->store.iniPath = dir.path(QStringLiteral("line.ini"));
        app->store.productionOther.setText("StbType", "QX-9100(HX3798M)");
        app->store.productionOther.setText("SysPwd", "123456");
        app->store.expectedVersion = "V2.0.1";
        app->clock = &clock;
    }
    std::unique_ptr<BoardTestPage> makePage()
    {
        auto page = std::make_unique<BoardTestPage>(*app, [] { return true; });
        page->setPorts(sim->port(), service->tcpPort(), service->udpPort());
        TestLinkTimings t;
        // A short listen time keeps each run quick against the local simulator.
        t.startListen = std::chrono::milliseconds(50);
        page->setTestLinkTimings(t);
        page->setScripts(std::make_unique<FakeLineScripts>(dir.root(), calls));
        // Points the page at the loopback address, where the simulator and the board test service
        // listen.
        page->ui.modifyIp->setChecked(true);
        page->ui.connectIp->setText(QStringLiteral("127.0.0.1"));
        page->ui.brandId->setText(QStringLiteral("A01"));
        page->ui.processNum->setText(QStringLiteral("2"));
        return page;
    }
    // The sequence runs on a worker and asks the page's thread for every dialog: keep the
    // event loop turning until it is done.
    static void finish(BoardTestPage& page)
    {
        QElapsedTimer t;
        t.start();
        // The 20 s cap ends the loop even if the run never finishes, so a hang shows up as failed
        // expectations instead of a stuck test.
        while (page.running() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Lets the results posted at the end of the run reach the widgets after running() turns
        // false.
        settle();
    }

    std::unique_ptr<stbsim::StbSimulator> sim;
    std::unique_ptr<stbsim::BoardTestService> service;
    bw::FastClock clock;
    QStringList calls;
};

} // namespace

TEST_F(BoardTestPageTest, AScanRunsTheStationWithTheOperatorsAnswers)
{
    auto page = makePage();
    FunctionConfig f;
    f.webAudioVideo = f.stbTest = true;
    // Items 0, 2 and 3 appear as marks 1, 3 and 4 (the marks count from 1); mark 2 stays
    // NotTested.
    f.items[0] = f.items[2] = f.items[3] = true;
    f.keyByKey = true;
    page->setFunctions(f);
    page->show();
    // Typing the barcode fills the MAC field as it goes, before Return starts the scan.
    QTest::keyClicks(page->ui.scanBarcode, QStringLiteral("001122AABBCC"));
    EXPECT_EQ(page->ui.macAddress->text(), QStringLiteral("001122AABBCC")) << "the MAC follows the barcode";
    QTest::keyClick(page->ui.scanBarcode, Qt::Key_Return);
    EXPECT_TRUE(page->running());
    EXPECT_TRUE(page->ui.disconnectButton->isEnabled());
    finish(*page);

    // On failure the message lists the dialogs shown so far, which tells where the run stopped.
    EXPECT_EQ(page->lastOutcome(), StationOutcome::Passed) << dialogs.sources().join(QLatin1String(" | ")).toStdString();
    EXPECT_EQ(dialogs.sources(),
        bwtest::lines({"Through web page to test audio and video, please confirm audio and video play is normal?(Y/N)",
            "Note: Led light test will begin, please watch carefully", "Please confirm Led flicking normal or not(Y/N)",
            "The test is completed"}));
    for (int item : {1, 3, 4})
        EXPECT_EQ(page->itemMark(item)->mark(), ItemMark::Passed) << item;
    EXPECT_EQ(page->itemMark(2)->mark(), ItemMark::NotTested);
    for (int key = 1; key <= 8; ++key)
        EXPECT_EQ(page->keyMark(key)->mark(), ItemMark::Passed) << key;
    EXPECT_EQ(page->statusPicture()->state(), StationState::SelfCheckPassed);
    EXPECT_EQ(page->ui.stbId->text(), QStringLiteral("0010302110300020001A2B3C4D5E6F"));
    EXPECT_EQ(page->ui.progressBar->value(), 3);
    EXPECT_EQ(calls, bwtest::lines({"download", "upload PASS"}));
    EXPECT_TRUE(page->ui.scanBarcode->text().isEmpty()) << "ready for the next box";
    QFile log(dir.path(QStringLiteral("StbBoardTestLog.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log line ends with the results of the chosen items in mark numbering: 1, 3 and 4.
    EXPECT_TRUE(log.readAll().endsWith(":1:Pass 3:Pass 4:Pass \r\n"));
}

TEST_F(BoardTestPageTest, OperatorNoFailsTheBoxAndCheckShowsTheStoredResults)
{
    auto page = makePage();
    FunctionConfig f;
    f.stbTest = true;
    f.items[0] = f.items[4] = true;
    page->setFunctions(f);
    // Every question is answered 0 (no) in this test; the script's default is 1.
    dialogs.answer = 0;
    // Filling both fields directly and calling scan() starts the run without key events.
    page->ui.scanBarcode->setText(QStringLiteral("001122AABBCC"));
    page->ui.macAddress->setText(QStringLiteral("001122AABBCC"));
    page->scan();
    finish(*page);
    EXPECT_EQ(page->lastOutcome(), StationOutcome::Failed);
    EXPECT_EQ(page->itemMark(1)->mark(), ItemMark::Passed);
    // Item 4 is the one left to the operator's answer, so answering no fails mark 5 and the whole
    // box, and the upload reports FAIL.
    EXPECT_EQ(page->itemMark(5)->mark(), ItemMark::Failed);
    EXPECT_EQ(page->statusPicture()->state(), StationState::SelfCheckFailed);
    EXPECT_EQ(calls, bwtest::lines({"download", "upload FAIL"}));

    // A fresh page asks the box what it stored: item 1 passed, item 5 failed, nothing else.
    auto other = makePage();
    // check() on a fresh page asks the board test service for the results the failed run stored.
    other->check();
    finish(*other);
    EXPECT_EQ(other->itemMark(1)->mark(), ItemMark::Passed);
    EXPECT_EQ(other->itemMark(5)->mark(), ItemMark::Failed);
    EXPECT_EQ(other->itemMark(2)->mark(), ItemMark::NotTested);
}

TEST_F(BoardTestPageTest, FunctionConfigRefusesThenSavesTheTestId)
{
    auto page = makePage();
    bool seenRefusal = false;
    // The answer is queued before configureItems(), because its exec() blocks until the dialog
    // closes.
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<ui::FunctionConfigDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ui.saveButton->text(), QStringLiteral("保存配置(&S)"));
        dialog->ui.switchWifi->setChecked(true);
        dialog->ui.item12->setChecked(true);
        // A refused accept only records a message in the script; the dialog stays modal, so the
        // same callback goes on editing it.
        dialog->accept(); // refused: the dialog stays open
        seenRefusal = dialogs.sources().contains(QString::fromUtf8(boardtexts::kWifiBoth));
        dialog->ui.item12->setChecked(false);
        dialog->ui.keyByKey->setChecked(true);
        dialog->accept(); // "New" without the key test: refused again
        dialog->ui.item4->setChecked(true);
        dialog->ui.stbTest->setChecked(true);
        dialog->save();
        dialog->accept();
    });
    page->configureItems();
    EXPECT_TRUE(seenRefusal);
    // Exactly three messages in this order: the two refusals, then the save confirmation.
    EXPECT_EQ(dialogs.sources(), bwtest::lines({boardtexts::kWifiBoth, boardtexts::kNewNeedsKeys, boardtexts::kSaved}));
    EXPECT_TRUE(page->functions().switchWifi);
    EXPECT_TRUE(page->functions().item(4));
    const QByteArray stored = passwords.readTestId();
    // The stored test ID is 20 bytes, and decoding and re-encoding it gives back the page's
    // selection.
    ASSERT_EQ(stored.size(), 20);
    EXPECT_EQ(FunctionConfig::fromTestId(stored).toTestId(), page->functions().toTestId());
    // The next page opens with the stored selection.
    EXPECT_EQ(makePage()->functions().toTestId(), stored);
}

TEST_F(BoardTestPageTest, PrepareRefusesWithoutFunctionsAndSitsInTheOverallTestTab)
{
    auto page = makePage();
    page->setFunctions({});
    // An empty selection is refused with a single message and the run never starts.
    EXPECT_FALSE(page->prepare());
    EXPECT_EQ(dialogs.sources(), bwtest::lines({boardtexts::kNoFunction}));

    bw::app::ProductionMainWindow window(*app);
    // The board test page is the first tab of the production sheet.
    EXPECT_NE(qobject_cast<BoardTestPage*>(window.sheet()->widget(0)), nullptr);
}

TEST_F(BoardTestPageTest, FormsAndCaptionsInChinese)
{
    // Every text in both forms must have a Chinese translation.
    for (const char* name : {"BoardTestPage.ui", "FunctionConfigDialog.ui"})
        EXPECT_EQ(bwtest::untranslatedFormTexts(QStringLiteral(BW_PRODUCTION_UI_DIR "/") + QLatin1String(name)), QStringList())
            << name;
    auto page = makePage();
    // switchTo() settles, so the language change has reached the page before its captions are
    // checked.
    switchTo(bw::Language::Chinese);
    EXPECT_EQ(page->ui.scanBarcodeLabel->text(), QStringLiteral("扫描条码"));
    EXPECT_EQ(page->itemMark(1)->text(), QStringLiteral("未测试"));
}
