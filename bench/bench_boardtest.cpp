// One whole board-test run of the twelve items against the simulated board-test service, with
// the start waits zeroed: items 1-11 in one run (the operator answers Yes), then the WiFi
// function test alone (it may not share a run). The baseline does the same frame exchanges
// with plain sockets against the same service, measured in the same process.
#include "BoardTestService.h"
#include "QuietReporter.h"
#include "link/Socket.h"
#include "production/AnsweringReporter.h"
#include "production/BoardTests.h"

#include "BenchTimes.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>

using namespace bw::production;

namespace {

// The service is built and started once per process, on first use by either benchmark. Its
// panel-keys item answers with eight Pass replies, which matches `r.panelKeys = 8` in the tool run
// and the eight replies that `rawRun` reads for that item. Both addresses ask for port 0, so the
// ports in use are read back through `tcpPort()` and `udpPort()`. The result of `start` is not
// checked here; if the service failed to start, each run fails instead.
stbsim::BoardTestService& service()
{
    static stbsim::BoardTestService s([] {
        stbsim::SimBoardTest cfg;
        cfg.items[kCodePanelKeys] = std::vector<stbsim::BoardReply>(8, stbsim::BoardReply::Pass);
        return cfg;
    }());
    static bool started = [] {
        std::string error;
        return s.start("127.0.0.1:0", "127.0.0.1:0", error);
    }();
    (void)started;
    return s;
}

// Index i stands for item i + 1, as `rawRun` reads `items[item - 1]`. So this array selects items
// 1 to 11, and `kWifiRun` selects item 12 alone.
const std::array<bool, kItemCount> kFirstRun {true, true, true, true, true, true, true, true, true, true, true, false};
const std::array<bool, kItemCount> kWifiRun {false, false, false, false, false, false, false, false, false, false, false, true};

// All nine start delays are set to zero, so the timed run contains no start waits; only the listen
// wait stays at 200 ms.
TestLinkTimings zeroWaits()
{
    TestLinkTimings t;
    t.startDelays.assign(9, std::chrono::milliseconds(0));
    t.startListen = std::chrono::milliseconds(200);
    return t;
}

void BM_BoardTest_Tool(benchmark::State& state)
{
    // The quiet reporter answers every question with 1, which stands for the operator's Yes.
    QuietReporter quiet;
    BoardTestView view;
    bw::FastClock clock;
    bool ok = true;
    // Each iteration does two runs, each with a fresh link, so the WiFi test never shares a run
    // with items 1 to 11.
    for (auto _ : state) {
        for (const auto& items : {kFirstRun, kWifiRun}) {
            BoardTestLink link(zeroWaits());
            BoardTestRequest r;
            r.address = QStringLiteral("127.0.0.1");
            r.tcpPort = service().tcpPort();
            r.udpPort = service().udpPort();
            r.items = items;
            r.keyByKey = true;
            r.panelKeys = 8;
            BoardTestRun run(link, quiet, view, clock);
            ok = ok && run.run(r).passed();
        }
    }
    // A failing run does not stop the loop. The benchmark is marked as failed once, after all
    // iterations.
    if (!ok)
        state.SkipWithError("a board-test run did not pass");
}

// Sends the whole request. Then, only if `reply` is set, it reads `replies` full frames, each as
// long as a `TestFrame`. Verdict frames pass `reply = false` and are only sent.
bool rawExchange(int fd, const TestFrame& request, bool reply, int replies = 1)
{
    if (!bw::net::sendAll(fd, request.data(), request.size()))
        return false;
    for (int i = 0; reply && i < replies; ++i) {
        TestFrame in {};
        size_t got = 0;
        // TCP may deliver a frame in pieces, so reading loops until the frame is full. A `recv` of
        // 0 (peer closed) or a negative value (error) ends the exchange with false.
        while (got < in.size()) {
            const ssize_t n = ::recv(fd, in.data() + got, in.size() - got, 0);
            if (n <= 0)
                return false;
            got += size_t(n);
        }
    }
    return true;
}

// The same datagrams and frames with plain sockets: start, connect, STB ID, items, verdicts.
bool rawRun(const std::array<bool, kItemCount>& items)
{
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(service().udpPort());
    // The start request goes as one UDP datagram. The run counts as started only if the answer is
    // a whole frame.
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    const TestFrame start = buildRequest(kInitialSession, kCodeStart);
    ::sendto(udp, start.data(), start.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    TestFrame answer {};
    const bool started = ::recv(udp, answer.data(), answer.size(), 0) == ssize_t(answer.size());
    ::close(udp);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    to.sin_port = htons(service().tcpPort());
    bool ok = started && ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0
        && rawExchange(fd, buildRequest(kInitialSession, kCodeStbId), true);
    // The STB ID exchange uses the initial session. The item requests that follow use the session
    // from the service's configuration.
    const uint8_t session = service().config().session;
    for (int item = 1; ok && item <= kItemCount; ++item) {
        if (!items[size_t(item - 1)])
            continue;
        const TestFrame request
            = buildRequest(session, kItemCodes[size_t(item - 1)], item == kNandItem ? kNandParameter : kUnused);
        ok = rawExchange(fd, request, true, item == kPanelKeyItem ? 8 : 1);
        // Items 3, 5 to 8 and 12 are followed by a verdict frame that gets no reply. Other items
        // end after their answer.
        if (ok && (item == 3 || (item >= 5 && item <= 8) || item == 12))
            ok = rawExchange(fd, verdictFrame(request, true), false);
    }
    ::close(fd);
    return ok;
}

void BM_BoardTest_RawFrames(benchmark::State& state)
{
    bool ok = true;
    // Because of `&&`, no further raw runs are made after the first failure. The loop keeps
    // iterating until the benchmark finishes.
    for (auto _ : state)
        ok = ok && rawRun(kFirstRun) && rawRun(kWifiRun);
    if (!ok)
        state.SkipWithError("a raw exchange failed");
}

BENCHMARK(BM_BoardTest_Tool)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoardTest_RawFrames)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bwbench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratio is printed only when both benchmarks ran, for example when a filter selects both.
    // Under repetitions, `TimesReporter` keeps the mean of each.
    if (reporter.has("BM_BoardTest_Tool") && reporter.has("BM_BoardTest_RawFrames")) {
        // For example, 3000 us for the tool against 1800 us for raw frames gives 1.67x, which is
        // within the 2.0x goal and prints "ok".
        const double ratio = reporter.nanos("BM_BoardTest_Tool") / reporter.nanos("BM_BoardTest_RawFrames");
        std::printf("\nwhole run of the twelve items: tool %.0f us, raw frames %.0f us, ratio %.2fx (goal 2.0x) %s\n",
            reporter.nanos("BM_BoardTest_Tool") / 1000, reporter.nanos("BM_BoardTest_RawFrames") / 1000, ratio,
            ratio <= 2.0 ? "ok" : "OVER");
    }
    benchmark::Shutdown();
    // The exit code is 0 whether or not the goal was met.
    return 0;
}
