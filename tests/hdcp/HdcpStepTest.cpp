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

// A key whose first zero byte is at 100: what follows it is not compared.
const QByteArray kKey = makeKey(42, 100);

TEST_P(HdcpStepTest, WriteVerifyAndReleaseFollowTheStbsAnswers)
{
    struct Case {
        const char* what;
        std::function<void(stbsim::SimProfile&)> stb;
        int result;
        const char* message; // nullptr: none
        bool keyKept;
        std::vector<uint16_t> commands;
    };
    const std::vector<uint16_t> both {cmd::WriteHdcpKey, cmd::ReadHdcpKey};
    const std::vector<uint16_t> writeOnly {cmd::WriteHdcpKey};
    const Case cases[] = {
        {"accepted (0)", [](auto&) {}, 1, nullptr, true, both},
        {"other result values go on to the read-back, which finds no key (2)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 2; },
            0, texts::kLengthWrong, false, both},
        {"write refused (1)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 1; }, 0, texts::kWriteRefused, false, writeOnly},
        {"HDCP not supported (3)", [](auto& p) { p.results[cmd::WriteHdcpKey] = 3; }, 0, texts::kUnsupported, false, writeOnly},
        {"read-back differs before the first zero byte", [](auto& p) { p.hdcpCorruptByte = 10; }, 0, texts::kVerifyFailed, false,
            both},
        {"read-back differs only after the first zero byte", [](auto& p) { p.hdcpCorruptByte = 150; }, 1, nullptr, true, both},
        {"wrong answer code to the write", [](auto& p) { p.faults.wrongCode[cmd::WriteHdcpKey] = 8199; }, 0, texts::kRecvFailed,
            false, writeOnly},
        {"no answer to the read", [](auto& p) { p.faults.silent.push_back(cmd::ReadHdcpKey); }, 0, texts::kRecvFailed, false,
            both},
        {"read-back cut short", [](auto& p) { p.faults.truncateBody[cmd::ReadHdcpKey] = 100; }, 0, texts::kReadFailed, false,
            both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        sink.messages.clear();
        QSqlQuery(store->database()).exec(QStringLiteral("DELETE FROM KeyTable"));
        link = std::make_unique<bw::link::StbLink>(ctx);
        prepare(c.stb, {kKey});

        EXPECT_EQ(runHdcpStep(*link, *store, true, kMac, sink), c.result);
        if (c.message) {
            ASSERT_EQ(sink.messages.size(), 1);
            EXPECT_STREQ(sink.messages.first().source, c.message);
        } else {
            EXPECT_TRUE(sink.messages.isEmpty());
        }
        EXPECT_EQ(codesReceived(), c.commands);
        ASSERT_FALSE(received().empty());
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(received().front().body.data()), 308), kKey);
        const auto holder = holderOf(kKey);
        EXPECT_EQ(holder.first, c.keyKept ? kMac : QString());
        EXPECT_EQ(holder.second, c.keyKept ? QStringLiteral("2026-12-12 09:30:15") : QStringLiteral("2000-01-01 00:00:00"));
        if (c.message == texts::kLengthWrong) { // the empty answer's body was taken: the next exchange is in step
            ASSERT_TRUE(link->isOpen());
            ASSERT_EQ(link->SendCommand(cmd::ReadHdcpKey, 0, nullptr), 0);
            const auto* h = link->ReceiveHeader();
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->code, cmd::ReadHdcpKey + 1);
        }
    }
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
