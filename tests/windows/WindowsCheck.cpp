// A console program over the Windows build of the link and the platform files: connects to an
// STB service, probes it, starts its board-test service by datagram, flushes the ARP cache and
// names the ".py" interpreter. Built by scripts/windows-check so that every symbol these need
// from Winsock and the IP and shell helpers is resolved at link time.
#include "link/CommandCatalogue.h"
#include "link/LinkContext.h"
#include "link/Socket.h"
#include "link/StbLink.h"
#include "production/BoardTestLink.h"
#include "production/platform/ScriptProcess.h"
#include "site/platform/ArpCache.h"

#include <cstdint>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    const std::string address = argc > 1 ? argv[1] : "127.0.0.1";
    const std::string flushed = bw::platform::flushArpCache(std::chrono::seconds(5));
    std::printf("ARP cache: %s\n", flushed.empty() ? "flushed" : flushed.c_str());
    std::printf(".py runs with: %s\n", bw::platform::pythonInterpreter().c_str());
    {
        bw::platform::ScriptTree tree;
        tree.adopt(0);
        tree.killAll();
    }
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
