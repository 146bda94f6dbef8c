// stbsim: serves the STB management protocol for demos, benchmarks and manual tests.
#include "BoardTestService.h"
#include "SimRecords.h"
#include "StbSimulator.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The signal handlers only set these flags, and the main loop polls them every 20 ms. sig_atomic_t
// is the type a handler may write.
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_leave = 0;
volatile std::sig_atomic_t g_arrive = 0;
void onSignal(int) { g_stop = 1; }
void onLeave(int) { g_leave = 1; }
void onArrive(int) { g_arrive = 1; }

void usage()
{
    std::puts(
        "usage: stbsim [options]\n"
        "  --listen ADDR:PORT       listen here (IPv4, or [IPv6]:PORT); repeatable; default 127.0.0.1:10042\n"
        "  --profile FILE           JSON profile (records, results, faults)\n"
        "  --password DIGITS        the system password the STB accepts\n"
        "  --password-answer N      answer to the right password (2, 3, 4 or other = plain)\n"
        "  --key-version TEXT       answer to the key-version query (empty: refuse)\n"
        "  --type TEXT              hardware model and software version (empty: none)\n"
        "  --trace FILE             append one JSON line per command and answer\n"
        "  --port-file FILE         write the bound ports, one per line, once listening\n"
        "  --config FILE.ini        the STB's configuration from a parameter ini file\n"
        "  --rewrite KEY=VALUE      after each basic write the STB sets KEY to VALUE; repeatable\n"
        "  --latency-ms N           wait N ms before every answer (a network round trip)\n"
        "  --board-test ADDR:PORT   serve the board-test frames here (TCP, IPv4; a box uses 10044)\n"
        "  --board-start ADDR:PORT  answer start datagrams here (UDP, IPv4; a box uses 10045)\n"
        "  --leave-after MS         the box leaves (stops answering) MS milliseconds after start\n"
        "  --arrive-after MS        and arrives again MS milliseconds after start\n"
        "SIGUSR1 makes the box leave, SIGUSR2 makes it arrive.");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> listen;
    stbsim::SimProfile profile;
    std::string trace, portFile, boardTcp, boardUdp;
    long leaveAfter = -1, arriveAfter = -1;
    std::vector<std::pair<std::string, std::string>> overrides;
    // Every option except --help takes a value, so the next argument is consumed even if it looks
    // like an option.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "stbsim: %s needs a value\n", arg.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--listen")
            listen.push_back(value);
        else if (arg == "--profile") {
            std::string error;
            // A later --profile replaces the whole profile loaded before it, including records.
            auto loaded = stbsim::loadSimProfile(value, error);
            if (!loaded) {
                std::fprintf(stderr, "stbsim: %s\n", error.c_str());
                return 2;
            }
            profile = std::move(*loaded);
        } else if (arg == "--trace")
            trace = value;
        else if (arg == "--port-file")
            portFile = value;
        else if (arg == "--leave-after" || arg == "--arrive-after") {
            char* end = nullptr;
            const long ms = std::strtol(value.c_str(), &end, 10);
            // The whole text must be a non-negative decimal number, so "250ms" and an empty value
            // are refused.
            if (value.empty() || *end || ms < 0) {
                std::fprintf(stderr, "stbsim: %s takes milliseconds\n", arg.c_str());
                return 2;
            }
            (arg == "--leave-after" ? leaveAfter : arriveAfter) = ms;
        }
        else if (arg == "--board-test")
            boardTcp = value;
        else if (arg == "--board-start")
            boardUdp = value;
        else if (arg == "--password" || arg == "--password-answer" || arg == "--key-version" || arg == "--type"
                 || arg == "--config" || arg == "--rewrite" || arg == "--latency-ms")
            overrides.emplace_back(arg, value); // applied after the profile, whatever the order
        else {
            std::fprintf(stderr, "stbsim: unknown option %s\n", arg.c_str());
            usage();
            return 2;
        }
    }
    // Overrides run in command-line order after the profile. So --config replaces records from the
    // profile file, and a second --config replaces the records of the first.
    for (const auto& [opt, value] : overrides) {
        if (opt == "--password")
            profile.password = value;
        else if (opt == "--password-answer" || opt == "--latency-ms") {
            char* end = nullptr;
            const unsigned long n = std::strtoul(value.c_str(), &end, 10);
            // Both numeric options share this check: decimal digits only, and at most 600000.
            if (value.empty() || *end || n > 600000) {
                std::fprintf(stderr, "stbsim: %s takes a number\n", opt.c_str());
                return 2;
            }
            if (opt == "--latency-ms")
                profile.latencyMs = int(n);
            else
                profile.passwordAnswer = uint32_t(n);
        } else if (opt == "--key-version")
            profile.keyVersionText = value;
        else if (opt == "--type")
            profile.typeText = value;
        else if (opt == "--config") {
            std::string error;
            if (!stbsim::loadConfigurationIni(QString::fromStdString(value), profile, error)) {
                std::fprintf(stderr, "stbsim: %s\n", error.c_str());
                return 2;
            }
        } else if (opt == "--rewrite") {
            const size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0) {
                std::fprintf(stderr, "stbsim: --rewrite takes KEY=VALUE\n");
                return 2;
            }
            profile.rewrite[value.substr(0, eq)] = value.substr(eq + 1);
        }
    }
    if (listen.empty())
        listen.push_back("127.0.0.1:10042");

    // The simulator gets its own copy of the profile, and the board-test service below is built
    // from the same profile's boardTest.
    stbsim::StbSimulator sim(profile);
    // The trace file is opened before start, so the first connection's traffic is recorded.
    if (!trace.empty() && !sim.trace().openFile(trace)) {
        std::fprintf(stderr, "stbsim: cannot open trace file %s\n", trace.c_str());
        return 2;
    }
    std::string error;
    if (!sim.start(listen, error)) {
        std::fprintf(stderr, "stbsim: %s\n", error.c_str());
        return 1;
    }
    // The board-test service runs when either of its addresses is given.
    stbsim::BoardTestService board(profile.boardTest);
    if (!boardTcp.empty() || !boardUdp.empty()) {
        // Either address alone starts the service, and the missing one defaults to loopback port
        // 10044 for TCP or 10045 for UDP.
        if (!board.start(boardTcp.empty() ? "127.0.0.1:10044" : boardTcp, boardUdp.empty() ? "127.0.0.1:10045" : boardUdp,
                         error)) {
            std::fprintf(stderr, "stbsim: %s\n", error.c_str());
            return 1;
        }
    }
    // Termination handlers are installed only after everything has started; a signal arriving
    // earlier ends the process the default way.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::string ports;
    for (size_t i = 0; i < listen.size(); ++i) {
        std::printf("stbsim: listening on %s (port %u)\n", listen[i].c_str(), unsigned(sim.port(i)));
        ports += std::to_string(sim.port(i)) + "\n";
    }
    // Board ports are listed only when the service reports a nonzero TCP port. They follow the
    // simulator's ports, TCP before UDP.
    if (board.tcpPort()) {
        std::printf("stbsim: board tests on TCP port %u, start datagrams on UDP port %u\n", unsigned(board.tcpPort()),
                    unsigned(board.udpPort()));
        ports += std::to_string(board.tcpPort()) + "\n" + std::to_string(board.udpPort()) + "\n";
    }
    std::fflush(stdout);
    if (!portFile.empty()) {
        // The ports are written under a temporary name and then renamed, so a reader waiting for
        // the port file never sees it half written.
        const std::string tmp = portFile + ".tmp";
        std::ofstream(tmp) << ports;
        std::rename(tmp.c_str(), portFile.c_str());
    }
    // The leave and arrive handlers are installed only after the port file has been written.
    std::signal(SIGUSR1, onLeave);
    std::signal(SIGUSR2, onArrive);
    const auto started = std::chrono::steady_clock::now();
    // Fires once after its delay has passed, then sets the delay to -1 so it never fires again.
    // For example, --leave-after 500 makes leave() run on the first 20 ms tick at or after 500 ms.
    auto due = [&](long& ms) {
        const bool now = ms >= 0 && std::chrono::steady_clock::now() - started >= std::chrono::milliseconds(ms);
        if (now)
            ms = -1;
        return now;
    };
    while (!g_stop) {
        ::usleep(20000);
        // Leave is checked before arrive in each tick, so if both are due together the box leaves
        // and arrives again at once.
        if (g_leave || due(leaveAfter)) {
            g_leave = 0;
            sim.leave();
            std::printf("stbsim: the box left\n");
            std::fflush(stdout);
        }
        if (g_arrive || due(arriveAfter)) {
            g_arrive = 0;
            sim.arrive();
            std::printf("stbsim: the box arrived\n");
            std::fflush(stdout);
        }
    }
    // The board-test service stops first, then the simulator, whose stop() also wakes any leave()
    // or arrive() still waiting.
    board.stop();
    sim.stop();
    return 0;
}
