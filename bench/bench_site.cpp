// A full read of an STB with every supplier set, and a full write with its read-back, through
// the site workflows (fixed waits set to zero), plain and enciphered. Baseline, measured in the
// same run on a second connection to the same simulated STB: the raw ping-pong of the same
// exchanges (send, header, body) with no workflow around them.
// Goal: the workflow's cost per exchange within 2x of the baseline (ratio <= 2).
#include "EverySupplier.h"
#include "QuietReporter.h"
#include "SimRecords.h"
#include "StbSimulator.h"
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/CommandCatalogue.h"
#include "link/StbLink.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"
#include "site/SessionState.h"
#include "site/SiteSession.h"

#include <benchmark/benchmark.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <chrono>
#include <cstdio>
#include <memory>

namespace cmd = bw::link::cmd;
using Clock = std::chrono::steady_clock;

namespace {

using bwbench::everySupplier;

// One raw exchange: request (with its body), header, answer body.
void pingPong(bw::link::StbLink& link, uint16_t code, const std::vector<uint8_t>* body, uint32_t answerBody)
{
    link.SendCommand(code, body ? uint32_t(body->size()) : 0, body ? body->data() : nullptr);
    link.ReceiveHeader(0);
    if (answerBody) {
        std::vector<uint8_t> buffer(answerBody);
        link.Receive(buffer.data(), buffer.size(), 0);
    }
}

struct Bench {
    explicit Bench(uint32_t passwordAnswer)
        : sim(everySupplier(passwordAnswer))
    {
        std::string error;
        sim.start({"127.0.0.1:0"}, error);
        records = sim.profile().records;
        for (auto* l : {&rawLink, &toolLink}) {
            bw::site::SessionState s;
            bw::site::SiteSession session(*l, s, reporter, clock);
            bw::site::SiteConnectInput in;
            in.ipv4 = QStringLiteral("127.0.0.1");
            in.password = QStringLiteral("123456");
            in.port = sim.port();
            session.connect(in, bw::Language::English);
        }
        bw::site::ConfigReader(toolLink, store, state, reporter).ReadStbConfiguration();
    }

    // The exchanges of the read: basic, IPv6, ACS, VLAN, videophone, SIP, Unicom (7).
    void rawRead()
    {
        pingPong(rawLink, cmd::ReadBasicConfig, nullptr, 4380);
        for (uint16_t code : {cmd::ReadIpv6, cmd::ReadAcs, cmd::ReadVlan, cmd::ReadVideoPhone, cmd::ReadSip, cmd::ReadUnicom})
            pingPong(rawLink, code, nullptr, bw::link::findCommand(code)->answerBody);
    }
    // The exchanges of the write: TVStandard, basic write, five re-reads, six record writes, the
    // read-back (7): 20.
    void rawWrite()
    {
        auto reread = [&] { pingPong(rawLink, cmd::ReadBasicConfig, nullptr, 4380); };
        reread();
        pingPong(rawLink, cmd::WriteBasicConfig, &records[cmd::ReadBasicConfig], 0);
        const std::pair<uint16_t, uint16_t> writes[]
            = {{cmd::WriteIpv6, cmd::ReadIpv6}, {cmd::WriteAcs, cmd::ReadAcs}, {cmd::WriteVlan, cmd::ReadVlan}};
        for (auto [write, read] : writes) {
            reread();
            pingPong(rawLink, write, &records[read], 0);
        }
        reread();
        pingPong(rawLink, cmd::WriteVideoPhone, &records[cmd::ReadVideoPhone], 0);
        pingPong(rawLink, cmd::WriteSip, &records[cmd::ReadSip], 0);
        reread();
        pingPong(rawLink, cmd::WriteUnicom, &records[cmd::ReadUnicom], 0);
        rawRead();
    }

    stbsim::StbSimulator sim;
    std::map<uint16_t, std::vector<uint8_t>> records;
    bw::link::LinkContext rawContext, toolContext;
    bw::link::StbLink rawLink {rawContext}, toolLink {toolContext};
    QuietReporter reporter;
    bw::FastClock clock; // the 2 s and 3 s pauses of the write take no time
    bw::config::ConfigStore store;
    bw::site::SessionState state;
};

void report(benchmark::State& st, double baseNs, double toolNs, int exchanges)
{
    const double n = double(st.iterations()) * exchanges;
    st.counters["base_us_per_exchange"] = baseNs / n / 1000.0;
    st.counters["tool_us_per_exchange"] = toolNs / n / 1000.0;
    st.counters["ratio"] = toolNs / baseNs;
}

// `tool` returns whether the workflow did all its exchanges; a failed one spoils the figures.
template <typename Raw, typename Tool> void compare(benchmark::State& st, Raw raw, Tool tool, int exchanges)
{
    double baseNs = 0, toolNs = 0;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        raw();
        const auto t1 = Clock::now();
        const bool ok = tool();
        const auto t2 = Clock::now();
        if (!ok) {
            st.SkipWithError("the workflow failed against the simulated STB");
            break;
        }
        baseNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
        toolNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count());
    }
    report(st, baseNs, toolNs, exchanges);
}

void BM_FullRead(benchmark::State& st)
{
    Bench b(uint32_t(st.range(0)));
    bw::site::ConfigReader reader(b.toolLink, b.store, b.state, b.reporter);
    compare(
        st, [&] { b.rawRead(); }, [&] { return reader.ReadStbConfiguration(); }, 7);
}

void BM_FullWriteWithReadBack(benchmark::State& st)
{
    Bench b(uint32_t(st.range(0)));
    bw::site::ConfigWriter writer(b.toolLink, b.store, b.state, b.reporter, b.clock);
    compare(
        st, [&] { b.rawWrite(); }, [&] { return writer.WriteStbConfiguration() == bw::site::WriteOutcome::Written; }, 20);
}

} // namespace

// Argument: the password answer (0 plain link, 2 enciphered).
BENCHMARK(BM_FullRead)->Arg(0)->Arg(2)->ArgName("passwordAnswer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullWriteWithReadBack)->Arg(0)->Arg(2)->ArgName("passwordAnswer")->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
