#pragma once
// The site tool's session (the connect page): connect with the password check, the
// password-pending state, key-version negotiation, keep-alive and the STB type query, and the
// disconnect. Runs on whichever thread calls it and reports only through the Reporter.
//
//   SiteSession session(link, state, reporter);        // one per connect page
//   session.connect({family, ipv4, ipv6, password}, Language::English);
//   ... reads, writes, maintenance ...
//   session.disconnect();
#include "common/Clock.h"
#include "common/Language.h"
#include "common/Reporter.h"
#include "link/CommandCatalogue.h"
#include "link/StbLink.h"
#include "site/KeepAlive.h"
#include "site/SessionState.h"

#include <functional>

namespace bw::site {

enum class AddressFamily { IPv4 = 0, IPv6 = 1 };

struct SiteConnectInput {
    AddressFamily family = AddressFamily::IPv4;
    QString ipv4; // the IP-address control's text; "0.0.0.0" when empty
    QString ipv6;
    QString password; // digits 1-9
    uint16_t port = link::kManagementPort; // IPv4 only; IPv6 always uses the management port
};

enum class ConnectResult {
    Up, // session established (the type may still be unknown)
    PasswordPending, // wrong password: the link stays open, the next connect sends only it
    Failed, // refused input or a failed step (the link is closed, except as noted)
};

class SiteSession {
public:
    SiteSession(link::StbLink& link, SessionState& state, Reporter& reporter, Clock& clock = systemClock());
    ~SiteSession();

    ConnectResult connect(const SiteConnectInput& input, Language language);
    // Nothing is sent: clears the session flags (and whatever `onDisconnect` clears), closes
    // the link and returns the page to its disconnected look.
    void disconnect();

    bool passwordPending() const { return m_passwordPending; }
    KeepAlive& keepAlive() { return m_keepAlive; }
    // Called by the disconnect to clear the records' STB kind (g_iStbType) and similar.
    void setOnDisconnect(std::function<void()> clear) { m_onDisconnect = std::move(clear); }

private:
    bool checkInput(const SiteConnectInput& input, QString& address);
    // Closes the link and puts the page back to "Connect STB" / address enabled / idle.
    void failLogin(const char* message);
    void fail(const char* message);
    void queryType(Language language);

    link::StbLink& m_link;
    SessionState& m_state;
    Reporter& m_reporter;
    KeepAlive m_keepAlive;
    bool m_passwordPending = false;
    std::function<void()> m_onDisconnect;
};

// The status text a connect page shows for the session-up flag after a language change.
const char* sessionStatusText(const SessionState& state);

} // namespace bw::site
