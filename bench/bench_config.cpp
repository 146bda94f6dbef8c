// Export and import of a full configuration (every section present) and the scan of that file.
// Goals: import and scan each under 2 ms, and the export no slower than 3x one durable
// replacement of the same bytes (the export writes a new file, flushes it to disk and renames
// it over the old one, so the disk's flush is its floor).
#include "common/Message.h"
#include "config/ConfigStore.h"
#include "config/ImportExport.h"
#include "config/Validation.h"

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

// One scratch directory serves the whole process. `QTemporaryDir` removes it when the static is
// destroyed at exit.
QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Every supplementary record on, every field holding a value.
void fillFullConfiguration(ConfigStore& store)
{
    store.drmSupplier = 7;
    Record& basic = store.activeBasic();
    // Fills every text field of the basic record with width − 1 copies of a letter chosen by the
    // field's offset; for example, offset 30 gives 'a' + 4, which is 'e'. Every integer field gets
    // its offset modulo 7.
    for (const RecordTable* t : basic.tables())
        for (const Field& f : t->fields)
            if (f.isText())
                basic.setText(f.key, QByteArray(int(f.width - 1), 'a' + char(f.offset % 26)));
            else if (f.isInteger())
                basic.setInteger(f.key, f.offset % 7);
    // These calls overwrite the values from the generic fill, so the supplier and selector fields
    // hold the chosen values.
    basic.setInteger("DRMSupplier", 7);
    basic.setInteger("VPHSupplier", 1);
    basic.setInteger("VLanSupplier", 1);
    basic.setInteger("AcsSupplier", 1);
    basic.setInteger("IPVersion", 1);
    basic.setInteger("OperatorsCode", 2);
    basic.setText("MarketCode", "100");
    basic.setInteger("EPGSizeType", 2);
    // The flags are derived from the basic record, so this call must come after the record's last
    // change.
    store.flags.applyBasicRecord(basic);
    // Each supplementary record gets 'k' text at width − 1 and the integer 3 in every integer
    // field.
    for (RecordKind k : supplementaryKinds()) {
        Record& r = *store.live.record(k);
        for (const Field& f : recordTable(k).fields)
            if (f.isText())
                r.setText(f.key, QByteArray(int(f.width - 1), 'k'));
            else if (f.isInteger())
                r.setInteger(f.key, 3);
    }
    store.siteOther.setInteger("GSN", 1);
}

const QString& fullFile()
{
    // The file is built once, by the export under test, so the import and the scan read exactly
    // what the export writes. The path callback returns the fixed path instead of asking the user
    // for one.
    static const QString path = [] {
        ConfigStore store;
        fillFullConfiguration(store);
        const QString p = scratch().filePath(QStringLiteral("full.ini"));
        bw::RecordingSink sink;
        ExportParameterIni(
            store, [p]() -> std::optional<QString> { return p; }, sink);
        return p;
    }();
    return path;
}

QByteArray fullBytes()
{
    // The durable-write baseline writes these same bytes, so both sides of the ratio write the
    // same amount.
    QFile f(fullFile());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_Export(benchmark::State& state)
{
    ConfigStore store;
    fillFullConfiguration(store);
    const QString out = scratch().filePath(QStringLiteral("export.ini"));
    bw::RecordingSink sink;
    for (auto _ : state) {
        // The old file is removed, so each iteration's export writes a new file.
        QFile::remove(out);
        // A nonzero result counts as a failed export.
        if (ExportParameterIni(
                store, [&]() -> std::optional<QString> { return out; }, sink)
            != 0)
            state.SkipWithError("export failed");
        // The sink is cleared so its messages do not pile up across iterations.
        sink.messages.clear();
    }
}
BENCHMARK(BM_Export)->Unit(benchmark::kMicrosecond);

void BM_DurableWriteBaseline(benchmark::State& state)
{
    const QByteArray bytes = fullBytes();
    const QString out = scratch().filePath(QStringLiteral("baseline.ini"));
    for (auto _ : state) {
        QFile::remove(out);
        // `QSaveFile` writes to a temporary file, and `commit` replaces the target with it.
        // Together with the removal above, this is one durable replacement of the file, as
        // described in the goal.
        QSaveFile f(out);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || f.write(bytes) != bytes.size() || !f.commit())
            state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_DurableWriteBaseline)->Unit(benchmark::kMicrosecond);

void BM_Import(benchmark::State& state)
{
    const QString in = fullFile();
    bw::RecordingSink sink;
    for (auto _ : state) {
        // A fresh store in each iteration means every import starts from an empty configuration.
        ConfigStore store;
        if (ImportParameterIni(
                store, [&]() -> std::optional<QString> { return in; }, sink)
            != 0)
            state.SkipWithError("import failed");
        sink.messages.clear();
    }
}
BENCHMARK(BM_Import)->Unit(benchmark::kMicrosecond);

void BM_ScanParameterIni(benchmark::State& state)
{
    const QString in = fullFile();
    bw::RecordingSink sink;
    for (auto _ : state)
        if (ScanParameterIni(in, sink) != 1)
            state.SkipWithError("scan refused the file");
}
BENCHMARK(BM_ScanParameterIni)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The `QCoreApplication` exists for the whole run, before any benchmark touches Qt.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bwbench::TimesReporter times;
    benchmark::RunSpecifiedBenchmarks(&times);
    // This calls `fullFile`, which builds the file here if no benchmark ran and none has built it
    // yet.
    std::printf("\nfile: %lld bytes\n", static_cast<long long>(QFile(fullFile()).size()));
    bool ok = true;
    // A goal is checked only for a benchmark that ran, so filtered-out benchmarks are neither met
    // nor missed.
    for (const char* name : {"BM_Import", "BM_ScanParameterIni"}) {
        if (!times.has(name))
            continue;
        const double us = times.nanos(name) / 1000.0;
        ok &= us < 2000.0;
        std::printf("%-22s %9.1f us  goal < 2000 us  %s\n", name, us, us < 2000.0 ? "met" : "MISSED");
    }
    if (times.has("BM_Export") && times.has("BM_DurableWriteBaseline")) {
        std::printf("%-22s %9.1f us\n", "BM_Export", times.nanos("BM_Export") / 1000.0);
        // For example, 900 us for the export against a 400 us durable write gives 2.25x, which
        // meets the 3x goal.
        const double ratio = times.nanos("BM_Export") / times.nanos("BM_DurableWriteBaseline");
        ok &= ratio <= 3.0;
        std::printf("export / durable write  %.2fx  goal <= 3x  %s\n", ratio, ratio <= 3.0 ? "met" : "MISSED");
    }
    benchmark::Shutdown();
    // The exit code is 1 when any goal that was checked was missed.
    return ok ? 0 : 1;
}
