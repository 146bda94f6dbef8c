// A console program over the Windows build of the link: connects to an STB service, probes
// it, and starts its board-test service by datagram. Built by scripts/windows-check so that every
// symbol the link needs from Winsock is resolved at link time.
#include "link/CommandCatalogue.h"
#include "link/LinkContext.h"
#include "link/Socket.h"
#include "link/StbLink.h"
#include "production/BoardTestLink.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string address = argc > 1 ? argv[1] : "127.0.0.1";
    bw::net::Endpoint endpoint;
    if (!bw::net::resolve(address, bw::link::kManagementPort, bw::net::Family::V4, bw::net::Lookup::AllowNames, endpoint)) {
        std::printf("%s does not resolve\n", address.c_str());
        return 1;
    }
    std::printf("probe: %s\n", bw::net::probeConnect(endpoint, std::chrono::seconds(3)) ? "answered" : "no answer");

    bw::link::LinkContext context;
    bw::link::StbLink link(context);
    if (link.Connect(address, bw::link::kManagementPort) != 0) {
        std::printf("no connection to %s\n", address.c_str());
        return 1;
    }
    if (link.SendCommand(bw::link::cmd::KeepAlive, 0, nullptr) != 0)
        return 1;
    link.Close();

    bw::SystemClock clock;
    bw::production::BoardTestLink boardTest;
    const bool started = boardTest.Start(address, bw::production::kBoardStartPort, clock);
    std::printf("board test %s\n", started ? "started" : "not started");
    return 0;
}
