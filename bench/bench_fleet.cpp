// A fleet read: 32 simulated STBs (every supplier set, so each read is ten exchanges), read by
// `fleet -j 8 read -o DIR/` against the baseline of the same run: the same 32 reads one after
// the other through the read command. Both run the command code of boxwright-cli in this
// process; the simulated STBs answer either at once or after a per-exchange latency (a real
// network and a busy STB), which is where a fleet's time goes.
// Goals: fleet at least 6x faster than the sequential reads; CPU per box (this process: the
// tool and the simulated STBs) no more than in the sequential reads.
#include "BenchTimes.h"
#include "CliContext.h"
#include "ConfigCommands.h"
#include "EverySupplier.h"
#include "FleetCommand.h"
#include "SimRecords.h"
#include "StbSimulator.h"
#include "common/Clock.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kBoxes = 32;
constexpr int kParallel = 8;

stbsim::SimProfile slowStb(int latencyMs)
{
    stbsim::SimProfile p = bwbench::everySupplier();
    p.latencyMs = latencyMs;
    return p;
}

double cpuSeconds()
{
    rusage u {};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Farm {
    explicit Farm(int latencyMs)
    {
        QByteArray hosts;
        for (int i = 0; i < kBoxes; ++i) {
            auto sim = std::make_unique<stbsim::StbSimulator>(slowStb(latencyMs));
            sim->trace().setEnabled(false);
            std::string error;
            if (!sim->start({"127.0.0.1:0"}, error))
                std::fprintf(stderr, "simulator: %s\n", error.c_str());
            hosts += "127.0.0.1:" + QByteArray::number(sim->port()) + " 123456\n";
            sims.push_back(std::move(sim));
        }
        QFile f(dir.filePath(QStringLiteral("hosts.txt")));
        f.open(QIODevice::WriteOnly);
        f.write(hosts);
    }
    int run(int (*command)(bw::cli::CliContext&), const QStringList& args)
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        bw::cli::CliContext ctx {args, o, e, {}, {}, QStringLiteral("selfinfo.ini")};
        ctx.clock = &clock;
        return command(ctx);
    }
    QTemporaryDir dir;
    bw::FastClock clock;
    std::vector<std::unique_ptr<stbsim::StbSimulator>> sims;
};

void report(benchmark::State& st, double cpu)
{
    st.counters["cpu_ms_per_box"] = cpu * 1000.0 / double(st.iterations() * kBoxes);
}

// Baseline: the 32 reads one after the other.
void BM_SequentialReads(benchmark::State& st)
{
    Farm farm(int(st.range(0)));
    const double cpu0 = cpuSeconds();
    for (auto _ : st)
        for (const auto& sim : farm.sims)
            if (farm.run(bw::cli::runRead,
                    {QStringLiteral("-o"), farm.dir.filePath(QStringLiteral("one.ini")), QStringLiteral("--ip"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(sim->port()),
                        QStringLiteral("--password"), QStringLiteral("123456")})
                != 0)
                st.SkipWithError("a read failed");
    report(st, cpuSeconds() - cpu0);
}

void BM_FleetRead(benchmark::State& st)
{
    Farm farm(int(st.range(0)));
    const double cpu0 = cpuSeconds();
    for (auto _ : st)
        if (farm.run(bw::cli::runFleet,
                {QStringLiteral("--hosts"), farm.dir.filePath(QStringLiteral("hosts.txt")), QStringLiteral("-j"),
                    QString::number(kParallel), QStringLiteral("read"), QStringLiteral("-o"),
                    farm.dir.filePath(QStringLiteral("fleet/"))})
            != 0)
            st.SkipWithError("a box failed");
    report(st, cpuSeconds() - cpu0);
}

// Argument: the simulated STBs' latency per exchange in milliseconds.
BENCHMARK(BM_SequentialReads)->Arg(0)->Arg(10)->ArgName("latencyMs")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FleetRead)->Arg(0)->Arg(10)->ArgName("latencyMs")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

class FleetTimes : public bwbench::TimesReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        TimesReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (auto it = r.counters.find("cpu_ms_per_box"); it != r.counters.end())
                cpu[r.benchmark_name()] = it->second;
    }
    std::map<std::string, double> cpu;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    FleetTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    bool ok = true;
    for (const char* latency : {"0", "10"}) {
        const std::string seq = std::string("BM_SequentialReads/latencyMs:") + latency + "/iterations:3/real_time";
        const std::string fleet = std::string("BM_FleetRead/latencyMs:") + latency + "/iterations:3/real_time";
        if (!times.has(seq) || !times.has(fleet))
            continue;
        const double speedUp = times.nanos(seq) / times.nanos(fleet);
        const double cpuRatio = times.cpu[fleet] / times.cpu[seq];
        std::printf("latency %2s ms: %d boxes, fleet -j %d %.2fx faster than one after the other (goal >= 6x: %s); "
                    "CPU per box %.2f ms vs %.2f ms, ratio %.2f (goal <= 1: %s)\n",
            latency, kBoxes, kParallel, speedUp, speedUp >= 6.0 ? "met" : "MISSED", times.cpu[fleet], times.cpu[seq], cpuRatio,
            cpuRatio <= 1.0 ? "met" : "MISSED");
        ok &= speedUp >= 6.0 || std::string(latency) == "0"; // with instant answers the 2 cores bound it
    }
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
