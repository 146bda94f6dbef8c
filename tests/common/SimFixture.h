#pragma once
// Starts a simulated STB on a free loopback port for one test, with its own link state.
#include "StbSimulator.h"
#include "link/LinkContext.h"
#include "link/StbLink.h"

#include <gtest/gtest.h>
#include <memory>

namespace bwtest {

class SimFixture : public ::testing::Test {
protected:
    // Starts the simulator with `profile`; the fixture's link waits at most 2 s by default.
    void startSim(stbsim::SimProfile profile = {});
    // Connects `link` (the fixture's own by default) to the simulator; asserts success.
    void connect(bw::link::StbLink* link = nullptr);
    // Sends the system password and applies the answer the way a session does (2/3: cipher).
    uint32_t login(const std::string& password = "123456");

    void TearDown() override;

    stbsim::WireTrace& trace() { return sim->trace(); }
    std::vector<stbsim::TraceEntry> received() const; // commands the STB received, in order
    std::vector<stbsim::TraceEntry> sent() const;     // answers the STB sent, in order

    std::unique_ptr<stbsim::StbSimulator> sim;
    bw::link::LinkContext ctx;
    std::unique_ptr<bw::link::StbLink> link = std::make_unique<bw::link::StbLink>(ctx);
};

} // namespace bwtest
