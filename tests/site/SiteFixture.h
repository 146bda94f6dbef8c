#pragma once
// A simulated STB, a site session over the fixture's link, a recording reporter and a fast
// clock: what the site workflow tests share.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "common/SimFixture.h"
#include "site/SessionState.h"
#include "site/SiteSession.h"

#include <QStringList>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace bwtest {

class SiteFixture : public SimFixture {
protected:
    // Starts the simulator and opens a session with its password; asserts that it came up.
    void openSession(stbsim::SimProfile profile = {}, bw::Language language = bw::Language::English);
    bw::site::SiteConnectInput input(const QString& password = QStringLiteral("123456")) const;
    // The codes the STB received, in order (optionally without keep-alives).
    std::vector<uint16_t> receivedCodes(bool withKeepAlive = false) const;
    void TearDown() override;

    bw::RecordingReporter reporter;
    bw::FastClock clock {std::chrono::microseconds(200)};
    bw::site::SessionState state;
    std::unique_ptr<bw::site::SiteSession> session;
};

// Error / info lines as the recording reporter writes them.
QString error(const char* context, const char* source);
QString info(const char* context, const char* source);

} // namespace bwtest
