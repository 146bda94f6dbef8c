// The board tests of a box against the simulated board-test service: refusals, the item run
// with its notices, questions and verdict frames, the key-by-key panel test, faults, Check.
#include "BoardTestSupport.h"

#include "common/Translations.h"
#include "production/BoardTestTexts.h"
#include "production/FunctionConfig.h"

using namespace bw::production;
using bwtest::BoardTestFixture;
using R = stbsim::BoardReply;

namespace {

// Keeps only the messages that begin with the given level prefix, such as "error:", in their
// original order.
QStringList messagesWith(const bw::RecordingReporter& r, const char* prefix)
{
    QStringList out;
    for (const QString& m : r.messages())
        if (m.startsWith(QLatin1String(prefix)))
            out << m;
    return out;
}

} // namespace

// Both refusals happen before any traffic: once every case has run, the service has seen no start
// datagram and accepted no connection.
TEST_F(BoardTestFixture, SelectionRefusalsSendNothing)
{
    struct Case {
        const char* name;
        std::initializer_list<int> items;
        const char* message;
    };
    const Case cases[] = {
        {"WiFi test with item 1", {1, 12},
            "warning: WiFi function test item not allowed coexistence with other STB veneer detection test items!"},
        {"nothing selected", {}, "warning: Please config test items before testing"},
    };
    startService();
    for (const Case& c : cases) {
        // The reporter is shared by the cases, so it is cleared to compare only this case's
        // messages.
        reporter.clear();
        const auto result = run(request(c.items));
        EXPECT_EQ(result.end, BoardTestEnd::Refused) << c.name;
        EXPECT_EQ(reporter.messages(), bwtest::lines({c.message})) << c.name;
    }
    EXPECT_EQ(service->startDatagrams(), 0);
    EXPECT_EQ(service->connectionsAccepted(), 0);
}

TEST_F(BoardTestFixture, ElevenItemsPassWithTheOperatorsYes)
{
    stbsim::SimBoardTest cfg;
    cfg.stbId = "0010302110300020001A2B3C4D5E6F";
    cfg.session = 0x66;
    startService(cfg);
    // Five questions are asked and each takes the next answer in "yyyyy", in order.
    const auto result = run(request({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), "yyyyy");
    ASSERT_EQ(result.end, BoardTestEnd::Completed) << reporter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(result.stbId, QByteArray("0010302110300020001A2B3C4D5E6F"));
    EXPECT_EQ(questionsAsked, 5);
    EXPECT_EQ(reporter.messages(),
        (bwtest::lines({"info: Note: Led light test will begin, please watch carefully",
            "question: Please confirm Led flicking normal or not(Y/N)",
            "info: Note: Audio(L/R) test will begin, please watch carefully",
            "question: Please confirm audio(L/R) playing normal or not(Y/N)",
            "info: Note: Audio(SPDIF) test will begin, please watch carefully",
            "question: Please confirm audio(SPDIF) playing normal or not(Y/N)",
            "info: Note: Video(CVBS/S-Video) test will begin, please watch carefully",
            "question: Please confirm video(CVBS/S-Video) playing normal or not(Y/N)",
            "info: Note: Video(YPbPr/HDMI) test will begin, please watch carefully",
            "question: Please confirm video(YPbPr/HDMI) playing normal or not(Y/N)", "info: The test is completed"})));
    EXPECT_TRUE(view.events.contains(QStringLiteral("id 0010302110300020001A2B3C4D5E6F")));
    EXPECT_EQ(view.lastProgress, std::make_pair(11, 11));
    // logItems writes one character per selected item, 1 to 9 and then A and B for items 10 and
    // 11. logResults writes 1 for each item that passed.
    EXPECT_EQ(result.logItems(request({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).items), QByteArray("123456789AB"));
    EXPECT_EQ(result.logResults(request({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}).items), QByteArray("11111111111"));

    // The frames the box saw: the ID request in session 0x03, then everything in 0x66, the Nand
    // test with parameter 30, and a verdict frame (0x55, checksum recomputed) after each question.
    const auto frames = framesAfter(1 + 11 + 5);
    // One ID request, eleven item requests and five verdicts make 17 frames. Byte 46 of each frame
    // is checked against the recomputed checksum.
    ASSERT_EQ(frames.size(), 1u + 11u + 5u);
    EXPECT_EQ(frames[0][2], kCodeStbId);
    EXPECT_EQ(frames[0][1], 0x03);
    int verdicts = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i][1], 0x66) << i;
        EXPECT_EQ(frames[i][46], frameChecksum(frames[i])) << i;
        if (frames[i][2] == 18) {
            EXPECT_EQ(frames[i][3], kNandParameter);
        }
        if (frames[i][3] == kStatusPassed) {
            ++verdicts;
            EXPECT_EQ(frames[i - 1][2], frames[i][2]) << "a verdict follows its request";
        }
    }
    EXPECT_EQ(verdicts, 5);
    // The service stores 3 for each run item and 1 for the unselected item 12. In the Check test
    // below, 3 is shown as a pass and 1 as no mark.
    EXPECT_EQ(service->config().stored, (std::array<int, 12> {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}));
}

// Item 1 passes without a question, because the single n would otherwise have failed it. Item 5
// asks and gets n, and the run stops before item 9. That gives logResults 1, 0, and 2 for the item
// that never ran.
TEST_F(BoardTestFixture, OperatorNoFailsTheItemAndEndsTheRun)
{
    startService();
    const auto result = run(request({1, 5, 9}), "n");
    EXPECT_EQ(result.end, BoardTestEnd::ItemFailed);
    EXPECT_EQ(result.results[0], kItemPassed);
    EXPECT_EQ(result.results[4], kItemFailed);
    EXPECT_EQ(result.logResults(request({1, 5, 9}).items), QByteArray("102"));
    EXPECT_EQ(reporter.messages().last(), QStringLiteral("error: Test failed, Test ended!"));
    const auto frames = framesAfter(4); // STB ID, item 1, item 5, the verdict
    EXPECT_EQ(frames.back()[3], kStatusFailed) << "the verdict No reaches the box";
    // The stored value for item 5 becomes 0, which Check shows as a fail.
    EXPECT_EQ(service->config().stored[4], 0);
    EXPECT_TRUE(view.events.contains(QStringLiteral("item 5 fail")));
    EXPECT_FALSE(view.events.contains(QStringLiteral("item 9 fail")));
}

TEST_F(BoardTestFixture, WrongCommandOnAnyItemFailsIt)
{
    for (int item : {1, 3, 4, 9, 11, 12}) {
        stbsim::SimBoardTest cfg;
        // kItemCodes is indexed from 0 by item number minus 1. The service's script is keyed by
        // command code, so only the chosen item's code answers Wrong.
        cfg.items[kItemCodes[size_t(item - 1)]] = {R::Wrong};
        startService(cfg);
        reporter.clear();
        const auto result = run(request({item}), "yyy");
        EXPECT_EQ(result.end, BoardTestEnd::ItemFailed) << item;
        // The Wrong reply fails the item before any question, although answers were supplied.
        EXPECT_EQ(questionsAsked, 0) << item;
        EXPECT_TRUE(reporter.messages().contains(QStringLiteral("error: Test cmd is wrong"))) << item;
        EXPECT_EQ(result.results[size_t(item - 1)], kItemFailed) << item;
    }
}

TEST_F(BoardTestFixture, LedDeviceFailureAsksNothing)
{
    stbsim::SimBoardTest cfg;
    // The script is keyed by command code, and failing code 8 is what fails item 3 here; the
    // device failure ends the run without asking the operator.
    cfg.items[8] = {R::Fail};
    startService(cfg);
    const auto result = run(request({3}), "y");
    EXPECT_EQ(result.end, BoardTestEnd::ItemFailed);
    EXPECT_EQ(questionsAsked, 0);
    EXPECT_EQ(messagesWith(reporter, "error:"),
        (bwtest::lines({"error: Opening Led device failed!", "error: Test failed, Test ended!"})));
}

TEST_F(BoardTestFixture, KeyByKeyPanelTest)
{
    struct Case {
        const char* name;
        std::vector<R> script;
        int keys;
        BoardTestEnd end;
        std::vector<int> keyResults;
    };
    // result.keys has one entry per key. After an early Fail, every key from that one on is 0. A
    // Wrong reply sets every key to 0, the first included. A Drop after one Pass keeps key 1 and
    // ends Disconnected.
    const Case cases[] = {
        {"seven keys all pass", std::vector<R>(7, R::Pass), 7, BoardTestEnd::Completed, {1, 1, 1, 1, 1, 1, 1}},
        {"eight keys all pass", std::vector<R>(8, R::Pass), 8, BoardTestEnd::Completed, {1, 1, 1, 1, 1, 1, 1, 1}},
        {"early end fails the rest", {R::Pass, R::Pass, R::Fail}, 7, BoardTestEnd::ItemFailed, {1, 1, 0, 0, 0, 0, 0}},
        {"wrong command", {R::Wrong, R::Pass}, 8, BoardTestEnd::ItemFailed, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"link drops mid-sequence", {R::Pass, R::Drop}, 8, BoardTestEnd::Disconnected, {1, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        stbsim::SimBoardTest cfg;
        cfg.items[kCodePanelKeys] = c.script;
        startService(cfg);
        view.events.clear();
        // Item 4 is the panel test. panelKeys tells the run how many keys to step through.
        auto r = request({4, 9});
        r.keyByKey = true;
        r.panelKeys = c.keys;
        const auto result = run(r);
        EXPECT_EQ(result.end, c.end) << c.name;
        EXPECT_EQ(result.keys, c.keyResults) << c.name;
        // Every key gets one view line even when the run ends early, so the count always equals
        // c.keys.
        EXPECT_EQ(view.events.filter(QStringLiteral("key ")).size(), qsizetype(c.keys)) << c.name;
    }
}

// With zero keys the panel item is marked not available and fails at once. The panel request is
// never sent, so the frames can be read without waiting.
TEST_F(BoardTestFixture, KeyByKeyOnATypeWithoutKeysEndsAtOnce)
{
    startService();
    auto r = request({4});
    r.keyByKey = true;
    r.panelKeys = 0;
    const auto result = run(r);
    EXPECT_EQ(result.results[3], kItemNotAvailable);
    EXPECT_EQ(result.end, BoardTestEnd::ItemFailed);
    const auto frames = service->framesReceived();
    ASSERT_EQ(frames.size(), 1u) << "only the STB ID was asked";
}

TEST_F(BoardTestFixture, FaultsEndTheRunWithTheirMessage)
{
    struct Case {
        const char* name;
        stbsim::SimBoardTest cfg;
        BoardTestEnd end;
        const char* message;
    };
    // Command code 21 misbehaves in the first three configs. dropAfterFrames closes the link after
    // that many frames.
    stbsim::SimBoardTest bad, drop, silent, dropAfter, never, noId;
    bad.items[21] = {R::BadChecksum};
    drop.items[21] = {R::Drop};
    silent.items[21] = {R::Silent};
    dropAfter.dropAfterFrames = 3; // the ID, item 1, then the link goes
    never.startReply = stbsim::StartReply::Never;
    // The ID request is answered Pass, but the link drops after that first frame, and the run
    // reports that it got no STB ID.
    noId.items[kCodeStbId] = {R::Pass};
    noId.dropAfterFrames = 1;
    const Case cases[] = {
        {"bad checksum", bad, BoardTestEnd::ItemFailed, "error: The STB's test reply is damaged (checksum)"},
        {"dropped link", drop, BoardTestEnd::Disconnected, "error: Test disconnected, Test ended!"},
        {"no reply in time", silent, BoardTestEnd::Disconnected, "error: Test disconnected, Test ended!"},
        {"dropped after frames", dropAfter, BoardTestEnd::Disconnected, "error: Test disconnected, Test ended!"},
        {"start never answered", never, BoardTestEnd::StartFailed,
            "error: Starting test failed, Please confirm the existence of stbip!"},
        {"no STB ID", noId, BoardTestEnd::NoStbId, "error: Geting STB ID failed!"},
    };
    for (const Case& c : cases) {
        startService(c.cfg);
        reporter.clear();
        const auto t0 = std::chrono::steady_clock::now();
        const auto result = run(request({1, 2, 9}));
        // Bounds each fault case at three seconds, so a fault that waited longer than the fast
        // timings would show up here.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3)) << c.name;
        EXPECT_EQ(result.end, c.end) << c.name;
        EXPECT_TRUE(reporter.messages().contains(QLatin1String(c.message)))
            << c.name << ": " << reporter.messages().join(QLatin1String(" | ")).toStdString();
        // The run must close the shared link on every fault, or the next case would start on an
        // open link.
        EXPECT_FALSE(link.isOpen()) << c.name;
    }
}

// An unanswered start makes the run pause through the fake clock for 500, 1000 and so on up to
// 4500 ms, nine pauses in all. It never opens a TCP connection.
TEST_F(BoardTestFixture, StartNeverAnsweredWaitsUpTo4500ThroughTheClock)
{
    stbsim::SimBoardTest cfg;
    cfg.startReply = stbsim::StartReply::Never;
    startService(cfg);
    const auto result = run(request({1}));
    EXPECT_EQ(result.end, BoardTestEnd::StartFailed);
    std::vector<std::chrono::milliseconds> want;
    for (int d = 500; d <= 4500; d += 500)
        want.push_back(std::chrono::milliseconds(d));
    EXPECT_EQ(clock.pauses(), want);
    EXPECT_EQ(service->connectionsAccepted(), 0);
}

// Stored 3 is shown as a pass and 0 as a fail; 1 and 2 make no view event at all. In "mixed" that
// yields marks for items 1, 2, 5, 6, 9 and 12 only.
TEST_F(BoardTestFixture, CheckShowsOnlyPassedAndFailed)
{
    struct Case {
        const char* name;
        std::array<int, 12> stored;
        QStringList marks;
    };
    const Case cases[] = {
        {"only not tested", {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, QStringList()},
        {"mixed", {3, 0, 1, 2, 3, 3, 1, 1, 0, 1, 1, 3},
            bwtest::lines({"item 1 pass", "item 2 fail", "item 5 pass", "item 6 pass", "item 9 fail", "item 12 pass"})},
    };
    for (const Case& c : cases) {
        stbsim::SimBoardTest cfg;
        cfg.stored = c.stored;
        startService(cfg);
        view.events.clear();
        std::array<int, 12> got {};
        // The last argument receives the twelve stored values as read back. request({}) selects no
        // item, and Check still succeeds.
        ASSERT_TRUE(CheckStoredResults(link, request({}), reporter, view, &got)) << c.name;
        EXPECT_EQ(got, c.stored) << c.name;
        EXPECT_EQ(view.events, c.marks) << c.name;
    }
}

TEST_F(BoardTestFixture, CheckWithoutTheServiceFails)
{
    startService();
    auto r = request({});
    // The request is built before stop() because request() reads the service's ports. The address
    // stays valid but gets no answer.
    service->stop();
    EXPECT_FALSE(CheckStoredResults(link, r, reporter, view));
    EXPECT_EQ(reporter.messages(), bwtest::lines({"error: Check failed!"}));
}

// toTestId gives 20 bytes, and passing them through fromTestId gives back the same bytes. An empty
// ID parses to a config with no step, and a 3-byte ID to one with no item.
TEST(FunctionConfig, TestIdBytesRoundTrip)
{
    FunctionConfig c;
    c.config = c.stbTest = c.switchWifi = true;
    c.openWifi = false;
    c.items[3] = c.items[8] = true;
    c.keyByKey = true;
    const QByteArray id = c.toTestId();
    ASSERT_EQ(id.size(), 20);
    EXPECT_EQ(id, QByteArray::fromHex("0100010000010000000100000000010000000000").left(18) + QByteArray::fromHex("0100"));
    const FunctionConfig back = FunctionConfig::fromTestId(id);
    EXPECT_EQ(back.toTestId(), id);
    EXPECT_FALSE(FunctionConfig::fromTestId(QByteArray()).anyStep());
    EXPECT_FALSE(FunctionConfig::fromTestId(QByteArray(3, '\1')).anyItem());
}

// checkFunctionConfig returns a message for a refused combination, and source holds its English
// text. An accepted config gives a value that tests false.
TEST(FunctionConfig, DialogRefusals)
{
    FunctionConfig wifiBoth;
    wifiBoth.switchWifi = true;
    wifiBoth.items[11] = true;
    FunctionConfig newWithoutKeys;
    newWithoutKeys.keyByKey = true;
    FunctionConfig fine = newWithoutKeys;
    fine.items[3] = true;
    ASSERT_TRUE(checkFunctionConfig(wifiBoth));
    EXPECT_STREQ(checkFunctionConfig(wifiBoth)->source, "Can't all chose WiFi radio button and WiFi function test check box");
    ASSERT_TRUE(checkFunctionConfig(newWithoutKeys));
    EXPECT_STREQ(checkFunctionConfig(newWithoutKeys)->source, "When selected \"new\" checkbox, must checke key test!");
    EXPECT_FALSE(checkFunctionConfig(fine));
}

// Fails if any text in kAll has no Chinese in the BoardTest context; the list of such texts must
// be empty.
TEST(BoardTestTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(bwtest::untranslated("BoardTest", bw::production::boardtexts::kAll), QStringList());
}
