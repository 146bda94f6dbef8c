/*
 * Builds the connect input for the simulated STB on the loopback address and opens a session that
 * must come up before a test body runs. It also filters the command codes the STB received and
 * stops the keep-alive before the session is destroyed. The two free functions build reporter
 * lines by putting an "error: " or "info: " prefix before the translated text.
 */
#include "SiteFixture.h"

#include "link/CommandCatalogue.h"

namespace bwtest {

bw::site::SiteConnectInput SiteFixture::input(const QString& password) const
{
    bw::site::SiteConnectInput in;
    in.ipv4 = QStringLiteral("127.0.0.1");
    in.password = password;
    // The port is 0 when no simulator has been started.
    in.port = sim ? sim->port() : 0;
    return in;
}

void SiteFixture::openSession(stbsim::SimProfile profile, bw::Language language)
{
    startSim(std::move(profile));
    session = std::make_unique<bw::site::SiteSession>(*link, state, reporter, clock);
    // On failure, the message lists the reporter's events. The reporter and trace are then cleared
    // so that the test sees only its own activity.
    ASSERT_EQ(session->connect(input(), language), bw::site::ConnectResult::Up) << reporter.events().join(u'\n').toStdString();
    reporter.clear();
    trace().clear();
}

std::vector<uint16_t> SiteFixture::receivedCodes(bool withKeepAlive) const
{
    std::vector<uint16_t> codes;
    for (const auto& e : received())
        if (withKeepAlive || e.code != bw::link::cmd::KeepAlive)
            codes.push_back(e.code);
    return codes;
}

void SiteFixture::TearDown()
{
    // The keep-alive is stopped while the session still exists, before the session is reset.
    if (session)
        session->keepAlive().stop();
    session.reset();
    SimFixture::TearDown();
}

QString error(const char* context, const char* source)
{
    return QStringLiteral("error: ") + QCoreApplication::translate(context, source);
}

QString info(const char* context, const char* source)
{
    return QStringLiteral("info: ") + QCoreApplication::translate(context, source);
}

} // namespace bwtest
