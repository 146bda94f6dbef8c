// The site connect against the simulated STB: every check, answer and fallback, the
// password-pending state, the keep-alive, and the production and line variants.
#include "SiteFixture.h"

#include "common/Translations.h"
#include "link/CommandCatalogue.h"
#include "site/LineSessions.h"
#include "site/SessionSteps.h"
#include "site/SessionTexts.h"

#include <functional>

using namespace bw;
using namespace bw::site;
using namespace bwtest;
namespace t = bw::site::session_text;
using bw::link::cmd::QueryKeyVersion;
using bw::link::cmd::QueryStbType;
using bw::link::cmd::SystemPassword;

namespace {

// Wraps a session text in the error form that the recorded messages are compared against.
QString sessionError(const char* s)
{
    return error(t::kContext, s);
}

struct ConnectCase {
    const char* name;
    std::function<void(stbsim::SimProfile&)> profile;
    const char* password;
    Language language;
    // What connect must return.
    ConnectResult result;
    QStringList messages; // exactly what the user is shown, in order
    const char* status; // the last status text
    bool linkOpen;
    // Whether the link is enciphered after connect.
    bool encrypted;
    // Expected ctx.keyVersion afterwards; 1 in every case where the link ends plain or closed.
    int keyVersion;
    // Whether at least one keep-alive went out before the test stopped it.
    bool keepAlive;
    std::vector<uint16_t> wire; // commands the STB received (keep-alives left out)
    const char* typeLabel; // the STB type label afterwards (nullptr: not set)
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const ConnectCase& c, std::ostream* os)
{
    *os << c.name;
}

// One ConnectCase per instance, named through PrintTo and the name generator.
class ConnectScenario : public SiteFixture, public ::testing::WithParamInterface<ConnectCase> { };

TEST_P(ConnectScenario, ShowsAndSendsExactly)
{
    const ConnectCase& c = GetParam();
    stbsim::SimProfile profile;
    if (c.profile)
        c.profile(profile);
    // startSim rather than openSession, because each case drives connect itself.
    startSim(profile);
    LanguageSwitch lang;
    lang.set(c.language);
    // A local session, apart from the fixture's session member, so every case connects from
    // scratch.
    SiteSession session(*link, state, reporter, clock);
    const ConnectResult result = session.connect(input(QString::fromUtf8(c.password)), c.language);
    // Stopped right after connect, so that the keep-alive count reflects only the connect and
    // nothing fires during the checks below.
    session.keepAlive().stop();

    EXPECT_EQ(result, c.result);
    QStringList expected;
    for (const QString& m : c.messages)
        expected << m;
    EXPECT_EQ(reporter.messages(), expected) << reporter.events().join(u'\n').toStdString();
    EXPECT_EQ(reporter.lastStatus(), QCoreApplication::translate(t::kContext, c.status));
    EXPECT_EQ(link->isOpen(), c.linkOpen);
    EXPECT_EQ(link->isEncrypted(), c.encrypted);
    EXPECT_EQ(ctx.keyVersion.load(), c.keyVersion);
    EXPECT_EQ(session.keepAlive().sent() > 0, c.keepAlive);
    EXPECT_EQ(receivedCodes(), c.wire);
    // A nullptr typeLabel becomes an empty QString, so "not set" is checked as an empty label.
    EXPECT_EQ(reporter.labelOf(Label::StbType), QString::fromUtf8(c.typeLabel));
}

// Ignores its argument and always returns the simulator's type line; the cases pass the type only
// for readability.
const char* typeIs(const char*)
{
    return "The connected STB Type is : SIM-STB V1.0.0\r\n";
}

// Profile edit setting the password answer code and the key version text the simulator reports.
auto answer(uint32_t a, std::string keyVersion = {})
{
    return [a, keyVersion](stbsim::SimProfile& p) {
        p.passwordAnswer = a;
        p.keyVersionText = keyVersion;
    };
}

// kFull has no key version query; kNegotiated is the exchange list for answer 4.
const std::vector<uint16_t> kFull {SystemPassword, QueryStbType};
const std::vector<uint16_t> kNegotiated {SystemPassword, QueryKeyVersion, QueryStbType};

// Worked cases: answer 0 stays plain with key version 1, and answers 2 and 3 encipher with
// versions 2 and 3, all without keep-alive. Answer 4 queries the key version: "V1.0" gives version
// 3 and keep-alive; "V0.9" stays plain with keep-alive; "V1.0.1" and "V2.0" are refused as newer;
// an empty or 128-byte text fails to receive. A password containing 0 sends nothing. An empty type
// in English keeps the link.
INSTANTIATE_TEST_SUITE_P(Session, ConnectScenario,
    ::testing::Values(ConnectCase {"PlainAnswer0", answer(0), "123456", Language::English, ConnectResult::Up, {}, t::KeepConnect,
                          true, false, 1, false, kFull, typeIs("SIM-STB V1.0.0")},
        ConnectCase {"Answer2EnciphersWithoutKeepAlive", answer(2), "123456", Language::English, ConnectResult::Up, {},
            t::KeepConnect, true, true, 2, false, kFull, typeIs("SIM-STB V1.0.0")},
        ConnectCase {"Answer3", answer(3), "123456", Language::English, ConnectResult::Up, {}, t::KeepConnect, true, true, 3,
            false, kFull, typeIs("SIM-STB V1.0.0")},
        ConnectCase {"KeyVersionEqualGivesVersion3AndKeepAlive", answer(4, "V1.0"), "123456", Language::English,
            ConnectResult::Up, {}, t::KeepConnect, true, true, 3, true, kNegotiated, typeIs("SIM-STB V1.0.0")},
        ConnectCase {"KeyVersionOlderStaysPlainWithKeepAlive", answer(4, "V0.9"), "123456", Language::English, ConnectResult::Up,
            {}, t::KeepConnect, true, false, 1, true, kNegotiated, typeIs("SIM-STB V1.0.0")},
        ConnectCase {"KeyVersionLongerIsRefused", answer(4, "V1.0.1"), "123456", Language::English, ConnectResult::Failed,
            {sessionError(t::KeyVersionNewer)}, t::Idle, false, false, 1, false, {SystemPassword, QueryKeyVersion}, nullptr},
        ConnectCase {"KeyVersionGreaterIsRefused", answer(4, "V2.0"), "123456", Language::English, ConnectResult::Failed,
            {sessionError(t::KeyVersionNewer)}, t::Idle, false, false, 1, false, {SystemPassword, QueryKeyVersion}, nullptr},
        ConnectCase {"KeyVersionRefusedByStb", answer(4, ""), "123456", Language::English, ConnectResult::Failed,
            {sessionError(t::KeyVersionReceiveFailed)}, t::Idle, false, false, 1, false, {SystemPassword, QueryKeyVersion},
            nullptr},
        ConnectCase {"KeyVersionTextOver127Bytes", answer(4, std::string(128, 'V')), "123456", Language::English,
            ConnectResult::Failed, {sessionError(t::KeyVersionReceiveFailed)}, t::Idle, false, false, 1, false,
            {SystemPassword, QueryKeyVersion}, nullptr},
        ConnectCase {"PasswordWithZeroNeverConnects", {}, "123056", Language::English, ConnectResult::Failed,
            {sessionError(t::BadPassword)}, nullptr, false, false, 1, false, {}, nullptr},
        ConnectCase {"EmptyPassword", {}, "", Language::English, ConnectResult::Failed, {sessionError(t::NoPassword)}, nullptr,
            false, false, 1, false, {}, nullptr},
        ConnectCase {"NoPasswordAnswer", [](stbsim::SimProfile& p) { p.faults.wrongCode[SystemPassword] = 3; }, "123456",
            Language::English, ConnectResult::Failed, {sessionError(t::PasswordAnswerFailed)}, t::Idle, false, false, 1, false,
            {SystemPassword}, nullptr},
        ConnectCase {"EmptyTypeEnglishKeepsLink", [](stbsim::SimProfile& p) { p.typeText.clear(); }, "123456", Language::English,
            ConnectResult::Up, {sessionError(t::TypeEmpty)}, t::KeepConnect, true, false, 1, false, kFull, t::TypeEmptyLabel},
        ConnectCase {"TypeOver127BytesRefused", [](stbsim::SimProfile& p) { p.typeText.assign(128, 'T'); }, "123456",
            Language::English, ConnectResult::Failed, {sessionError(t::TypeReceiveFailed)}, t::Idle, false, false, 1, false,
            kFull, t::TypeReceiveLabel},
        ConnectCase {"TypeWrongAnswerCode", [](stbsim::SimProfile& p) { p.faults.wrongCode[QueryStbType] = 4000; }, "123456",
            Language::English, ConnectResult::Failed, {sessionError(t::TypeHeaderFailed)}, t::Idle, false, false, 1, false, kFull,
            t::TypeHeaderLabel}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty type in Chinese fails and closes the link, where EmptyTypeEnglishKeepsLink keeps it
// open.
TEST_F(SiteFixture, EmptyTypeInChineseClosesTheLink)
{
    startSim([] {
        stbsim::SimProfile p;
        p.typeText.clear();
        return p;
    }());
    LanguageSwitch zh;
    zh.set(Language::Chinese);
    SiteSession session(*link, state, reporter, clock);
    EXPECT_EQ(session.connect(input(), Language::Chinese), ConnectResult::Failed);
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(reporter.messages(), QStringList {sessionError(t::TypeEmpty)});
}

TEST_F(SiteFixture, WrongPasswordKeepsTheLinkAndSendGoesOverIt)
{
    startSim();
    SiteSession session(*link, state, reporter, clock);
    // "999" does not match the simulator's password, so connect leaves the session waiting for
    // another password on the same link.
    EXPECT_EQ(session.connect(input(QStringLiteral("999")), Language::English), ConnectResult::PasswordPending);
    EXPECT_TRUE(link->isOpen());
    EXPECT_TRUE(session.passwordPending());
    EXPECT_EQ(reporter.captionOf(Control::ConnectButton), QStringLiteral("Send"));
    EXPECT_EQ(reporter.lastStatus(), QString::fromUtf8(t::WaitingAttestation));
    EXPECT_TRUE(reporter.events().contains(QStringLiteral("focus PasswordInput")));
    EXPECT_TRUE(reporter.events().contains(QStringLiteral("enable AddressInput: 0")));

    // The second connect reuses the open link: the simulator accepted only one connection, and the
    // wire holds both password attempts.
    EXPECT_EQ(session.connect(input(), Language::English), ConnectResult::Up);
    EXPECT_EQ(sim->connectionsAccepted(), 1);
    EXPECT_EQ(receivedCodes(), (std::vector<uint16_t> {SystemPassword, SystemPassword, QueryStbType}));
    // The first password body is the typed digits as bytes, with no terminator.
    EXPECT_EQ(received()[0].body, std::vector<uint8_t>({'9', '9', '9'}));
    EXPECT_EQ(reporter.captionOf(Control::ConnectButton), QStringLiteral("Connect STB"));
    EXPECT_FALSE(session.passwordPending());
    EXPECT_EQ(state.sessionUp.load(), 1);
}

// "Waiting Attestation" is what the page shows while the STB has not answered yet.
TEST_F(SiteFixture, WaitingStatusShowsBeforeThePasswordAnswer)
{
    stbsim::SimProfile p;
    // The password answer is delayed, so the waiting status must appear while the STB has not yet
    // sent anything.
    p.faults.delayMs[SystemPassword] = 300;
    startSim(p);
    // Reporter that counts what the STB had sent when the WaitingAttestation status arrived.
    struct Watching : RecordingReporter {
        std::function<void(const Message&)> onStatus;
        void status(const Message& text) override
        {
            RecordingReporter::status(text);
            onStatus(text);
        }
    } watching;
    int answersAtWaiting = -1;
    watching.onStatus = [&](const Message& text) {
        // Compares the untranslated source text, so the language in use does not matter.
        if (QByteArrayView(text.source) == QByteArrayView(t::WaitingAttestation))
            answersAtWaiting = int(sent().size());
    };
    SiteSession session(*link, state, watching, clock);
    EXPECT_EQ(session.connect(input(), Language::English), ConnectResult::Up);
    EXPECT_EQ(answersAtWaiting, 0);
    EXPECT_EQ(watching.lastStatus(), QString::fromUtf8(t::KeepConnect));
}

TEST_F(SiteFixture, AddressChecksComeBeforeAnyConnection)
{
    startSim();
    SiteSession session(*link, state, reporter, clock);
    SiteConnectInput v4 = input();
    v4.ipv4 = QStringLiteral("0.0.0.0");
    SiteConnectInput v6 = input();
    v6.family = AddressFamily::IPv6;
    v6.ipv6 = QStringLiteral("fe80-1");
    // Both bad addresses fail, each with its own message, and no connection reaches the simulator.
    EXPECT_EQ(session.connect(v4, Language::English), ConnectResult::Failed);
    EXPECT_EQ(session.connect(v6, Language::English), ConnectResult::Failed);
    EXPECT_EQ(reporter.messages(), (QStringList {sessionError(t::BadIpv4), sessionError(t::BadIpv6)}));
    EXPECT_EQ(sim->connectionsAccepted(), 0);
}

TEST_F(SiteFixture, ConnectFailureShowsItsMessage)
{
    startSim();
    const uint16_t port = sim->port();
    // The port is taken before the simulator stops, so the connect goes to a port with nothing
    // listening.
    sim->stop();
    SiteSession session(*link, state, reporter, clock);
    SiteConnectInput in = input();
    in.port = port;
    EXPECT_EQ(session.connect(in, Language::English), ConnectResult::Failed);
    EXPECT_EQ(reporter.messages(), QStringList {sessionError(t::ConnectFailed)});
    EXPECT_EQ(reporter.lastStatus(), QString::fromUtf8(t::Idle));
}

TEST_F(SiteFixture, DisconnectSendsNothingAndEndsTheKeepAlive)
{
    stbsim::SimProfile p;
    // Answer 4 with an equal key version gives a session with a running keep-alive (see
    // KeyVersionEqualGivesVersion3AndKeepAlive).
    p.passwordAnswer = 4;
    p.keyVersionText = "V1.0";
    openSession(p);
    bool cleared = false;
    session->setOnDisconnect([&] { cleared = true; });
    // Two trace entries must exist before the disconnect, so it happens on a link that has carried
    // traffic.
    ASSERT_TRUE(trace().waitUntil([](const auto& e) { return e.size() >= 2; }, std::chrono::seconds(10)));
    session->disconnect();
    EXPECT_FALSE(session->keepAlive().running());
    EXPECT_FALSE(link->isOpen());
    EXPECT_TRUE(cleared);
    EXPECT_EQ(state.sessionUp.load(), 0);
    EXPECT_FALSE(state.configAllowed.load());
    EXPECT_EQ(reporter.lastStatus(), QString::fromUtf8(t::Idle));
    EXPECT_EQ(reporter.captionOf(Control::TelnetButton), QStringLiteral("Start Telnet"));
    // Keep-alives are left out of receivedCodes, so the empty list shows that disconnect sent no
    // command.
    EXPECT_EQ(receivedCodes(), std::vector<uint16_t> {});
}

// The keep-alive fires every few hundred microseconds while the tool reads against an STB that
// answers slowly: the STB must never see a request while it still owes an answer.
TEST_F(SiteFixture, KeepAliveNeverInterleavesWithAnExchange)
{
    stbsim::SimProfile p;
    p.passwordAnswer = 4;
    p.keyVersionText = "V1.0";
    // A 64-byte VLAN record of ones, answered after 5 ms, keeps each exchange open long enough for
    // keep-alives to try to slip in.
    p.records[bw::link::cmd::ReadVlan] = std::vector<uint8_t>(64, 1);
    p.faults.delayMs[bw::link::cmd::ReadVlan] = 5;
    p.faults.delayMs[QueryStbType] = 5;
    openSession(p);
    // At least 40 exchanges, and as many more as it takes a loaded machine to send 20 keep-alives.
    for (int i = 0; i < 40 || (i < 2000 && session->keepAlive().sent() < 20); ++i) {
        // Each iteration is one whole exchange made directly on the link: the command, its header
        // and its body.
        ASSERT_EQ(link->SendCommand(bw::link::cmd::ReadVlan, 0, nullptr), 0);
        const auto* h = link->ReceiveHeader();
        ASSERT_NE(h, nullptr);
        // The answer code is the request code plus one.
        ASSERT_EQ(h->code, bw::link::cmd::ReadVlan + 1);
        std::array<uint8_t, 64> body {};
        ASSERT_EQ(link->Receive(body.data(), body.size()), 0);
        // A first byte of 1 shows that the body is the VLAN record, not a keep-alive answer.
        ASSERT_EQ(body[0], 1);
    }
    EXPECT_GE(session->keepAlive().sent(), 20);
    for (const auto& e : received()) // nothing but whole reads and whole keep-alives
        EXPECT_TRUE(e.code == bw::link::cmd::ReadVlan || e.code == bw::link::cmd::KeepAlive) << e.code;
    // The simulator counts requests that arrive while it still owes an answer; there must be none.
    EXPECT_EQ(sim->outOfTurn(), 0);
    EXPECT_EQ(clock.pauses().front(), std::chrono::milliseconds(10000));
}

TEST(SessionSteps, KeyVersionComparisonIsSignedBytewise)
{
    // Zero means equal, negative means the STB's version is newer and is refused, and positive
    // means older and stays plain, matching the V1.0.1, V2.0 and V0.9 connect cases.
    EXPECT_EQ(compareKeyVersion("V1.0", 4), 0);
    EXPECT_LT(compareKeyVersion("V1.0.1", 6), 0); // our zero byte is smaller than '.'
    EXPECT_LT(compareKeyVersion("V2.0", 4), 0);
    EXPECT_GT(compareKeyVersion("V0.9", 4), 0);
    EXPECT_GT(compareKeyVersion("V1.\xff", 4), 0); // 0xFF is -1 as a signed byte
    EXPECT_EQ(compareKeyVersion("V1.9", 2), 0); // only the announced bytes count
}

TEST(SessionTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(untranslated(t::kContext, t::kAll), QStringList {});
}

// ---- Production and line variants

class ProductionConnect : public SiteFixture { };

// Each bad input is refused by validation alone, with one message. The last input shows that a
// short password without a zero passes.
TEST_F(ProductionConnect, ChecksInputBeforeTheWorker)
{
    struct Case {
        ProductionConnectInput in;
        const char* message;
    } cases[] = {
        {{QStringLiteral("0.0.0.0"), QStringLiteral("123456"), true}, t::ProBadAddress},
        {{QStringLiteral("10.0.0.2"), QString(), true}, t::ProNoPassword},
        {{QStringLiteral("10.0.0.2"), QStringLiteral("1230"), true}, t::ProBadPassword},
        {{QStringLiteral("10.0.0.2"), QStringLiteral("123"), false}, t::ProNoHardwareType},
    };
    for (const Case& c : cases) {
        reporter.clear();
        EXPECT_FALSE(validateProductionConnect(c.in, reporter));
        EXPECT_EQ(reporter.messages(), QStringList {sessionError(c.message)});
    }
    EXPECT_TRUE(validateProductionConnect({QStringLiteral("10.0.0.2"), QStringLiteral("123"), true}, reporter));
}

TEST_F(ProductionConnect, OutcomesByStbAnswer)
{
    struct Case {
        const char* name;
        uint32_t passwordAnswer;
        std::string password;
        std::string type;
        // Stands in for the check of the STB type against the expected hardware type.
        bool typeMatches;
        ProductionConnectResult result;
        QStringList messages;
        bool open;
    } cases[] = {
        {"enciphered", 2, "123456", "HW-1", true, ProductionConnectResult::Up, {}, true},
        {"wrong password closes", 2, "999", "HW-1", true, ProductionConnectResult::LoginFailed, {}, false},
        {"negotiation unsupported", 4, "123456", "HW-1", true, ProductionConnectResult::EncryptionRefused,
            {sessionError(t::ProNoEncryption)}, false},
        {"no type", 3, "123456", "", true, ProductionConnectResult::TypeUnknown, {}, false},
        {"type mismatch", 3, "123456", "HW-2", false, ProductionConnectResult::TypeMismatch, {sessionError(t::ProTypeMismatch)},
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stbsim::SimProfile p;
        p.passwordAnswer = c.passwordAnswer;
        p.typeText = c.type;
        startSim(p);
        reporter.clear();
        ProductionConnectInput in {QStringLiteral("127.0.0.1"), QString::fromStdString(c.password), true, sim->port()};
        const auto r = runProductionConnect(*link, state, reporter, in, [&](const QByteArray&) { return c.typeMatches; });
        EXPECT_EQ(r, c.result);
        EXPECT_EQ(reporter.messages(), c.messages);
        EXPECT_EQ(link->isOpen(), c.open);
        link->Close();
        sim->stop();
    }
}

TEST_F(SiteFixture, BoardTestConnectRetriesAfterPausesWhileARebootIsChecked)
{
    startSim();
    const uint16_t port = sim->port();
    sim->stop();
    LineConnectInput in {QStringLiteral("127.0.0.1"), QStringLiteral("123456"), port};
    // With the simulator stopped and a reboot check pending, connect fails after four 3000 ms
    // pauses.
    EXPECT_FALSE(runBoardTestConnect(*link, state, reporter, in, true, clock));
    EXPECT_EQ(clock.pauses(), std::vector<std::chrono::milliseconds>(4, std::chrono::milliseconds(3000)));

    startSim();
    in.port = sim->port();
    // Without a pending reboot check the connect succeeds, takes the STB type, and adds no pause
    // to the four already recorded.
    EXPECT_TRUE(runBoardTestConnect(*link, state, reporter, in, false, clock));
    EXPECT_EQ(state.stbTypeString(), QByteArray("SIM-STB V1.0.0"));
    EXPECT_EQ(clock.pauses().size(), 4u); // no pause without a pending reboot check
}

TEST_F(SiteFixture, UpgradeConnectLogsEachFailedStep)
{
    struct Case {
        std::function<void(stbsim::SimProfile&)> edit;
        const char* log;
    } cases[] = {
        {[](stbsim::SimProfile& p) { p.password = "111"; }, t::UpPasswordWrong},
        {[](stbsim::SimProfile& p) { p.faults.wrongCode[SystemPassword] = 9; }, t::UpPasswordAnswerWrong},
        {[](stbsim::SimProfile& p) { p.typeText.clear(); }, t::UpTypeEmpty},
        {[](stbsim::SimProfile& p) { p.typeText.assign(200, 'x'); }, t::UpTypeReceiveFailed},
        {[](stbsim::SimProfile& p) { p.faults.wrongCode[QueryStbType] = 9; }, t::UpTypeSendFailed},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        stbsim::SimProfile p;
        // The input carries no password. The connect succeeds only against kProductionPassword,
        // and the "111" case makes it fail with UpPasswordWrong.
        p.password = kProductionPassword;
        if (c.edit)
            c.edit(p);
        startSim(p);
        QStringList log;
        // Each failed step writes one log line through the callback; the unedited profile logs
        // nothing.
        const auto type = runUpgradeConnect(
            *link, {QStringLiteral("127.0.0.1"), QString(), sim->port()}, [&](const QString& line) { log << line; });
        // A type is returned exactly when no log line is expected.
        EXPECT_EQ(type.has_value(), c.log == nullptr);
        EXPECT_EQ(log, c.log ? QStringList {QString::fromLatin1(c.log)} : QStringList {});
        link->Close();
        sim->stop();
    }
}

} // namespace
