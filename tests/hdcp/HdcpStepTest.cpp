// The HDCP step against the simulated STB, with the key table on each engine.
#include "HdcpTestSupport.h"

#include "common/SimFixture.h"
#include "hdcp/HdcpStep.h"
#include "hdcp/HdcpTexts.h"
#include "link/CommandCatalogue.h"

namespace bwtest {
namespace {

using namespace bw::hdcp;
namespace cmd = bw::link::cmd;

const QString kMac = QStringLiteral("00:1A:2B:3C:4D:5E");

class HdcpStepTest : public SimFixture, public ::testing::WithParamInterface<Engine>, protected KeyTableOnEngine {
protected:
    void SetUp() override { setUpTable(GetParam()); }

    // Starts the STB with `edit` applied, connects, and puts `keys` into the table.
    void prepare(const std::function<void(stbsim::SimProfile&)>& edit, const QList<QByteArray>& keys)
    {
        stbsim::SimProfile profile;
        edit(profile);
        startSim(profile);
        ctx.defaultWait = std::chrono::milliseconds(300);
        connect();
        for (const QByteArray& k : keys)
            addRow(k, QVariant());
    }

    std::vector<uint16_t> codesReceived() const
    {
        std::vector<uint16_t> codes;
        for (const auto& e : received())
            codes.push_back(e.code);
        return codes;
    }

    bw::RecordingSink sink;
};

// Key records are binary: this one has a zero byte early, at 10.
const QByteArray kKey = makeKey(42, 10);
const QByteArray kOtherKey = makeKey(43);

// What the table says after the step: the box keeps the key, it went back to the pool, or the
// box may hold it and it is held in doubt.
enum class After { Kept, Released, Uncertain };

TEST_P(HdcpStepTest, KeyIsKeptReleasedOrHeldInDoubtByWhereTheWriteFailed)
{
    struct Case {
        const char* what;
        std::function<void(stbsim::SimProfile&)> stb;
        bool linkClosedFirst;
        int result;
        std::vector<const char*> messages;
        After after;
        std::vector<uint16_t> commands;
    };
    const std::vector<uint16_t> both {cmd::WriteHdcpKey, cmd::ReadHdcpKey};
    const std::vector<uint16_t> writeOnly {cmd::WriteHdcpKey};
    const auto none = [](auto&) {};
    const Case cases[] = {
        {"accepted (0)", none, false, 1, {}, After::Kept, both},
        {"other result values go on to the read-back, which finds no key (2)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 2; },
            false, 0, {texts::kLengthWrong, texts::kHeldForReview}, After::Uncertain, both},
        {"write refused (1)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 1; }, false, 0,
            {texts::kWriteRefused, texts::kHeldForReview}, After::Uncertain, writeOnly},
        {"HDCP not supported (3)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 3; }, false, 0,
            {texts::kUnsupported, texts::kHeldForReview}, After::Uncertain, writeOnly},
        {"read-back differs before the first zero byte", [](auto& p) { p.hdcpCorruptByte = 5; }, false, 0,
            {texts::kVerifyFailed, texts::kHeldForReview}, After::Uncertain, both},
        {"read-back differs only after the first zero byte", [](auto& p) { p.hdcpCorruptByte = 150; }, false, 0,
            {texts::kVerifyFailed, texts::kHeldForReview}, After::Uncertain, both},
        {"read-back differs in its last byte", [](auto& p) { p.hdcpCorruptByte = 307; }, false, 0,
            {texts::kVerifyFailed, texts::kHeldForReview}, After::Uncertain, both},
        {"link dropped right after the key was sent", [](auto& p) { p.faults.closeAfterCommands = 1; }, false, 0,
            {texts::kRecvFailed, texts::kHeldForReview}, After::Uncertain, writeOnly},
        {"wrong answer code to the write", [](auto& p) { p.faults.wrongCode[cmd::WriteHdcpKey] = 8199; }, false, 0,
            {texts::kRecvFailed, texts::kHeldForReview}, After::Uncertain, writeOnly},
        {"no answer to the read", [](auto& p) { p.faults.silent.push_back(cmd::ReadHdcpKey); }, false, 0,
            {texts::kRecvFailed, texts::kHeldForReview}, After::Uncertain, both},
        {"read-back cut short", [](auto& p) { p.faults.truncateBody[cmd::ReadHdcpKey] = 100; }, false, 0,
            {texts::kReadFailed, texts::kHeldForReview}, After::Uncertain, both},
        {"link gone before the key was sent", none, true, 0, {texts::kSendWriteFailed}, After::Released, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        sink.messages.clear();
        QSqlQuery(store->database()).exec(QStringLiteral("DELETE FROM KeyTable"));
        link = std::make_unique<bw::link::StbLink>(ctx);
        prepare(c.stb, {kKey, kOtherKey});
        if (c.linkClosedFirst)
            link->Close();

        EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), c.result);
        // By text: the same text may sit at different addresses in different object files.
        std::vector<std::string> shown, expected;
        for (const bw::Message& m : sink.messages)
            shown.push_back(m.source);
        for (const char* text : c.messages)
            expected.push_back(text);
        EXPECT_EQ(shown, expected);
        if (c.after == After::Uncertain) {
            EXPECT_EQ(sink.messages.last().args, QStringList {kMac});
        }
        EXPECT_EQ(codesReceived(), c.commands);
        if (!c.commands.empty()) {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(received().front().body.data()), 308), kKey);
        }

        const auto holder = holderOf(kKey);
        switch (c.after) {
        case After::Kept: EXPECT_EQ(holder, std::make_pair(kMac, QStringLiteral("2026-12-12 09:30:15"))); break;
        case After::Released: EXPECT_EQ(holder, std::make_pair(QString(), QStringLiteral("2000-01-01 00:00:00"))); break;
        case After::Uncertain:
            EXPECT_EQ(holder, std::make_pair(QStringLiteral("UNCERTAIN:") + kMac, QStringLiteral("2026-12-12 09:30:15")));
            break;
        }
        // The next box gets the key back only when this box cannot hold it.
        const Reservation next = store->reserve(QStringLiteral("00:1A:2B:3C:4D:99"));
        ASSERT_EQ(next.status, ReserveStatus::Reserved);
        EXPECT_EQ(next.key, c.after == After::Released ? kKey : kOtherKey);

        if (!expected.empty()
            && expected.front() == texts::kLengthWrong) { // the empty answer's body was taken: the next exchange is in step
            ASSERT_TRUE(link->isOpen());
            ASSERT_EQ(link->SendCommand(cmd::ReadHdcpKey, 0, nullptr), 0);
            const auto* h = link->ReceiveHeader();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->code, cmd::ReadHdcpKey + 1);
        }
    }
}

TEST_P(HdcpStepTest, BoxWhoseKeyIsInDoubtGetsNoOtherUntilReleased)
{
    prepare([](auto& p) { p.hdcpCorruptByte = 200; }, {kKey, kOtherKey});
    ASSERT_EQ(runHdcpStep(*link, *store, true, kMac, sink), 0);
    const size_t commands = received().size();

    // The same box again: refused without a word to the STB, and told why.
    sink.messages.clear();
    EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), 0);
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_STREQ(sink.messages[0].source, texts::kAlreadyHeld);
    EXPECT_STREQ(sink.messages[1].source, texts::kHeldForReview);
    EXPECT_EQ(received().size(), commands);
    EXPECT_EQ(holderOf(kOtherKey).first, QString());

    // A person checked the box: released, the key goes back to the pool and the box can retry.
    EXPECT_EQ(store->release(kMac), 1);
    EXPECT_EQ(holderOf(kKey), std::make_pair(QString(), QStringLiteral("2000-01-01 00:00:00")));
    sim->editProfile([](auto& p) { p.hdcpCorruptByte.reset(); });
    sink.messages.clear();
    EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), 1);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(holderOf(kKey).first, kMac);
}

TEST_P(HdcpStepTest, NoKeyForTheBoxSendsNothing)
{
    prepare([](auto&) {}, {});
    EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), 0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_STREQ(sink.messages.first().source, texts::kNoFreeKey);

    addRow(makeKey(7), kMac); // this box already holds a key
    addRow(makeKey(8), QVariant());
    sink.messages.clear();
    EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), 0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_STREQ(sink.messages.first().source, texts::kAlreadyHeld);
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(holderOf(makeKey(8)).first, QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, HdcpStepTest, ::testing::ValuesIn(enginesUnderTest()), engineName);

} // namespace
} // namespace bwtest
