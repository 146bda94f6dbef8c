// The link against the simulated STB over loopback: plain and both key versions, the byte
// order of record bodies, and every way an STB can answer badly.
#include "common/SimFixture.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"

#include <QByteArray>

using namespace bw::link;
using namespace std::chrono_literals;
using stbsim::EnvelopeFault;
using stbsim::SimProfile;

namespace {

// Fixture over the simulated STB. start() sets the password answer in the profile before startSim,
// so the simulator is launched already configured. queryType() folds every failure into a short
// label ("send failed", "no header", "code N", "no body"), so a single EXPECT_EQ against the
// expected text reports both a broken exchange and wrong text.
class LinkSim : public bwtest::SimFixture {
protected:
    // Logs in with the given password answer; returns whether the link ended up enciphered.
    bool start(uint32_t answer, SimProfile profile = {})
    {
        profile.passwordAnswer = answer;
        startSim(profile);
        connect();
        // login() hands back the answer code the simulator sent, so this checks that the profile
        // took effect before the cipher state is read.
        EXPECT_EQ(login(), answer);
        return link->isEncrypted();
    }
    QByteArray queryType()
    {
        if (link->SendCommand(cmd::QueryStbType, 0, nullptr) != 0)
            return "send failed";
        const CommandHeader* h = link->ReceiveHeader();
        if (!h)
            return "no header";
        // Any other response code comes back as text such as "code 4000", which shows up directly
        // in the failed comparison.
        if (h->code != 2048)
            return "code " + QByteArray::number(h->code);
        // A zero length in the header still has a body of kEmptyAnswerBody bytes behind it, and it
        // must be read so the stream stays aligned. With a nonzero length, the caller's comparison
        // only passes if the length matches the type text exactly, because QByteArray compares any
        // trailing zero bytes too.
        QByteArray text(qsizetype(h->length ? h->length : kEmptyAnswerBody), 0);
        if (link->Receive(text.data(), size_t(text.size())) != 0)
            return "no body";
        return text;
    }
};

} // namespace

// Each answer code logs in on a fresh simulator. Exactly two commands must reach it: the password,
// which is always plain, and the type query, which is enciphered only when the answer switched the
// link over.
TEST_F(LinkSim, TypeQueryOnEachKindOfLink)
{
    const struct {
        uint32_t answer;
        bool enciphered;
    } cases[] = {{0, false}, {5, false}, {2, true}, {3, true}};
    for (auto c : cases) {
        SCOPED_TRACE(c.answer);
        SimProfile p;
        p.typeText = "MODEL-X V9.9";
        EXPECT_EQ(start(c.answer, p), c.enciphered);
        EXPECT_EQ(queryType(), "MODEL-X V9.9");
        const auto in = received();
        ASSERT_EQ(in.size(), 2u);
        EXPECT_EQ(in[0].code, cmd::SystemPassword);
        // Only the first six bytes of the password body are compared. They hold the digits login()
        // sends when called without an argument.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(in[0].body.data()), 6), "123456");
        EXPECT_FALSE(in[0].enciphered);
        EXPECT_EQ(in[1].code, cmd::QueryStbType);
        EXPECT_EQ(in[1].enciphered, c.enciphered);
        // Closing and stopping at the end of each pass lets the next case start its own simulator
        // and connection.
        link->Close();
        sim->stop();
    }
}

// Answer 1 rejects the password but keeps the connection, so the link stays plain and a second
// login on the same socket succeeds.
TEST_F(LinkSim, WrongPasswordIsAnsweredWithOne)
{
    startSim();
    connect();
    EXPECT_EQ(login("999999"), 1u);
    EXPECT_FALSE(link->isEncrypted());
    EXPECT_EQ(login("123456"), 0u); // the same connection takes the next try
}

// Even when the type text is empty, the header length is 0 and kEmptyAnswerBody bytes still
// follow. Receive must drain them without error.
TEST_F(LinkSim, EmptyTypeAnswerHasTwentyBytes)
{
    SimProfile p;
    p.typeText.clear();
    start(2, p);
    ASSERT_EQ(link->SendCommand(cmd::QueryStbType, 0, nullptr), 0);
    const CommandHeader* h = link->ReceiveHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->length, 0u);
    char body[kEmptyAnswerBody];
    EXPECT_EQ(link->Receive(body, sizeof body), 0);
}

TEST_F(LinkSim, BodiesGoOutInWireOrderFromAPrivateCopy)
{
    // Runs once on a plain link (0) and once on an enciphered one (2), so the clamping and byte
    // swap happen before the cipher either way.
    for (uint32_t answer : {0u, 2u}) {
        SCOPED_TRACE(answer);
        start(answer);
        // VLAN identifiers above 4095 go out as 0; the caller keeps its value.
        std::array<uint8_t, 64> vlan{};
        // Traced through the clamp: 5000→0, 100→100, 4095→4095, 4096→0, 1→1, 0→0, 65535→0. This is
        // the expected array compared further down.
        const uint16_t ids[7] = {5000, 100, 4095, 4096, 1, 0, 65535};
        for (int i = 0; i < 7; ++i)
            bw::storeHost<uint16_t>(vlan.data() + i * 2, ids[i]);
        ASSERT_EQ(link->SendCommand(cmd::WriteVlan, 64, vlan.data()), 0);
        const CommandHeader* h = link->ReceiveHeader();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->code, 8203);
        // The caller's buffer still holds 5000 in host order after the send, so the clamp and the
        // swap were applied to a copy.
        EXPECT_EQ(bw::loadHost<uint16_t>(vlan.data()), 5000);

        // Videophone picture settings outside 0..15 go out as 1, 10, 5, 2.
        std::array<uint8_t, 256> phone{};
        // Each of the four slots has its own fallback. -1 in slot 0 becomes 1, 3 in slot 1 is in
        // range and stays 3, 16 in slot 2 becomes 5, and 99 in slot 3 becomes 2.
        const int32_t picture[4] = {-1, 3, 16, 99};
        for (int i = 0; i < 4; ++i)
            bw::storeHost<int32_t>(phone.data() + i * 4, picture[i]);
        // Offsets 48 and 76 lie outside the four clamped slots, so they are only swapped.
        // 0x01020304 looks different under any wrong byte order.
        bw::storeHost<int32_t>(phone.data() + 48, 0x01020304);
        bw::storeHost<int32_t>(phone.data() + 76, 7);
        ASSERT_EQ(link->SendCommand(cmd::WriteVideoPhone, 256, phone.data()), 0);
        ASSERT_NE(link->ReceiveHeader(), nullptr);
        // Slot 2 of the caller's record still reads 16, the value before clamping.
        EXPECT_EQ(bw::loadHost<int32_t>(phone.data() + 8), 16);

        const auto in = received();
        // The three records are the password at index 0, then the VLAN write, then the videophone
        // write.
        ASSERT_EQ(in.size(), 3u);
        const uint8_t* v = in[1].body.data();
        const uint16_t expected[7] = {0, 100, 4095, 0, 1, 0, 0};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(bw::loadBe16(v + i * 2), expected[i]) << i;
        const uint8_t* p = in[2].body.data();
        EXPECT_EQ(bw::loadBe32(p), 1u);
        EXPECT_EQ(bw::loadBe32(p + 4), 3u);
        EXPECT_EQ(bw::loadBe32(p + 8), 5u);
        EXPECT_EQ(bw::loadBe32(p + 12), 2u);
        EXPECT_EQ(bw::loadBe32(p + 48), 0x01020304u);
        EXPECT_EQ(bw::loadBe32(p + 76), 7u);

        // The simulator keeps the record it accepted and answers its read with it.
        ASSERT_EQ(link->SendCommand(cmd::ReadVlan, 0, nullptr), 0);
        h = link->ReceiveHeader();
        ASSERT_NE(h, nullptr);
        // The read answer carries the full 64-byte record. The bytes handed back are checked with
        // loadBe16, so they arrive in wire order, with slot 1 holding 100.
        EXPECT_EQ(h->length, 64u);
        std::array<uint8_t, 64> back{};
        ASSERT_EQ(link->Receive(back.data(), back.size()), 0);
        EXPECT_EQ(bw::loadBe16(back.data() + 2), 100);
        link->Close();
        sim->stop();
    }
}

// Each of the ACS, IPv6 and SIP records has one host-order field at a known offset that must go
// out big-endian. After the password, their bodies are at indexes 1 to 3.
TEST_F(LinkSim, OtherConversionsSwapTheirFields)
{
    start(0);
    std::array<uint8_t, 1552> acs{};
    bw::storeHost<uint32_t>(acs.data() + 12, 0xA1B2C3D4);
    std::array<uint8_t, 660> ipv6{};
    bw::storeHost<uint16_t>(ipv6.data() + 146, 0x1234);
    std::array<uint8_t, 768> sip{};
    bw::storeHost<uint16_t>(sip.data() + 422, 5060);
    for (auto [code, data, size] : {std::tuple{cmd::WriteAcs, acs.data(), acs.size()},
                                    std::tuple{cmd::WriteIpv6, ipv6.data(), ipv6.size()},
                                    std::tuple{cmd::WriteSip, sip.data(), sip.size()}}) {
        // Each answer header is read before the next send, so the three commands stay one
        // transaction apiece.
        ASSERT_EQ(link->SendCommand(code, uint32_t(size), data), 0);
        ASSERT_NE(link->ReceiveHeader(), nullptr);
    }
    const auto in = received();
    EXPECT_EQ(bw::loadBe32(in[1].body.data() + 12), 0xA1B2C3D4u);
    EXPECT_EQ(bw::loadBe16(in[2].body.data() + 146), 0x1234);
    EXPECT_EQ(bw::loadBe16(in[3].body.data() + 422), 5060);
}

// Every fault is tried on a plain link and on both key versions. Each must fail the receive,
// either ReceiveHeader returning null or Receive returning -1 for a cut body. Each must also leave
// the transaction semaphore free and finish well under 3 s with a 500 ms wait.
TEST_F(LinkSim, BadAnswersFailCleanly)
{
    enum class Where { Header, Body };
    const struct {
        const char* what;
        std::function<void(SimProfile&)> fault;
        Where where;
    } cases[] = {
        {"closes before answering", [](SimProfile& p) { p.faults.closeAfterCommands = 2; }, Where::Header},
        {"answers too late", [](SimProfile& p) { p.faults.delayMs[cmd::QueryStbType] = 1500; }, Where::Header},
        {"never answers", [](SimProfile& p) { p.faults.silent.push_back(cmd::QueryStbType); }, Where::Header},
        {"cuts the body short", [](SimProfile& p) { p.faults.truncateBody[cmd::QueryStbType] = 3; }, Where::Body},
        {"envelope N of 0", [](SimProfile& p) { p.faults.envelope[cmd::QueryStbType] = EnvelopeFault::ZeroLength; }, Where::Header},
        {"envelope N above 5000", [](SimProfile& p) { p.faults.envelope[cmd::QueryStbType] = EnvelopeFault::OversizeLength; }, Where::Header},
        {"envelope with a bad pad", [](SimProfile& p) { p.faults.envelope[cmd::QueryStbType] = EnvelopeFault::BadPadding; }, Where::Header},
        {"envelope of unknown kind", [](SimProfile& p) { p.faults.envelope[cmd::QueryStbType] = EnvelopeFault::UnknownKind; }, Where::Header},
    };
    for (uint32_t answer : {0u, 2u, 3u}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " / answer " + std::to_string(answer));
            // The four envelope faults are recognised by their name prefix. They only make sense
            // when the answer enciphered the link.
            const bool envelopeOnly = std::string(c.what).starts_with("envelope");
            if (envelopeOnly && answer == 0)
                continue; // a plain link has no envelope to break
            SimProfile p;
            c.fault(p);
            start(answer, p);
            // This is set after start(), so the login itself ran with the fixture's wait and only
            // the query is held to 500 ms.
            ctx.defaultWait = 500ms;
            const auto begin = std::chrono::steady_clock::now();
            ASSERT_EQ(link->SendCommand(cmd::QueryStbType, 0, nullptr), 0);
            const CommandHeader* h = link->ReceiveHeader();
            if (c.where == Where::Header) {
                EXPECT_EQ(h, nullptr);
            } else {
                ASSERT_NE(h, nullptr);
                char text[128] = {};
                // The header promises more bytes than the three the simulator sends, so reading
                // h->length bytes must fail rather than return a partial body.
                EXPECT_EQ(link->Receive(text, h->length), -1);
            }
            EXPECT_TRUE(ctx.transactionSemaphore.isFree());
            EXPECT_LT(std::chrono::steady_clock::now() - begin, 3s);
            link->Close();
            sim->stop();
        }
    }
}

// The link does not reject an unexpected response code. ReceiveHeader returns the header and
// leaves the judgement to the caller.
TEST_F(LinkSim, WrongResponseCodeReachesTheCaller)
{
    SimProfile p;
    p.faults.wrongCode[cmd::QueryStbType] = 4000;
    start(2, p);
    ASSERT_EQ(link->SendCommand(cmd::QueryStbType, 0, nullptr), 0);
    const CommandHeader* h = link->ReceiveHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->code, 4000);
}

// The simulator listens only on [::1]:10042. A connect given port 1 still succeeds, so IPv6
// addresses go to that port.
TEST(LinkConnect, Ipv6AlwaysUsesTheManagementPort)
{
    stbsim::StbSimulator sim;
    std::string error;
    ASSERT_TRUE(sim.start({"[::1]:10042"}, error)) << error;
    LinkContext ctx;
    ctx.connectWait = 2s;
    StbLink link(ctx);
    EXPECT_EQ(link.Connect("::1", 1), 0); // the port argument does not matter for IPv6
    link.Close();
    sim.stop();
}

TEST(LinkConnect, Ipv4UsesThePortGivenAndRefusesOddAddresses)
{
    stbsim::StbSimulator sim;
    std::string error;
    // Port 0 lets the system pick a free port, which sim.port() then reports for the connects
    // below.
    ASSERT_TRUE(sim.start({"127.0.0.1:0"}, error)) << error;
    LinkContext ctx;
    ctx.connectWait = 2s;
    StbLink link(ctx);
    EXPECT_EQ(link.Connect("127.0.0.1", sim.port()), 0);
    link.Close();
    sim.stop(); // nothing listens there any more
    // A refused connect returns -1 and also leaves the link closed.
    EXPECT_EQ(link.Connect("127.0.0.1", sim.port()), -1);
    EXPECT_FALSE(link.isOpen());
    // A name without dots, an empty host and a malformed IPv6 text are each refused with -1.
    EXPECT_EQ(link.Connect("localhost-without-dots", 10042), -1);
    EXPECT_EQ(link.Connect("", 10042), -1);
    EXPECT_EQ(link.Connect("::zz", 10042), -1);
}
