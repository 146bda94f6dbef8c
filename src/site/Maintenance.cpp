/*
 * Runs the maintenance commands on an open link. Each command is one header exchange whose result
 * comes back in the response's length field. The result then turns into a message, button captions
 * and labels through the Reporter. The object is built for the site page or the production page;
 * that choice selects wording and whether a failed receive ends the session. linkLost and
 * sessionEnded are the two ways a command closes the link and resets the shared SessionState. The
 * self checks also read a fixed-size body after the header.
 */
#include "site/Maintenance.h"

#include "common/Gbk.h"
#include "config/Record.h"
#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"
#include "site/Exchange.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"

#include <algorithm>
#include <array>
#include <vector>

namespace bw::site {

namespace t = site_text;
using namespace bw::link;

namespace {

// One row per result value of a toggle command, indexed directly by that value.
struct ToggleRow {
    // Text shown on the site page.
    const char* siteText;
    // Text shown on the production page.
    const char* productionText;
    bool closeCaptionAfter; // the button then offers to close (the service is on)
    // Chooses the error icon instead of the information icon.
    bool failure;
};

// Results 0-5 of the telnet command.
constexpr std::array<ToggleRow, 6> kTelnetRows {{
    {t::TelnetStarted, t::ProTelnetStarted, true, false},
    {t::TelnetStartFailed, t::ProTelnetStartFailed, false, true},
    {t::TelnetAlreadyStarted, t::TelnetAlreadyStarted, true, false},
    {t::TelnetClosed, t::ProTelnetClosed, false, false},
    {t::TelnetCloseFailed, t::ProTelnetCloseFailed, true, true},
    {t::TelnetAlreadyClosed, t::TelnetAlreadyClosed, false, false},
}};

// Results 0-5 of the RPCAP command (site page only).
constexpr std::array<ToggleRow, 6> kRpcapRows {{
    {t::RpcapOpened, t::RpcapOpened, true, false},
    {t::RpcapOpenFailed, t::RpcapOpenFailed, false, true},
    {t::RpcapAlreadyOpen, t::RpcapAlreadyOpen, true, false},
    {t::RpcapClosed, t::RpcapClosed, false, false},
    {t::RpcapCloseFailed, t::RpcapCloseFailed, true, true},
    {t::RpcapAlreadyClosed, t::RpcapAlreadyClosed, false, false},
}};

// Maintenance texts use the site_text translation context.
Message siteMessage(const char* text, Icon icon)
{
    return Message {t::kContext, text, icon, {}};
}

} // namespace

Maintenance::Maintenance(StbLink& link, SessionState& state, Reporter& reporter, MaintenancePage page)
    : m_link(link)
    , m_state(state)
    , m_reporter(reporter)
    , m_page(page)
{
}

void Maintenance::showError(const char* message)
{
    m_reporter.show(siteMessage(message, Icon::Error));
}
void Maintenance::showInfo(const char* message)
{
    m_reporter.show(siteMessage(message, Icon::Information));
}

void Maintenance::setCaption(Control control, const char* text)
{
    m_reporter.caption(control, siteMessage(text, Icon::Information));
}

// Closes the link and withdraws both the session and configuration permission. The telnet caption
// goes back to "start" on either page. The error message is shown only after the page is back in
// its disconnected state.
void Maintenance::linkLost(const char* message)
{
    m_link.Close();
    m_state.sessionUp = 0;
    m_state.configAllowed = false;
    setCaption(Control::TelnetButton, t::StartTelnet);
    if (site()) {
        m_reporter.status(Message {session_text::kContext, session_text::Idle, Icon::Information, {}});
        m_reporter.refresh(Refresh::DisconnectedLook);
        m_reporter.refresh(Refresh::ClearResults);
    } else {
        m_reporter.status(plainMessage(QString::fromUtf8(session_text::ProductionIdle)));
        m_reporter.refresh(Refresh::DisconnectedLook);
    }
    showError(message);
}

// Like linkLost, but reports with an information icon because the command succeeded. The site page
// also clears results and resets the telnet caption. The production page shows the message before
// switching its look.
void Maintenance::sessionEnded(const char* message)
{
    m_link.Close();
    m_state.sessionUp = 0;
    m_state.configAllowed = false;
    if (site()) {
        m_reporter.refresh(Refresh::ClearResults);
        m_reporter.refresh(Refresh::DisconnectedLook);
        setCaption(Control::TelnetButton, t::StartTelnet);
        m_reporter.status(Message {session_text::kContext, session_text::Idle, Icon::Information, {}});
        showInfo(message);
    } else {
        showInfo(message);
        m_reporter.refresh(Refresh::DisconnectedLook);
    }
}

// Any answered header counts as success; the result value in the length field is not looked at. A
// send failure always drops the session. A bad or missing answer drops it only on the site page.
bool Maintenance::endingCommand(uint16_t code, const char* sendFailed, const char* receiveFailed, const char* done)
{
    const ExchangeOutcome ex = exchange(m_link, code, 0);
    if (ex.failure == StepFailure::Send) {
        linkLost(sendFailed);
        return false;
    }
    if (ex.failure != StepFailure::None) {
        if (site())
            linkLost(receiveFailed);
        else
            showError(receiveFailed); // the production page keeps the link
        return false;
    }
    sessionEnded(done);
    return true;
}

// On the site page the session is marked down and the held records are cleared before the command
// is sent. This happens even if the send then fails. Without a callback set, clearing is skipped.
bool Maintenance::restart()
{
    if (site()) {
        m_state.sessionUp = 0;
        if (m_clearRecords)
            m_clearRecords();
    }
    return site() ? endingCommand(cmd::Restart, t::RestartSendFailed, t::RecvFailedSite, t::Restarted)
                  : endingCommand(cmd::Restart, t::ProRestartSendFailed, t::RecvFailedPro, t::Restarted);
}

// Shutdown and clear configuration use the same texts on both pages.
bool Maintenance::shutdown()
{
    return endingCommand(cmd::Shutdown, t::ShutdownSendFailed, t::RecvFailedPro, t::ShutDown);
}

bool Maintenance::clearConfig()
{
    return endingCommand(cmd::ClearConfig, t::ClearSendFailed, t::RecvSystemFailedPro, t::Cleared);
}

// The longer wait is passed to exchange because formatting is answered only when it finishes. A
// non-zero result means the STB reports failure. The progress label is cleared only on success,
// and a failed receive keeps the link open.
bool Maintenance::formatDisk(std::chrono::milliseconds wait)
{
    m_reporter.label(Label::Progress, siteMessage(t::Formatting, Icon::Information).text());
    const ExchangeOutcome ex = exchange(m_link, cmd::FormatDisk, 0, wait);
    if (ex.failure == StepFailure::Send) {
        linkLost(t::FormatSendFailed);
        return false;
    }
    if (ex.failure != StepFailure::None) {
        showError(t::FormatRecvFailed);
        return false;
    }
    if (ex.length != 0) {
        showError(t::FormatFailed);
        return false;
    }
    m_reporter.label(Label::Progress, QString());
    return true;
}

int Maintenance::telnet(ToggleAction action)
{
    // The site page shows the other action while it waits; the production page afterwards.
    if (site())
        setCaption(Control::TelnetButton, action == ToggleAction::Start ? t::CloseTelnet : t::StartTelnet);
    // The action value goes out as the command parameter: 0 to start, 1 to stop.
    const ExchangeOutcome ex = exchange(m_link, cmd::Telnet, uint32_t(action));
    if (ex.failure != StepFailure::None) {
        const bool send = ex.failure == StepFailure::Send;
        linkLost(site() ? (send ? t::TelnetSendFailed : t::RecvSystemFailedSite)
                        : (send ? t::ProTelnetSendFailed : t::RecvSystemFailedPro));
        return -1;
    }
    // A value past the six known results is still returned, not -1. The site page drops the
    // session; the production page only reports and resets the caption.
    if (ex.length >= kTelnetRows.size()) {
        if (site()) {
            linkLost(t::TelnetUnknown);
        } else {
            showError(t::TelnetUnknown);
            setCaption(Control::TelnetButton, t::StartTelnet);
        }
        return int(ex.length);
    }
    // For example, a result of 2 picks the "already started" row: information icon, caption set to
    // close telnet.
    const ToggleRow& row = kTelnetRows[ex.length];
    m_reporter.show(siteMessage(site() ? row.siteText : row.productionText, row.failure ? Icon::Error : Icon::Information));
    setCaption(Control::TelnetButton, row.closeCaptionAfter ? t::CloseTelnet : t::StartTelnet);
    return int(ex.length);
}

int Maintenance::rpcap(ToggleAction action)
{
    // Both pages pre-set the RPCAP caption, and every failure path sets it back to "open" before
    // linkLost.
    setCaption(Control::RpcapButton, action == ToggleAction::Start ? t::CloseRpcap : t::OpenRpcap);
    const ExchangeOutcome ex = exchange(m_link, cmd::Rpcap, uint32_t(action));
    if (ex.failure != StepFailure::None) {
        setCaption(Control::RpcapButton, t::OpenRpcap);
        linkLost(ex.failure == StepFailure::Send ? t::RpcapSendFailed : t::RpcapRecvFailed);
        return -1;
    }
    if (ex.length >= kRpcapRows.size()) {
        setCaption(Control::RpcapButton, t::OpenRpcap);
        linkLost(t::RpcapUnknown);
        return int(ex.length);
    }
    const ToggleRow& row = kRpcapRows[ex.length];
    m_reporter.show(siteMessage(row.siteText, row.failure ? Icon::Error : Icon::Information));
    setCaption(Control::RpcapButton, row.closeCaptionAfter ? t::CloseRpcap : t::OpenRpcap);
    return int(ex.length);
}

// Only STB kinds 0 and 1 read the self-check record. Other kinds read a body of size 0, show the
// done message and return nothing. The body size is fixed by kind, not taken from the result
// value.
std::optional<SelfCheckRecord> Maintenance::selfCheck(int stbKind)
{
    const bool readsRecord = stbKind == 0 || stbKind == 1;
    const size_t size = readsRecord ? SelfCheckRecord::kSize : 0;
    const ExchangeOutcome ex = exchange(m_link, cmd::SelfCheck, 1);
    if (ex.failure == StepFailure::Send) {
        linkLost(t::SelfCheckSendFailed);
        return std::nullopt;
    }
    if (ex.failure != StepFailure::None) {
        linkLost(t::RecvSystemFailedSite);
        return std::nullopt;
    }
    // A result of 0 means the check did not run.
    if (ex.length == 0) {
        // The check did not run; the 20 bytes of the empty answer keep the stream aligned.
        discardEmptyAnswer(m_link);
        showError(t::SelfCheckNotRun);
        return std::nullopt;
    }
    std::vector<uint8_t> body(size);
    if (m_link.Receive(body.data(), size, 0) != 0) {
        linkLost(t::SelfCheckRecvFailed);
        return std::nullopt;
    }
    showInfo(t::SelfCheckDone);
    if (!readsRecord)
        return std::nullopt;
    const SelfCheckRecord record = SelfCheckRecord::fromWire(body);
    m_reporter.label(Label::Usb1, usbText(record.usb1));
    m_reporter.label(Label::Usb2, usbText(record.usb2));
    m_reporter.label(Label::SmartCard, smartCardText(record.smartCard));
    // A USB count of -1 is the STB's error marker and is shown as an error text instead of a
    // number.
    if (record.usbCount == -1)
        m_reporter.labelText(Label::UsbCount, siteMessage(t::UsbCheckError, Icon::Error));
    else
        m_reporter.label(Label::UsbCount, QString::number(record.usbCount));
    return record;
}

namespace {

// Maps NetType 0-4 to its name: for example 3 gives "LAN". Anything else, such as 7 or -1, gives
// nullptr, and the label then shows the unknown-type error.
const char* netTypeName(int64_t netType)
{
    static const char* names[] = {"PPPOE", "DHCP", "DHCP+", "LAN", "IPoE"};
    return netType >= 0 && netType <= 4 ? names[netType] : nullptr;
}

} // namespace

// Sends parameter 2 instead of the site check's 1. The answer is the basic block followed by the
// self-check record, so the size is their sum. The action buttons stay disabled during the
// exchange. They are enabled again on every return except LinkLost.
ProductionCheckResult Maintenance::productionCheck(bool extendedRecord, const SnTest& snTest)
{
    using config::kBasicBlockLength;
    const size_t size = kBasicBlockLength + (extendedRecord ? SelfCheckRecord::kExtendedSize : SelfCheckRecord::kSize);
    m_reporter.enable(Control::ActionButtons, false);
    const ExchangeOutcome ex = exchange(m_link, cmd::SelfCheck, 2);
    if (ex.failure != StepFailure::None) {
        linkLost(ex.failure == StepFailure::Send ? t::SelfCheckSendFailed : t::RecvSystemFailedPro);
        return ProductionCheckResult::LinkLost;
    }
    if (ex.length == 0) {
        discardEmptyAnswer(m_link);
        m_reporter.enable(Control::ActionButtons, true);
        return ProductionCheckResult::Failed;
    }
    // Zero-filled, so a text field without its own terminator still ends inside the buffer.
    std::vector<uint8_t> body(size, 0);
    if (m_link.Receive(body.data(), body.size(), 0) != 0) {
        linkLost(t::RecvSystemFailedPro);
        return ProductionCheckResult::LinkLost;
    }
    // The first kBasicBlockLength bytes fill a basic record; the rest is parsed as the self-check
    // record.
    config::Record basic = config::Record::basic(0);
    basic.assignBytes(std::span<const uint8_t>(body).first(kBasicBlockLength));
    config::RecordFromWire(basic.bytes(), 0);
    const SelfCheckRecord check = SelfCheckRecord::fromWire(std::span<const uint8_t>(body).subspan(kBasicBlockLength));

    const QString mac = fromGbk(basic.text("MacAddr"));
    // Without the extended record, both MAC fields are shown joined by "; ".
    m_reporter.label(Label::Mac, extendedRecord ? mac : mac + QStringLiteral("; ") + fromGbk(basic.text("MacAddr2")));
    m_reporter.label(Label::Usb1, usbText(check.usb1));
    m_reporter.label(Label::Usb2, usbText(check.usb2));
    m_reporter.label(Label::SmartCard, smartCardText(check.smartCard));
    m_reporter.label(Label::UsbCount,
        check.usbCount == -1 ? siteMessage(t::ProUsbCheckError, Icon::Error).text() : QString::number(check.usbCount));
    const char* net = netTypeName(basic.integer("NetType"));
    m_reporter.label(Label::NetType, net ? QString::fromLatin1(net) : siteMessage(t::NetTypeUnknown, Icon::Error).text());
    m_reporter.label(Label::IpAddr, fromGbk(basic.text("IpAddr")));
    m_reporter.label(Label::HomePage, fromGbk(basic.text("HomePage")));
    // The SN is the text at the first byte of the answer's basic block.
    const QByteArray sn(
        reinterpret_cast<const char*>(body.data()), std::find(body.begin(), body.begin() + kBasicBlockLength, 0) - body.begin());
    m_reporter.label(Label::Sn, fromGbk(sn));
    if (extendedRecord) {
        m_reporter.label(Label::BlockStatus, fromGbk(check.blockStatus));
        m_reporter.label(Label::BadBlocks, QString::number(check.badBlocks));
    }

    // Without an SN test, every SN passes.
    const SnVerdict verdict = snTest ? snTest(sn) : SnVerdict::Ok;
    if (verdict != SnVerdict::Ok) {
        // Without the extended record, every SN failure shows the same text. With it, a wrong
        // length is told apart from other failures.
        const char* text = !extendedRecord ? t::SnWrong : verdict == SnVerdict::WrongLength ? t::SnLengthWrong : t::SnCheckFailed;
        showError(text);
    }
    m_reporter.enable(Control::ActionButtons, true);
    return verdict == SnVerdict::Ok ? ProductionCheckResult::Passed : ProductionCheckResult::Failed;
}

// A non-zero result means the STB refused the restart. The message is the only effect, and the
// caller learns the outcome from the return value.
bool boardTestRestart(StbLink& link, Reporter& reporter)
{
    const ExchangeOutcome ex = exchange(link, cmd::Restart, 0);
    const char* failure = nullptr;
    if (ex.failure == StepFailure::Send)
        failure = t::BoardRestartSendFailed;
    else if (ex.failure != StepFailure::None)
        failure = t::BoardRestartNoAnswer;
    else if (ex.length != 0)
        failure = t::BoardRestartRefused;
    if (failure)
        reporter.show(siteMessage(failure, Icon::Error));
    return !failure;
}

} // namespace bw::site
