/*
 * CliSession carries an STB command from its options to its output. parse takes the connection
 * options out of ctx.args and builds the reporter, open builds a SiteSession over the shared link,
 * state and reporter and connects, and finish prints the result and closes. parse must run before
 * open or finish, which dereference the reporter it creates. close runs from finish and again from
 * the destructor.
 */
#include "SessionOptions.h"

#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"

#include <QJsonDocument>

namespace bw::cli {

CliSession::CliSession(CliContext& ctx)
    : m_ctx(ctx)
    , m_link(ctx.link)
{
    // Record conversions are registered on the link context before any session can use it.
    config::registerRecordConversions(ctx.link);
}

CliSession::~CliSession()
{
    close();
}

bool CliSession::parse(const char* usage)
{
    QStringList& args = m_ctx.args;
    const QString ipv4 = takeOption(args, QStringLiteral("--ip"));
    const QString ipv6 = takeOption(args, QStringLiteral("--ipv6"));
    m_input.password = takeOption(args, QStringLiteral("--password"));
    // A port outside 1..65535 or a timeout that is not a whole number of seconds is a usage
    // error, never a wrapped or default value.
    bool portOk = false;
    const uint port = takeOption(args, QStringLiteral("--port"), QString::number(link::kManagementPort)).toUInt(&portOk);
    // toUInt accepts 70000, so the range is checked here; a --timeout of 2.5 fails toInt and a
    // negative one is refused, and both are folded into portOk.
    portOk = portOk && port >= 1 && port <= 65535;
    m_input.port = uint16_t(port);
    bool timeoutOk = false;
    const int timeout = takeOption(args, QStringLiteral("--timeout"), QStringLiteral("0")).toInt(&timeoutOk);
    portOk = portOk && timeoutOk && timeout >= 0;
    const bool json = takeFlag(args, QStringLiteral("--json"));
    const bool verbose = takeFlag(args, QStringLiteral("--verbose"));
    m_reporter = std::make_unique<CliReporter>(m_ctx.out, json, verbose);
    // Exactly one of --ip and --ipv6 is required: giving both or neither is a usage error.
    if ((ipv4.isEmpty() == ipv6.isEmpty()) || m_input.password.isEmpty() || !portOk) {
        m_ctx.err << "usage: boxwright-cli " << usage
                  << "\n  options: (--ip ADDR | --ipv6 ADDR) --password DIGITS [--port N] [--timeout S] [--json] [--verbose]"
                  << Qt::endl;
        return false;
    }
    m_input.family = ipv6.isEmpty() ? site::AddressFamily::IPv4 : site::AddressFamily::IPv6;
    m_input.ipv4 = ipv4;
    m_input.ipv6 = ipv6;
    // A timeout of 0 leaves the context's default wait untouched.
    if (timeout > 0)
        m_ctx.link.defaultWait = std::chrono::seconds(timeout);
    return true;
}

bool CliSession::open()
{
    m_session = std::make_unique<site::SiteSession>(m_link, m_state, *m_reporter, *m_ctx.clock);
    // Success needs both the Up result and a link that is still open.
    return m_session->connect(m_input, language()) == site::ConnectResult::Up && m_link.isOpen();
}

void CliSession::close()
{
    // The keep-alive is stopped before the link is closed.
    if (m_session)
        m_session->keepAlive().stop();
    m_link.Close();
}

int CliSession::finish(int code, QJsonObject result, const QStringList& textLines)
{
    // JSON mode prints the result object with exitCode, messages and labels added and ignores the
    // text lines; text mode prints addLine's lines, then textLines, and ignores result.
    if (m_reporter->json()) {
        result.insert(QStringLiteral("exitCode"), code);
        result.insert(QStringLiteral("messages"), m_reporter->messages());
        result.insert(QStringLiteral("labels"), m_reporter->labels());
        m_ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& line : m_lines + textLines)
            m_ctx.out << line << '\n';
    }
    m_ctx.out.flush();
    close();
    return code;
}

} // namespace bw::cli
