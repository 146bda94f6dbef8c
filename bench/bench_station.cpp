// The configuration station: one box configured (checks, write, read-back, comparison) with
// the 2 s and 3 s pauses zeroed, against a baseline measured in the same run on a second
// connection to the same simulated box: the raw exchanges the workflow consists of, replayed
// from the simulator's trace of a first configuration. Goal: ratio <= 2.
// Also the auto-connect probe's CPU use while no box is there (goal: negligible, no busy loop).
#include "QuietReporter.h"
#include "SimRecords.h"
#include "StbSimulator.h"
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ImportExport.h"
#include "production/LineData.h"
#include "production/station/AutoConnectProbe.h"
#include "production/station/BoxConfigure.h"
#include "production/station/PictureForwarding.h"
#include "production/station/StationConnect.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>
#include <thread>

using Clock = std::chrono::steady_clock;
using namespace bw::production;

namespace {

const QString kLineIni = QStringLiteral(BW_DATA_DIR "/line/station-line.ini");

struct Exchange {
    uint16_t code;
    uint32_t length; // body size, or the parameter of a header-only command
    std::vector<uint8_t> body;
    uint32_t answerBody; // bytes that follow the answer header
};

struct Bench {
    Bench()
    {
        std::string error;
        stbsim::SimProfile p;
        stbsim::loadConfigurationIni(kLineIni, p, error);
        p.password = "123456";
        p.passwordAnswer = 2;
        p.typeText = "QX-9100(HX3798M) V2.1.0";
        sim = std::make_unique<stbsim::StbSimulator>(p);
        sim->start({"127.0.0.1:0"}, error);
        bw::RecordingSink sink;
        bw::config::LineImportHooks hooks;
        hooks.confirmPassword = [] { return true; };
        bw::config::ImportParameterIniForLine(
            line, [] { return std::optional<QString>(kLineIni); }, sink, hooks);
        QString lineError;
        lineData = LineData::parse(LineData::compiledIn(), &lineError).value_or(LineData {});
        StationConnectInput in;
        in.address = QStringLiteral("127.0.0.1");
        in.password = QStringLiteral("123456");
        in.presetType = "QX-9100(HX3798M)";
        in.port = sim->port();
        for (auto* l : {&rawLink, &toolLink}) {
            bw::site::SessionState s;
            connectStation(*l, l == &toolLink ? session : s, reporter, in, lineData);
        }
        // One configuration, traced, gives the exchanges of the baseline.
        sim->trace().clear();
        ok = configure();
        const auto entries = sim->trace().entries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const auto& e = entries[i];
            if (e.direction != stbsim::TraceEntry::Direction::In)
                continue;
            Exchange x {e.code, e.length, e.body, 0};
            if (i + 1 < entries.size() && entries[i + 1].direction == stbsim::TraceEntry::Direction::Out)
                x.answerBody = uint32_t(entries[i + 1].body.size());
            raw.push_back(std::move(x));
        }
    }

    bool configure()
    {
        StationBox box {toolLink, line, session, lineData.types, clock};
        BoxInput input;
        input.fields.sn = QStringLiteral("0A1B2C3D4E5F");
        input.fields.mac = QStringLiteral("0A:1B:2C:3D:4E:5F");
        input.ip = QStringLiteral("192.168.1.20");
        return configureBox(box, input, pictures, [](const bw::Message&) { return true; }).end == BoxEnd::Passed;
    }

    void replay()
    {
        std::vector<uint8_t> buffer;
        for (const Exchange& x : raw) {
            rawLink.SendCommand(
                x.code, x.body.empty() ? x.length : uint32_t(x.body.size()), x.body.empty() ? nullptr : x.body.data());
            rawLink.ReceiveHeader(0);
            if (x.answerBody) {
                buffer.resize(x.answerBody);
                rawLink.Receive(buffer.data(), buffer.size(), 0);
            }
        }
    }

    std::unique_ptr<stbsim::StbSimulator> sim;
    bw::config::ConfigStore line;
    LineData lineData;
    bw::link::LinkContext rawContext, toolContext;
    bw::link::StbLink rawLink {rawContext}, toolLink {toolContext};
    bw::site::SessionState session;
    QuietReporter reporter;
    PictureForwarding pictures {reporter, {}};
    bw::FastClock clock;
    std::vector<Exchange> raw;
    bool ok = false;
};

void BM_ConfigureOneBox(benchmark::State& st)
{
    Bench b;
    if (!b.ok || b.raw.empty()) {
        st.SkipWithError("the box did not pass against the simulated STB");
        return;
    }
    double baseNs = 0, toolNs = 0;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        b.replay();
        const auto t1 = Clock::now();
        const bool passed = b.configure();
        const auto t2 = Clock::now();
        if (!passed) {
            st.SkipWithError("the box failed");
            break;
        }
        baseNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
        toolNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count());
    }
    const double n = double(st.iterations());
    st.counters["exchanges"] = double(b.raw.size());
    st.counters["base_us_per_box"] = baseNs / n / 1000.0;
    st.counters["tool_us_per_box"] = toolNs / n / 1000.0;
    st.counters["ratio"] = toolNs / baseNs;
}

double processCpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The probe with its real waits, knocking at an address where nothing listens.
void BM_ProbeIdle(benchmark::State& st)
{
    std::string error;
    stbsim::StbSimulator sim;
    sim.start({"127.0.0.1:0"}, error);
    const uint16_t port = sim.port();
    sim.leave();
    for (auto _ : st) {
        AutoConnectProbe probe;
        ProbeHooks hooks;
        hooks.sessionOpen = [] { return false; };
        const double cpu0 = processCpuSeconds();
        const auto t0 = Clock::now();
        probe.start(QStringLiteral("127.0.0.1"), port, hooks);
        std::this_thread::sleep_for(std::chrono::milliseconds(6500));
        const double cpu = processCpuSeconds() - cpu0;
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        st.counters["knocks"] = probe.knocks();
        probe.stop();
        st.counters["cpu_ms_per_s"] = cpu * 1000.0 / wall;
        st.counters["cpu_percent"] = cpu * 100.0 / wall;
    }
}

} // namespace

BENCHMARK(BM_ConfigureOneBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProbeIdle)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
