// Maintenance commands against the simulated STB: answers, captions, what ends the session.
#include "SiteFixture.h"

#include "common/Gbk.h"
#include "common/Translations.h"
#include "link/CommandCatalogue.h"
#include "site/Maintenance.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"

#include "SimRecords.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

using namespace bw;
using namespace bw::site;
using namespace bwtest;
namespace t = bw::site::site_text;
namespace cmd = bw::link::cmd;

namespace {

// Expected reporter messages are built with the same error and info helpers under the site text
// context. Tests therefore compare whole messages rather than bare text keys.
QString siteError(const char* s)
{
    return error(t::kContext, s);
}
QString siteInfo(const char* s)
{
    return info(t::kContext, s);
}

class MaintenanceTest : public SiteFixture {
protected:
    // Opens a session against a simulator running the given profile, then builds Maintenance over
    // the fixture's link, state and reporter. The fixture owns the result, so each call replaces
    // the previous Maintenance and loops can reuse it.
    Maintenance& start(stbsim::SimProfile profile = {}, MaintenancePage page = MaintenancePage::Site)
    {
        openSession(std::move(profile));
        maintenance = std::make_unique<Maintenance>(*link, state, reporter, page);
        return *maintenance;
    }
    std::unique_ptr<Maintenance> maintenance;
};

// One row per button press. forcedResult overrides the result the simulator answers with for that
// code, captionAfter is the expected caption afterwards, and linkOpen says whether the link
// survives.
struct ToggleCase {
    const char* name;
    MaintenancePage page;
    uint16_t code; // Telnet or Rpcap
    bool serviceOn; // the simulated STB's state before the press
    std::optional<uint32_t> forcedResult;
    ToggleAction action;
    QString message;
    const char* captionAfter;
    bool linkOpen;
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class ToggleScenario : public MaintenanceTest, public ::testing::WithParamInterface<ToggleCase> { };

TEST_P(ToggleScenario, AnswerDecidesMessageAndCaption)
{
    const ToggleCase& c = GetParam();
    stbsim::SimProfile p;
    // Both services are set together because each case presses only one of the two buttons.
    p.telnetOn = p.rpcapOn = c.serviceOn;
    if (c.forcedResult)
        p.results[c.code] = *c.forcedResult;
    Maintenance& m = start(p, c.page);
    // The other service's method is never called. The assertions below expect exactly one command
    // to reach the simulator.
    const int result = c.code == cmd::Telnet ? m.telnet(c.action) : m.rpcap(c.action);
    EXPECT_EQ(reporter.messages(), QStringList {c.message});
    const Control button = c.code == cmd::Telnet ? Control::TelnetButton : Control::RpcapButton;
    EXPECT_EQ(reporter.captionOf(button), QString::fromUtf8(c.captionAfter));
    EXPECT_EQ(link->isOpen(), c.linkOpen);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].code, c.code);
    // The chosen action travels in the command's length field, as the numeric value of
    // ToggleAction.
    EXPECT_EQ(received()[0].length, uint32_t(c.action));
    EXPECT_GE(result, 0);
}

using enum MaintenancePage;
constexpr auto Start = ToggleAction::Start;
constexpr auto Stop = ToggleAction::Stop;

// In the table, forced results 1 and 4 are refusals that keep the link open. Telnet result 7 and
// Rpcap result 6 give the unknown-answer texts and close the link on the site page, but Telnet 7
// on the production page keeps it open.
INSTANTIATE_TEST_SUITE_P(Maintenance, ToggleScenario,
    ::testing::Values(
        ToggleCase {"TelnetStarted", Site, cmd::Telnet, false, {}, Start, siteInfo(t::TelnetStarted), t::CloseTelnet, true},
        ToggleCase {
            "TelnetStartFailed", Site, cmd::Telnet, false, 1, Start, siteError(t::TelnetStartFailed), t::StartTelnet, true},
        ToggleCase {
            "TelnetAlreadyOn", Site, cmd::Telnet, true, {}, Start, siteInfo(t::TelnetAlreadyStarted), t::CloseTelnet, true},
        ToggleCase {"TelnetClosed", Site, cmd::Telnet, true, {}, Stop, siteInfo(t::TelnetClosed), t::StartTelnet, true},
        ToggleCase {"TelnetCloseFailed", Site, cmd::Telnet, true, 4, Stop, siteError(t::TelnetCloseFailed), t::CloseTelnet, true},
        ToggleCase {
            "TelnetAlreadyOff", Site, cmd::Telnet, false, {}, Stop, siteInfo(t::TelnetAlreadyClosed), t::StartTelnet, true},
        ToggleCase {"TelnetResult7ClosesSiteLink", Site, cmd::Telnet, false, 7, Start, siteError(t::TelnetUnknown),
            t::StartTelnet, false},
        ToggleCase {"TelnetResult7KeepsProductionLink", Production, cmd::Telnet, false, 7, Start, siteError(t::TelnetUnknown),
            t::StartTelnet, true},
        ToggleCase {
            "ProductionWording", Production, cmd::Telnet, false, {}, Start, siteInfo(t::ProTelnetStarted), t::CloseTelnet, true},
        ToggleCase {"RpcapOpened", Site, cmd::Rpcap, false, {}, Start, siteInfo(t::RpcapOpened), t::CloseRpcap, true},
        ToggleCase {"RpcapCloseFailed", Site, cmd::Rpcap, true, 4, Stop, siteError(t::RpcapCloseFailed), t::CloseRpcap, true},
        ToggleCase {"RpcapAlreadyClosed", Site, cmd::Rpcap, false, {}, Stop, siteInfo(t::RpcapAlreadyClosed), t::OpenRpcap, true},
        ToggleCase {"RpcapResult6", Site, cmd::Rpcap, false, 6, Start, siteError(t::RpcapUnknown), t::OpenRpcap, false}),
    [](const auto& info) { return std::string(info.param.name); });

// When the STB refuses, the button first shows "Close Telnet" while waiting for the answer, and
// the last event puts "Start Telnet" back.
TEST_F(MaintenanceTest, SiteTelnetShowsTheOtherActionWhileWaiting)
{
    stbsim::SimProfile p;
    p.results[cmd::Telnet] = 1;
    start(p).telnet(ToggleAction::Start);
    const QStringList events = reporter.events();
    ASSERT_GE(events.size(), 3);
    EXPECT_EQ(events.first(), QStringLiteral("caption TelnetButton: Close Telnet"));
    EXPECT_EQ(events.last(), QStringLiteral("caption TelnetButton: Start Telnet"));
}

// A successful site restart runs the clear-records callback, closes the link, zeroes sessionUp and
// resets the Telnet caption.
TEST_F(MaintenanceTest, SiteRestartEndsTheSessionAndClearsTheRecords)
{
    bool cleared = false;
    Maintenance& m = start();
    m.setClearRecords([&] { cleared = true; });
    EXPECT_TRUE(m.restart());
    EXPECT_TRUE(cleared);
    EXPECT_FALSE(link->isOpen());
    EXPECT_EQ(state.sessionUp.load(), 0);
    EXPECT_EQ(reporter.messages(), QStringList {siteInfo(t::Restarted)});
    // On the site page the idle status is English, while the production-page send failure below
    // expects the Chinese idle text.
    EXPECT_EQ(reporter.lastStatus(), QStringLiteral("Empty, No Connect."));
    EXPECT_EQ(reporter.captionOf(Control::TelnetButton), QStringLiteral("Start Telnet"));
}

struct EndingCase {
    const char* name;
    MaintenancePage page;
    std::function<bool(Maintenance&)> run;
    std::function<void(stbsim::SimProfile&)> fault;
    bool ok;
    QString message;
    bool linkOpen;
};

TEST_F(MaintenanceTest, SessionEndingCommandsAndTheirFailures)
{
    auto restart = [](Maintenance& m) { return m.restart(); };
    auto shutdown = [](Maintenance& m) { return m.shutdown(); };
    auto clear = [](Maintenance& m) { return m.clearConfig(); };
    // wrong(code) returns a profile edit that makes the simulator answer that command with code 1
    // instead, so the expected answer never arrives.
    auto wrong = [](uint16_t code) { return [code](stbsim::SimProfile& p) { p.faults.wrongCode[code] = 1; }; };
    // A successful command ends the session on either page. A missing answer keeps a production
    // link open but closes a site link. Clear configuration has its own receive-failure text.
    const EndingCase cases[] = {
        {"production restart", Production, restart, {}, true, siteInfo(t::Restarted), false},
        {"production restart no answer keeps link", Production, restart, wrong(cmd::Restart), false, siteError(t::RecvFailedPro),
            true},
        {"site restart no answer closes", Site, restart, wrong(cmd::Restart), false, siteError(t::RecvFailedSite), false},
        {"shutdown", Production, shutdown, {}, true, siteInfo(t::ShutDown), false},
        {"shutdown no answer", Production, shutdown, wrong(cmd::Shutdown), false, siteError(t::RecvFailedPro), true},
        {"clear configuration", Production, clear, {}, true, siteInfo(t::Cleared), false},
        {"clear configuration no answer", Production, clear, wrong(cmd::ClearConfig), false, siteError(t::RecvSystemFailedPro),
            true},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        stbsim::SimProfile p;
        if (c.fault)
            c.fault(p);
        Maintenance& m = start(p, c.page);
        EXPECT_EQ(c.run(m), c.ok);
        EXPECT_EQ(reporter.messages(), QStringList {c.message});
        EXPECT_EQ(link->isOpen(), c.linkOpen);
        // The session, link and simulator are torn down in this order each round, so the next
        // start() opens fresh ones in the same fixture.
        session.reset();
        link->Close();
        sim->stop();
    }
}

TEST_F(MaintenanceTest, SendFailureClosesAndGoesIdle)
{
    Maintenance& m = start({}, Production);
    // Closing the link first makes the send itself fail. Shutdown then reports the send failure
    // and leaves the status at the production page's idle text.
    link->Close();
    EXPECT_FALSE(m.shutdown());
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::ShutdownSendFailed)});
    EXPECT_EQ(reporter.lastStatus(), QStringLiteral("空闲，未连接."));
}

TEST_F(MaintenanceTest, FormatDiskWaitsLongerThanOtherCommands)
{
    stbsim::SimProfile p;
    p.faults.delayMs[cmd::FormatDisk] = 300;
    Maintenance& m = start(p, Production);
    // The default wait is cut to 100 ms after start, and the simulator delays its format answer by
    // 300 ms. Success with a 2000 ms limit shows formatDisk waits with its own limit, not the
    // default. The progress label is set and then blanked.
    ctx.defaultWait = std::chrono::milliseconds(100); // every other command's wait
    EXPECT_TRUE(m.formatDisk(std::chrono::milliseconds(2000)));
    EXPECT_EQ(reporter.events(),
        (QStringList {QStringLiteral("label Progress: Formating disk, Please wait"), QStringLiteral("label Progress: ")}));
    static_assert(Maintenance::kFormatWait == std::chrono::seconds(30));

    reporter.clear();
    // A 50 ms limit is shorter than the 300 ms delay, so the receive fails, but the link stays
    // open.
    EXPECT_FALSE(m.formatDisk(std::chrono::milliseconds(50)));
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::FormatRecvFailed)});
    EXPECT_TRUE(link->isOpen());
}

TEST_F(MaintenanceTest, FormatDiskRefused)
{
    stbsim::SimProfile p;
    p.results[cmd::FormatDisk] = 1;
    EXPECT_FALSE(start(p, Production).formatDisk());
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::FormatFailed)});
}

// Builds a self-check record whose strings are converted to GBK. usb2 is always "无".
SelfCheckRecord check(const char* usb1, const char* smartCard, int32_t count)
{
    SelfCheckRecord r;
    r.usb1 = toGbk(QString::fromUtf8(usb1));
    r.usb2 = toGbk(QStringLiteral("无"));
    r.smartCard = toGbk(QString::fromUtf8(smartCard));
    r.usbCount = count;
    return r;
}

TEST_F(MaintenanceTest, SelfCheckShowsTheRecord)
{
    struct Case {
        SelfCheckRecord record;
        int stbKind;
        QStringList labels;
    } cases[] = {
        {check("无", "无smartcard设备", 0), 0,
            {QStringLiteral("Null"), QStringLiteral("Null"), QStringLiteral("No device"), QStringLiteral("0")}},
        {check("U盘 SanDisk", "CA card 7", 1), 1,
            {QStringLiteral("U盘 SanDisk"), QStringLiteral("Null"), QStringLiteral("CA card 7"), QStringLiteral("1")}},
        {check("无", "无smartcard设备", -1), 0,
            {QStringLiteral("Null"), QStringLiteral("Null"), QStringLiteral("No device"), QStringLiteral("Check USB Error!")}},
        {check("无", "无", 3), 2, {{}, {}, {}, {}}}, // no record is read for other kinds
    };
    for (const Case& c : cases) {
        stbsim::SimProfile p;
        const QByteArray wire = c.record.toWire();
        p.selfCheck.assign(wire.begin(), wire.end());
        Maintenance& m = start(p);
        m.selfCheck(c.stbKind);
        EXPECT_EQ(reporter.messages(), QStringList {siteInfo(t::SelfCheckDone)});
        EXPECT_EQ((QStringList {reporter.labelOf(Label::Usb1), reporter.labelOf(Label::Usb2), reporter.labelOf(Label::SmartCard),
                      reporter.labelOf(Label::UsbCount)}),
            c.labels);
        ASSERT_EQ(received().size(), 1u);
        // Every case sends exactly one command with length 1, whatever stbKind is. Kind 2 still
        // reports SelfCheckDone even though no labels are filled.
        EXPECT_EQ(received()[0].length, 1u);
        session.reset();
        link->Close();
        sim->stop();
    }
}

TEST_F(MaintenanceTest, SelfCheckNotRunKeepsTheLinkUsable)
{
    Maintenance& m = start(); // the simulated STB has no self-check record
    // selfCheck returns an empty optional when the simulator has no record to send.
    EXPECT_FALSE(m.selfCheck(0).has_value());
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::SelfCheckNotRun)});
    EXPECT_EQ(m.telnet(ToggleAction::Start), 0); // the stream is still in step
}

TEST_F(MaintenanceTest, BoardTestRestartKeepsTheLink)
{
    struct Case {
        std::function<void(stbsim::SimProfile&)> edit;
        bool ok;
        QStringList messages;
    } cases[] = {
        {{}, true, {}},
        {[](stbsim::SimProfile& p) { p.results[cmd::Restart] = 1; }, false, {siteError(t::BoardRestartRefused)}},
        {[](stbsim::SimProfile& p) { p.faults.wrongCode[cmd::Restart] = 33; }, false, {siteError(t::BoardRestartNoAnswer)}},
    };
    for (const Case& c : cases) {
        stbsim::SimProfile p;
        if (c.edit)
            c.edit(p);
        openSession(p);
        // boardTestRestart works on the link and reporter directly, without a Maintenance. Success
        // reports nothing, while a refusal (result 1) and a wrong answer code get different
        // messages.
        EXPECT_EQ(boardTestRestart(*link, reporter), c.ok);
        EXPECT_EQ(reporter.messages(), c.messages);
        session.reset();
        link->Close();
        sim->stop();
    }
}

TEST(SiteTexts, MaintenanceTextsHaveTheirChinese)
{
    // untranslated lists the maintenance texts that have no Chinese translation, and it must come
    // back empty.
    EXPECT_EQ(untranslated(t::kContext, t::kMaintenance), QStringList {});
}

} // namespace

namespace {

TEST_F(MaintenanceTest, ProductionCheckShowsTheBoxAndTestsItsSn)
{
    struct Case {
        bool extended;
        SnVerdict verdict;
        ProductionCheckResult result;
        QStringList messages;
        QString mac;
    } cases[] = {
        {false, SnVerdict::Ok, ProductionCheckResult::Passed, {}, QStringLiteral("00:11:22:33:44:55; 00:11:22:33:44:66")},
        {false, SnVerdict::WrongLength, ProductionCheckResult::Failed, {siteError(t::SnWrong)},
            QStringLiteral("00:11:22:33:44:55; 00:11:22:33:44:66")},
        {true, SnVerdict::WrongLength, ProductionCheckResult::Failed, {siteError(t::SnLengthWrong)},
            QStringLiteral("00:11:22:33:44:55")},
        {true, SnVerdict::WrongCheckValue, ProductionCheckResult::Failed, {siteError(t::SnCheckFailed)},
            QStringLiteral("00:11:22:33:44:55")},
    };
    for (const Case& c : cases) {
        stbsim::SimProfile p;
        std::string error;
        // The simulator's configuration comes from the JSON Basic section. Its IP address and both
        // MAC addresses feed the labels checked below.
        ASSERT_TRUE(stbsim::loadConfiguration(
            QJsonDocument::fromJson(R"({"Basic": {"TVStandard": 65, "NetType": 4, "MacAddr": "00:11:22:33:44:55",
                "MacAddr2": "00:11:22:33:44:66", "IpAddr": "10.1.1.9", "HomePage": "http://h/"}})")
                .object(),
            p, error));
        SelfCheckRecord r = check("无", "无smartcard设备", -1);
        r.extended = c.extended;
        r.blockStatus = "OK";
        r.badBlocks = 3;
        const QByteArray wire = r.toWire();
        p.selfCheck.assign(wire.begin(), wire.end());
        // The extended record carries block status and bad blocks, and the simulator's
        // production-check answer grows by 36 extra bytes to match.
        p.productionCheckExtra = c.extended ? 36 : 0;
        Maintenance& m = start(p, MaintenancePage::Production);
        QByteArray sn;
        // The callback receives the SN and its verdict decides the result. The non-extended check
        // reports any bad SN as SnWrong, while the extended check tells a wrong length apart from
        // a wrong check value.
        EXPECT_EQ(m.productionCheck(c.extended,
                      [&](const QByteArray& s) {
                          sn = s;
                          return c.verdict;
                      }),
            c.result);
        EXPECT_EQ(sn, QByteArray("A\x04"));
        EXPECT_EQ(reporter.messages(), c.messages);
        // Both MAC addresses are shown only in the non-extended check.
        EXPECT_EQ(reporter.labelOf(Label::Mac), c.mac);
        // On the production page a USB count of -1 reads "Error detection of USB", unlike the site
        // page's "Check USB Error!".
        EXPECT_EQ(reporter.labelOf(Label::UsbCount), QStringLiteral("Error detection of USB"));
        EXPECT_EQ(reporter.labelOf(Label::NetType), QStringLiteral("IPoE"));
        EXPECT_EQ(reporter.labelOf(Label::IpAddr), QStringLiteral("10.1.1.9"));
        EXPECT_EQ(reporter.labelOf(Label::BadBlocks), c.extended ? QStringLiteral("3") : QString());
        // Action buttons are re-enabled as the last event even when the SN fails, and the link
        // stays open.
        EXPECT_EQ(reporter.events().last(), QStringLiteral("enable ActionButtons: 1"));
        EXPECT_TRUE(link->isOpen());
        session.reset();
        link->Close();
        sim->stop();
    }
}

} // namespace
