/*
 * Drives the site page's connect, STB type query and disconnect over one StbLink, reporting each
 * step through the Reporter and leaving the result in SessionState. connect validates input, opens
 * the link unless a password retry is pending, sends the password and, by its answer, negotiates
 * the key version or applies encipherment, then queryType asks for the type. Only a received type
 * text sets sessionUp and configAllowed. m_passwordPending carries state between calls: while set,
 * the next connect reuses the open link.
 */
#include "site/SiteSession.h"

#include "common/Gbk.h"
#include "site/SessionSteps.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"

namespace bw::site {

namespace t = session_text;

namespace {

Message sessionMessage(const char* text, Icon icon = Icon::Error)
{
    return Message {t::kContext, text, icon, {}};
}

} // namespace

const char* sessionStatusText(const SessionState& state)
{
    return state.sessionUp ? t::KeepConnect : t::Idle;
}

SiteSession::SiteSession(link::StbLink& link, SessionState& state, Reporter& reporter, Clock& clock)
    : m_link(link)
    , m_state(state)
    , m_reporter(reporter)
    , m_keepAlive(link, clock)
{
}

// The keep-alive was built on the link, so it is stopped rather than left running past this
// session.
SiteSession::~SiteSession()
{
    m_keepAlive.stop();
}

bool SiteSession::checkInput(const SiteConnectInput& input, QString& address)
{
    if (input.family == AddressFamily::IPv4) {
        address = input.ipv4.trimmed();
        // Only an empty or all-zero address is rejected here.
        if (address.isEmpty() || address == QLatin1String("0.0.0.0")) {
            m_reporter.show(sessionMessage(t::BadIpv4));
            return false;
        }
    } else {
        address = input.ipv6.trimmed();
        if (!address.contains(QLatin1Char(':')) && address != QLatin1String("INADDR_ANY6")) {
            m_reporter.show(sessionMessage(t::BadIpv6));
            return false;
        }
    }
    if (input.password.isEmpty()) {
        m_reporter.show(sessionMessage(t::NoPassword));
        // An empty password also clears and focuses the field; a malformed one only shows a
        // message.
        m_reporter.clearAndFocus(Control::PasswordInput);
        return false;
    }
    if (!isSystemPassword(input.password)) {
        m_reporter.show(sessionMessage(t::BadPassword));
        return false;
    }
    return true;
}

// Restores the idle page, closes the link before showing the message, and ends a pending retry so
// the next connect opens a new link.
void SiteSession::failLogin(const char* message)
{
    m_reporter.caption(Control::ConnectButton, sessionMessage(t::ConnectStb));
    m_reporter.enable(Control::AddressInput, true);
    m_reporter.status(sessionMessage(t::Idle));
    m_link.Close();
    m_reporter.show(sessionMessage(message));
    m_passwordPending = false;
}

void SiteSession::fail(const char* message)
{
    m_link.Close();
    m_reporter.show(sessionMessage(message));
}

ConnectResult SiteSession::connect(const SiteConnectInput& input, Language language)
{
    // Reset before the input check, so even rejected input leaves no earlier session marked up.
    m_link.context().connectedFlag = 0;
    m_keepAlive.stop(); // a keep-alive of an earlier session ends with its flag
    m_state.sessionUp = 0;
    QString address;
    if (!checkInput(input, address))
        return ConnectResult::Failed;

    // While a retry is pending the link is still open, so only the password is sent again.
    if (!m_passwordPending) {
        m_reporter.status(sessionMessage(t::Connecting));
        const uint16_t port = input.family == AddressFamily::IPv4 ? input.port : link::kManagementPort;
        if (m_link.Connect(address.toStdString(), port) != 0) {
            m_reporter.status(sessionMessage(t::Idle));
            m_link.Close();
            m_reporter.show(sessionMessage(t::ConnectFailed));
            return ConnectResult::Failed;
        }
        // Stored only once the link is up; the record reads compare it with the factory address.
        m_state.setAddress(address);
    }

    m_reporter.status(sessionMessage(t::SendingCode));
    // The page says it waits while it waits for the answer, not after it came.
    const PasswordOutcome pw = sendSystemPassword(
        m_link, input.password.toLatin1(), [this] { m_reporter.status(sessionMessage(t::WaitingAttestation)); });
    if (pw.failure == StepFailure::Send) {
        failLogin(t::PasswordSendFailed);
        return ConnectResult::Failed;
    }
    if (pw.failure != StepFailure::None) {
        failLogin(t::PasswordAnswerFailed);
        return ConnectResult::Failed;
    }

    if (pw.answer == 1) {
        m_reporter.caption(Control::ConnectButton, sessionMessage(t::Send));
        m_reporter.enable(Control::AddressInput, false);
        m_reporter.show(sessionMessage(t::PasswordWrong));
        m_reporter.clearAndFocus(Control::PasswordInput);
        m_passwordPending = true;
        return ConnectResult::PasswordPending;
    }
    // Only answer 4 negotiates a key version, sets connectedFlag and starts the keep-alive; Plain
    // still counts as connected.
    if (pw.answer == 4) {
        switch (negotiateKeyVersion(m_link)) {
        case KeyVersionOutcome::SendFailed: failLogin(t::KeyVersionSendFailed); return ConnectResult::Failed;
        case KeyVersionOutcome::ReceiveFailed: failLogin(t::KeyVersionReceiveFailed); return ConnectResult::Failed;
        case KeyVersionOutcome::StbNewer:
            // After a refused key version the page is idle again, as after every failure.
            failLogin(t::KeyVersionNewer);
            return ConnectResult::Failed;
        case KeyVersionOutcome::Enciphered:
        case KeyVersionOutcome::Plain: break;
        }
        m_link.context().connectedFlag = 1;
        m_keepAlive.start();
    } else {
        // Answers 2 and 3 switch on encipherment; any other, such as 0, leaves the link plain and
        // the login continues.
        applyPasswordAnswer(m_link, pw.answer);
    }

    m_reporter.status(sessionMessage(t::KeepConnect));
    m_reporter.caption(Control::ConnectButton, sessionMessage(t::ConnectStb));
    m_passwordPending = false;
    m_reporter.refresh(Refresh::ConnectedLook);
    queryType(language);
    // queryType closes the link on each failure; an empty type answer outside Chinese keeps it
    // open, so Up can return while sessionUp is 0.
    return m_link.isOpen() ? ConnectResult::Up : ConnectResult::Failed;
}

void SiteSession::queryType(Language language)
{
    const TypeOutcome type = queryStbType(m_link);
    // A closed link means no session, whatever the page showed a moment ago.
    auto down = [this] {
        m_reporter.status(sessionMessage(t::Idle));
        m_reporter.refresh(Refresh::DisconnectedLook);
    };
    if (type.failure == StepFailure::Send) {
        fail(t::TypeSendFailed);
        down();
        return;
    }
    if (type.failure == StepFailure::Header) {
        fail(t::TypeHeaderFailed);
        m_reporter.labelText(Label::StbType, sessionMessage(t::TypeHeaderLabel));
        down();
        return;
    }
    if (type.failure == StepFailure::Receive) {
        fail(t::TypeReceiveFailed);
        m_reporter.labelText(Label::StbType, sessionMessage(t::TypeReceiveLabel));
        down();
        return;
    }
    if (type.empty) {
        m_reporter.show(sessionMessage(t::TypeEmpty));
        m_reporter.labelText(Label::StbType, sessionMessage(t::TypeEmptyLabel));
        if (language == Language::Chinese) {
            m_link.Close();
            down();
        }
        return;
    }
    m_state.setStbTypeString(type.text);
    m_reporter.labelText(Label::StbType, Message {t::kContext, t::TypeIs, Icon::Information, {fromGbk(type.text)}});
    // The only place these are set; every earlier return leaves them cleared.
    m_state.sessionUp = 1;
    m_state.configAllowed = true;
}

void SiteSession::disconnect()
{
    m_state.configAllowed = false;
    m_state.sessionUp = 0;
    // Runs before the link is closed, so the callback can still use it.
    if (m_onDisconnect)
        m_onDisconnect();
    m_link.Close();
    m_keepAlive.stop();
    m_passwordPending = false;
    m_reporter.refresh(Refresh::ClearResults);
    m_reporter.refresh(Refresh::DisconnectedLook);
    m_reporter.caption(Control::TelnetButton, Message {site_text::kContext, site_text::StartTelnet, Icon::Information, {}});
    m_reporter.status(sessionMessage(t::Idle));
}

} // namespace bw::site
