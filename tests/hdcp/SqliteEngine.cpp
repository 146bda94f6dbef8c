// The SQLite test program: the engine-parameterised cases run on an SQLite file.
#include "HdcpTestSupport.h"

namespace bwtest {

ThrowawayPostgres* postgresServer()
{
    return nullptr;
}
std::vector<bw::hdcp::Engine> enginesUnderTest()
{
    return {bw::hdcp::Engine::Sqlite};
}

} // namespace bwtest
