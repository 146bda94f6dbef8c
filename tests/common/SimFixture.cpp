/*
 * Runs one simulator per test on a free loopback port and drives the fixture's StbLink against it.
 * connect, received and sent all dereference sim, so startSim must come first, and login needs a
 * connected link. login sends the system password, reads the answer from the header's length
 * field, and turns the cipher on when the answer is 2 or 3, storing it in ctx.keyVersion. TearDown
 * always closes the link and stops the simulator only if one was started.
 */
#include "common/SimFixture.h"

#include "link/CommandCatalogue.h"

namespace bwtest {

void SimFixture::startSim(stbsim::SimProfile profile)
{
    ctx.defaultWait = std::chrono::seconds(2);
    ctx.connectWait = std::chrono::seconds(2);
    sim = std::make_unique<stbsim::StbSimulator>(std::move(profile));
    std::string error;
    ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
}

void SimFixture::connect(bw::link::StbLink* l)
{
    ASSERT_TRUE(sim);
    ASSERT_EQ((l ? l : link.get())->Connect("127.0.0.1", sim->port()), 0);
}

uint32_t SimFixture::login(const std::string& password)
{
    using namespace bw::link;
    ctx.keyVersion = 1;
    EXPECT_EQ(link->SendCommand(cmd::SystemPassword, uint32_t(password.size()), password.data()), 0);
    const CommandHeader* h = link->ReceiveHeader();
    EXPECT_NE(h, nullptr);
    if (!h)
        return 0;
    EXPECT_EQ(h->code, 2);
    const uint32_t answer = h->length;
    if (answer == 2 || answer == 3) {
        link->setEncrypted(true);
        ctx.keyVersion = int(answer);
    }
    return answer;
}

void SimFixture::TearDown()
{
    link->Close();
    if (sim)
        sim->stop();
}

std::vector<stbsim::TraceEntry> SimFixture::received() const
{
    std::vector<stbsim::TraceEntry> out;
    for (auto& e : sim->trace().entries())
        if (e.direction == stbsim::TraceEntry::Direction::In)
            out.push_back(e);
    return out;
}

std::vector<stbsim::TraceEntry> SimFixture::sent() const
{
    std::vector<stbsim::TraceEntry> out;
    for (auto& e : sim->trace().entries())
        if (e.direction == stbsim::TraceEntry::Direction::Out)
            out.push_back(e);
    return out;
}

} // namespace bwtest
