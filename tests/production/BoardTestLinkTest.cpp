// The board-test link against the simulated box's board-test service on loopback.
#include "production/BoardTestLink.h"
#include "BoardTestService.h"

#include <gtest/gtest.h>

using namespace bw::production;
using namespace std::chrono_literals;

namespace {

// Each start() builds a fresh board-test service on ephemeral TCP and UDP ports. The link is
// created once with short timings and reused across loop passes. The clock records the pauses the
// link asks for, so tests check waits without sleeping them.
class BoardTestLinkTest : public ::testing::Test {
protected:
    void start(stbsim::SimBoardTest config = {})
    {
        service = std::make_unique<stbsim::BoardTestService>(std::move(config));
        std::string error;
        ASSERT_TRUE(service->start("127.0.0.1:0", "127.0.0.1:0", error)) << error;
    }
    static TestLinkTimings fast()
    {
        TestLinkTimings t;
        t.startListen = 20ms;
        // One chained assignment sets the reply, key and disk waits to 1 s each.
        t.replyWait = t.keyWait = t.diskWait = 1s;
        return t;
    }
    void connect() { ASSERT_EQ(link.Connect("127.0.0.1", service->tcpPort()), 0); }
    std::unique_ptr<stbsim::BoardTestService> service;
    BoardTestLink link {fast()};
    bw::FastClock clock;
};

} // namespace

// The service answers only the third start datagram, so exactly three are sent. The pauses grow by
// 500 ms each: 500, 1000, 1500.
TEST_F(BoardTestLinkTest, StartWaitsGrowAndStopAtTheFirstReply)
{
    stbsim::SimBoardTest cfg;
    cfg.startAfter = 3;
    start(cfg);
    ASSERT_TRUE(link.Start("127.0.0.1", service->udpPort(), clock));
    EXPECT_EQ(link.startDatagramsSent(), 3);
    EXPECT_EQ(clock.pauses(), (std::vector<std::chrono::milliseconds> {500ms, 1000ms, 1500ms}));
}

// With no usable reply, the link sends nine datagrams and the last pause is 4500 ms. The service
// counts nine, so each one reached it. The link is reused across cases, so the sent count starts
// over with each Start, and each case gets a fresh clock so its pauses stand alone.
TEST_F(BoardTestLinkTest, StartRefusedAfterTheLastWait)
{
    struct Case {
        const char* name;
        stbsim::StartReply reply;
    };
    for (const Case& c : {Case {"never answered", stbsim::StartReply::Never}, Case {"wrong code", stbsim::StartReply::WrongCode},
             Case {"from another address", stbsim::StartReply::OtherAddress}}) {
        stbsim::SimBoardTest cfg;
        cfg.startReply = c.reply;
        start(cfg);
        bw::FastClock fresh;
        EXPECT_FALSE(link.Start("127.0.0.1", service->udpPort(), fresh)) << c.name;
        EXPECT_EQ(link.startDatagramsSent(), 9) << c.name;
        ASSERT_FALSE(fresh.pauses().empty());
        EXPECT_EQ(fresh.pauses().back(), 4500ms) << c.name;
        EXPECT_EQ(service->startDatagrams(), 9) << c.name;
    }
}

TEST_F(BoardTestLinkTest, StbIdSetsTheSessionByteOfLaterFrames)
{
    stbsim::SimBoardTest cfg;
    cfg.stbId = "0010302110300020001A2B3C4D5E6F";
    cfg.session = 0x42;
    start(cfg);
    connect();
    // why is filled in by ReadStbId; the test only checks that an ID came back and matches.
    ReplyResult why {};
    const auto id = link.ReadStbId(&why);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->id, cfg.stbId);
    EXPECT_EQ(link.session(), 0x42);
    TestFrame reply {};
    ASSERT_EQ(link.Exchange(link.request(10), reply, 1s), ReplyResult::Ok);
    EXPECT_EQ(reply[3], kStatusPassed);
    const auto frames = service->framesReceived();
    ASSERT_EQ(frames.size(), 2u);
    // Byte 1 of each frame is the session: 0x03 on the ID request, then the 0x42 the service
    // handed out with the ID.
    EXPECT_EQ(frames[0][1], 0x03);
    EXPECT_EQ(frames[1][1], 0x42);
}

TEST_F(BoardTestLinkTest, FaultyRepliesAreTold)
{
    stbsim::SimBoardTest cfg;
    cfg.items[10] = {stbsim::BoardReply::BadChecksum};
    cfg.items[21] = {stbsim::BoardReply::Silent};
    cfg.items[8] = {stbsim::BoardReply::Drop};
    start(cfg);
    connect();
    TestFrame reply {};
    // A reply with a bad checksum is reported as BadReply, and lastFault tells why.
    EXPECT_EQ(link.Exchange(link.request(10), reply, 1s), ReplyResult::BadReply);
    EXPECT_EQ(link.lastFault(), FrameFault::Checksum);
    const auto t0 = std::chrono::steady_clock::now();
    // A silent item with a 200 ms wait counts as a lost link and returns quickly. The link then
    // has to connect again before the next exchange.
    EXPECT_EQ(link.Exchange(link.request(21), reply, 200ms), ReplyResult::LinkLost);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    connect();
    EXPECT_EQ(link.Exchange(link.request(8), reply, 1s), ReplyResult::LinkLost);
    // A reply the service drops also loses the link, and the link is closed afterwards.
    EXPECT_FALSE(link.isOpen());
}

TEST_F(BoardTestLinkTest, WrongSessionByteIsAnsweredWithWrongCommand)
{
    start();
    connect();
    TestFrame reply {};
    // Before the STB ID the session byte is 0x03; a frame with another one is refused.
    ASSERT_EQ(link.Exchange(buildRequest(0x44, 10), reply, 1s), ReplyResult::Ok);
    EXPECT_EQ(reply[3], kStatusWrongCommand);
}

TEST_F(BoardTestLinkTest, KeyByKeyReplies)
{
    using R = stbsim::BoardReply;
    struct Case {
        const char* name;
        std::vector<R> script;
        int keys;
        int passed;
        bool wrong;
    };
    // passedKeys counts replies until the first Fail or Wrong; either one ends the run early with
    // result Ok. Only Wrong sets wrongCommand. Runs of both seven and eight keys are read in full.
    const Case cases[] = {
        {"seven keys all pass", std::vector<R>(7, R::Pass), 7, 7, false},
        {"eight keys all pass", std::vector<R>(8, R::Pass), 8, 8, false},
        {"early end", {R::Pass, R::Pass, R::Fail}, 7, 2, false},
        {"wrong command", {R::Pass, R::Wrong}, 8, 1, true},
    };
    for (const Case& c : cases) {
        stbsim::SimBoardTest cfg;
        cfg.items[kCodePanelKeys] = c.script;
        start(cfg);
        connect();
        ASSERT_TRUE(link.Send(link.request(kCodePanelKeys)));
        const KeyRun run = link.ReadKeys(c.keys);
        EXPECT_EQ(run.result, ReplyResult::Ok) << c.name;
        EXPECT_EQ(run.passedKeys, c.passed) << c.name;
        EXPECT_EQ(run.wrongCommand, c.wrong) << c.name;
    }
}

TEST_F(BoardTestLinkTest, StoredResultsFollowRepliesAndVerdicts)
{
    stbsim::SimBoardTest cfg;
    cfg.items[19] = {stbsim::BoardReply::Fail};
    start(cfg);
    connect();
    TestFrame reply {};
    ASSERT_EQ(link.Exchange(link.request(10), reply, 1s), ReplyResult::Ok); // item 1 passes
    ASSERT_EQ(link.Exchange(link.request(19), reply, 1s), ReplyResult::Ok); // item 11 fails
    // The LED request is kept so the operator verdict can be built from that exact frame.
    const TestFrame led = link.request(8);
    ASSERT_EQ(link.Exchange(led, reply, 1s), ReplyResult::Ok);
    ASSERT_TRUE(link.Send(verdictFrame(led, false))); // the operator saw no LED: no reply comes
    const auto stored = link.ReadStoredResults();
    ASSERT_TRUE(stored);
    // Going by the item comments, codes 10 and 19 land at indexes 0 and 10 and hold 3 and 0. Index
    // 2 reads 0 after the false LED verdict, and index 1, never exchanged, holds 1.
    EXPECT_EQ((*stored)[0], 3);
    EXPECT_EQ((*stored)[2], 0);
    EXPECT_EQ((*stored)[10], 0);
    EXPECT_EQ((*stored)[1], 1);
}
