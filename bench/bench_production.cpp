// Line rules and production logs: one million scan and product SN checks, and 10,000 log
// appends. Baselines in the same run: copying the page's fields (the least a check does) and
// formatting a log line without writing it. Goal: a scan check under 2 us on average; log
// appends bound by the disk flush, not by the formatting.
#include "production/ScanRules.h"
#include "production/StationLogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include "BenchTimes.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

using namespace bw::production;

namespace {

const LineData& line()
{
    static const LineData data = *LineData::parse(LineData::compiledIn(), nullptr);
    return data;
}

const BoxIdentity& box()
{
    static const BoxIdentity identity{line().types, "MB-7L(AL905) V3.2.1", StbTypeName("MB-7L(AL905) V3.2.1")};
    return identity;
}

constexpr int kChecks = 1000000;
constexpr int kAppends = 10000;

void BM_CopyScanFields(benchmark::State& state)
{
    const ScanFields fields{QStringLiteral("001030180708999999999AABBCCDDEEF"), QStringLiteral("9AABBCCDDEEF"), {}, {}};
    for (auto _ : state) {
        ScanFields copy = fields;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyScanFields)->Iterations(kChecks);

// One scan check on a fresh copy of the page's fields (the copy is the baseline above).
void BM_CheckScanBarcode(benchmark::State& state, ScanFields fields, int phase, ScanSettings settings)
{
    for (auto _ : state) {
        ScanFields copy = fields;
        benchmark::DoNotOptimize(CheckScanBarcode(copy, phase, settings, box()));
    }
}
BENCHMARK_CAPTURE(BM_CheckScanBarcode, General32,
                  ScanFields{QStringLiteral("001030180708999999999AABBCCDDEEF"), QStringLiteral("9AABBCCDDEEF")}, 1,
                  ScanSettings{SnMode::General, 0, false})
    ->Iterations(kChecks);
BENCHMARK_CAPTURE(BM_CheckScanBarcode, OrderProductSn,
                  ScanFields{QStringLiteral("0A1B2C3D4EFF"), QStringLiteral("0A:1B:2C:3D:4E:FF"), {},
                             QStringLiteral("511123123456")},
                  2, ScanSettings{SnMode::Order, 1, false})
    ->Iterations(kChecks);
BENCHMARK_CAPTURE(BM_CheckScanBarcode, Refused,
                  ScanFields{QStringLiteral("001030180708999999999AABBCCDDEEF"), QStringLiteral("9AABBCCDDEE0")}, 1,
                  ScanSettings{SnMode::General, 0, false})
    ->Iterations(kChecks);

void BM_CheckProductSn(benchmark::State& state)
{
    const QString sn = QStringLiteral("511123123456");
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckProductSn(sn, box()));
}
BENCHMARK(BM_CheckProductSn)->Iterations(kChecks);

void BM_FormatProcessLogLine(benchmark::State& state)
{
    const QDateTime when = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(processLogLine({"A01", when, "001030180708999999999AABBCCDDEEF", 2, false}));
}
BENCHMARK(BM_FormatProcessLogLine)->Iterations(kAppends);

// Each append writes the process log and the station log, each flushed to disk. The files
// live under the current directory (a real disk, not a memory file system).
void BM_AppendProcessResult(benchmark::State& state)
{
    QTemporaryDir dir(QDir::current().filePath(QStringLiteral("bench_production_XXXXXX")));
    StationLogs logs(dir.path());
    if (logs.OpenStationLog()) {
        state.SkipWithError("cannot open the station log");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(logs.AppendProcessResult("A01", "001030180708999999999AABBCCDDEEF", 2, false));
    state.counters["bytes"] = double(QFileInfo(logs.stationLogPath()).size());
}
BENCHMARK(BM_AppendProcessResult)->Iterations(kAppends)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bwbench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    auto at = [&](const char* name) { return times.nanos(name); };
    const double copy = at("BM_CopyScanFields");
    const double format = at("BM_FormatProcessLogLine");
    std::printf("\nscan check (goal < 2000 ns):\n");
    for (const char* name : {"BM_CheckScanBarcode/General32", "BM_CheckScanBarcode/OrderProductSn",
                             "BM_CheckScanBarcode/Refused", "BM_CheckProductSn"})
        std::printf("  %-36s %8.0f ns   %5.1fx the field copy (%0.f ns)   %s\n", name, at(name), copy ? at(name) / copy : 0,
                    copy, at(name) < 2000 ? "goal met" : "GOAL MISSED");
    const double append = at("BM_AppendProcessResult");
    std::printf("log append: %.0f ns per result (two files, each flushed to disk); formatting alone %.0f ns "
                "(%.1f%% of the append, ratio %.0fx)\n",
                append, format, append ? 100.0 * format / append : 0, format ? append / format : 0);
    benchmark::Shutdown();
    return 0;
}
