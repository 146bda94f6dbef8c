// The PostgreSQL test program: one throwaway server for the whole run, on a free loopback
// port. Outside CI a machine without PostgreSQL skips these cases; under CI that is a failure.
#include "HdcpTestSupport.h"

#include <QtGlobal>

namespace bwtest {

namespace {

ThrowawayPostgres* g_server = nullptr;

class PostgresEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        m_server = std::make_unique<ThrowawayPostgres>();
        QString error;
        if (!m_server->start(error)) {
            const bool ci = qEnvironmentVariable("CI") == QLatin1String("true");
            if (ci)
                FAIL() << "PostgreSQL did not start: " << error.toStdString();
            GTEST_SKIP() << "skipped: PostgreSQL is not available: " << error.toStdString();
        }
        g_server = m_server.get();
    }
    void TearDown() override
    {
        g_server = nullptr;
        m_server.reset();
    }

private:
    std::unique_ptr<ThrowawayPostgres> m_server;
};

[[maybe_unused]] ::testing::Environment* const g_environment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

} // namespace

ThrowawayPostgres* postgresServer()
{
    return g_server;
}
std::vector<bw::hdcp::Engine> enginesUnderTest()
{
    return {bw::hdcp::Engine::Postgres};
}

} // namespace bwtest
