// Export of a full configuration onto existing parameter ini files of growing size: a file
// whose StbCfg section holds one key and is followed by a foreign section of many lines, so
// every exported key goes into the middle of the file. Goals: for files of up to 10,000 lines
// the merge (read the file, put every key in, build the new bytes) costs less than 2 ms on top
// of reading the same file, and it grows linearly (the time per line at 100,000 lines within
// 3x of that at 10,000). The whole export adds the durable replacement of the file (write,
// flush to disk, rename), shown beside a plain durable write of the same bytes. The goals are
// judged on CPU time: on a busy machine the real time also counts the wait for a core.
#include "common/Message.h"
#include "config/ConfigStore.h"
#include "config/ImportExport.h"
#include "config/IniFile.h"
#include "config/IniSave.h"

#include "BenchTimes.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <string>

using namespace bw::config;

namespace {

constexpr int kSizes[] = {100, 1000, 10000, 100000};

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Every supplementary record on, so every section is exported.
void fillConfiguration(ConfigStore& store)
{
    store.drmSupplier = 7;
    Record& basic = store.activeBasic();
    basic.setInteger("DRMSupplier", 7);
    for (const char* key : {"VPHSupplier", "VLanSupplier", "AcsSupplier", "IPVersion"})
        basic.setInteger(key, 1);
    basic.setInteger("OperatorsCode", 2);
    basic.setText("MarketCode", "100");
    basic.setText("HomePage", "http://portal.example/");
    store.flags.applyBasicRecord(basic);
}

// "[StbCfg]" with one key, then a foreign section: `lines` lines in all.
QByteArray existingFile(int lines)
{
    QByteArray bytes = "[StbCfg]\r\nHomePage=http://old/\r\n[Foreign]\r\n";
    for (int i = 3; i < lines; ++i)
        bytes += "Foreign" + QByteArray::number(i) + "=value of line " + QByteArray::number(i) + "\r\n";
    return bytes;
}

QString existingPath(int lines)
{
    return scratch().filePath(QStringLiteral("existing-%1.ini").arg(lines));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The file's own read: what any change of it costs at least.
void BM_ReadExisting(benchmark::State& state)
{
    const QString path = existingPath(int(state.range(0)));
    writeFile(path, existingFile(int(state.range(0))));
    for (auto _ : state) {
        IniFile ini;
        benchmark::DoNotOptimize(ini.load(path));
    }
}

// What the export does with the file in memory: read it, write every key, build the bytes.
void BM_MergeOntoExisting(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const QString path = existingPath(lines);
    writeFile(path, existingFile(lines));
    ConfigStore store;
    fillConfiguration(store);
    for (auto _ : state) {
        IniFile ini;
        ini.load(path);
        writeConfiguration(store, store.siteOther, ini);
        benchmark::DoNotOptimize(ini.toBytes());
    }
}

// The durable replacement alone: the exported bytes written, flushed and renamed over the file.
void BM_DurableWrite(benchmark::State& state)
{
    const int lines = int(state.range(0));
    IniFile ini(existingFile(lines));
    ConfigStore store;
    fillConfiguration(store);
    writeConfiguration(store, store.siteOther, ini);
    const QByteArray bytes = ini.toBytes();
    const QString path = scratch().filePath(QStringLiteral("durable.ini"));
    for (auto _ : state) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
            state.SkipWithError("write failed");
    }
}

void exportTo(benchmark::State& state, ConfigStore& store, const QString& path, bw::RecordingSink& sink)
{
    if (ExportParameterIni(
            store, [&]() -> std::optional<QString> { return path; }, sink)
        != 0)
        state.SkipWithError("export failed");
}

void BM_ExportOntoExisting(benchmark::State& state)
{
    const int lines = int(state.range(0));
    const QByteArray original = existingFile(lines);
    const QString path = existingPath(lines);
    ConfigStore store;
    fillConfiguration(store);
    bw::RecordingSink sink;
    for (auto _ : state) {
        state.PauseTiming();
        writeFile(path, original);
        sink.messages.clear();
        state.ResumeTiming();
        exportTo(state, store, path, sink);
    }
}

void BM_ExportToNewFile(benchmark::State& state)
{
    const QString path = scratch().filePath(QStringLiteral("new.ini"));
    ConfigStore store;
    fillConfiguration(store);
    bw::RecordingSink sink;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        sink.messages.clear();
        state.ResumeTiming();
        exportTo(state, store, path, sink);
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : kSizes)
        b->Arg(n);
}

BENCHMARK(BM_ReadExisting)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MergeOntoExisting)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DurableWrite)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportOntoExisting)->Apply(sizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExportToNewFile)->Unit(benchmark::kMicrosecond);

// Keeps the CPU time per iteration too.
class CpuTimesReporter : public bwbench::TimesReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        TimesReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0)
                m_cpu[r.benchmark_name()] = r.GetAdjustedCPUTime() * (r.time_unit == benchmark::kMicrosecond ? 1e3 : 1.0);
    }
    double cpuMicros(const std::string& name) const
    {
        const auto it = m_cpu.find(name);
        return it == m_cpu.end() ? 0.0 : it->second / 1000.0;
    }

private:
    std::map<std::string, double> m_cpu;
};

std::string named(const char* benchmark, int lines)
{
    return std::string(benchmark) + "/" + std::to_string(lines);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CpuTimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    bool ok = true;
    std::printf("\n%8s %10s %10s %10s %10s %10s %12s %12s %12s\n", "lines", "read us", "merge us", "extra us", "read cpu",
        "merge cpu", "extra cpu us", "export us", "durable us");
    for (int n : kSizes) {
        const std::string merge = named("BM_MergeOntoExisting", n), read = named("BM_ReadExisting", n);
        if (!times.has(merge) || !times.has(read))
            continue;
        const double mergeUs = times.nanos(merge) / 1000.0, readUs = times.nanos(read) / 1000.0;
        const double mergeCpu = times.cpuMicros(merge), readCpu = times.cpuMicros(read);
        const double extraCpu = mergeCpu - readCpu;
        std::printf("%8d %10.1f %10.1f %10.1f %10.1f %10.1f %12.1f %12.1f %12.1f", n, readUs, mergeUs, mergeUs - readUs, readCpu,
            mergeCpu, extraCpu, times.nanos(named("BM_ExportOntoExisting", n)) / 1000.0,
            times.nanos(named("BM_DurableWrite", n)) / 1000.0);
        if (n <= 10000) {
            ok &= extraCpu < 2000.0;
            std::printf("  goal extra < 2000 us  %s", extraCpu < 2000.0 ? "met" : "MISSED");
        }
        std::printf("\n");
    }
    const std::string small = named("BM_MergeOntoExisting", 10000), large = named("BM_MergeOntoExisting", 100000);
    if (times.has(small) && times.has(large)) {
        // CPU time per line at 100,000 lines against 10,000 lines: 1x is linear.
        const double growth = (times.cpuMicros(large) / 100000.0) / (times.cpuMicros(small) / 10000.0);
        ok &= growth <= 3.0;
        std::printf(
            "merge per-line cost 100k / 10k lines  %.2fx  goal <= 3x (linear)  %s\n", growth, growth <= 3.0 ? "met" : "MISSED");
    }
    if (times.has("BM_ExportToNewFile"))
        std::printf("export to a new file  %.1f us\n", times.nanos("BM_ExportToNewFile") / 1000.0);
    benchmark::Shutdown();
    return ok ? 0 : 1;
}
