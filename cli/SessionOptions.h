#pragma once
// What every STB command of the CLI shares: the address and password options, opening the
// session, and printing the result (text or --json).
#include "CliContext.h"
#include "CliReporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "site/SessionState.h"
#include "site/SiteSession.h"

#include <QJsonObject>
#include <memory>

namespace bw::cli {

// Exit codes of the STB commands.
enum Exit : int {
    ExitOk = 0,
    ExitFailed = 1, // no session, or an exchange failed
    ExitUsage = 2,
    ExitRefused = 4, // the STB refused what was asked
    ExitRewritten = 5, // written, but the STB rewrote parameters
};

// A session opened from the command line: --ip ADDR | --ipv6 ADDR, --password DIGITS,
// [--port N] (IPv4), [--timeout SECONDS] (each wait), [--json], [--verbose].
class CliSession {
public:
    explicit CliSession(CliContext& ctx);
    ~CliSession();
    // Takes the options out of ctx.args; false (after printing the usage) when they are wrong.
    bool parse(const char* usage);
    // Connects, logs in and queries the type; false when no session came up.
    bool open();
    void close();

    CliReporter& reporter() { return *m_reporter; }
    link::StbLink& link() { return m_link; }
    site::SessionState& state() { return m_state; }
    config::ConfigStore& store() { return m_store; }
    Language language() const { return m_ctx.language.current(); }
    Clock& clock() { return *m_ctx.clock; }
    // The options as given (the station's own connect takes them).
    QString address() const { return m_input.family == site::AddressFamily::IPv4 ? m_input.ipv4 : m_input.ipv6; }
    uint16_t port() const { return m_input.port; }
    QString password() const { return m_input.password; }

    // A line of the command's text output (printed by finish, not in --json mode).
    void addLine(const QString& line) { m_lines << line; }
    // Prints `result` as JSON (with the messages and labels) or the given text lines.
    int finish(int code, QJsonObject result, const QStringList& textLines = {});

private:
    CliContext& m_ctx;
    link::StbLink m_link;
    site::SessionState m_state;
    config::ConfigStore m_store;
    site::SiteConnectInput m_input;
    std::unique_ptr<CliReporter> m_reporter;
    std::unique_ptr<site::SiteSession> m_session;
    QStringList m_lines;
};

} // namespace bw::cli
