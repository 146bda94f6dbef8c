// HDCP key table: import of a 100,000-key file, reservation latency at 100,000 rows, and 8
// stations reserving 10,000 keys at once, on SQLite and on a throwaway PostgreSQL server.
// Goals: import >= 20,000 keys/s (SQLite) and >= 10,000 keys/s (PostgreSQL); reservation median
// under 2 ms (SQLite, which commits durably) and under 0.3 ms (PostgreSQL); >= 10,000
// reservations/s across 8 stations (PostgreSQL); never a key given twice.
// Baselines, measured in the same run: the row-by-row way (every record compared with every
// row of the table, a reservation reading the table from its first row), the same reservation
// statement prepared afresh for every call, and one station.
#include "../tests/hdcp/ThrowawayPostgres.h"
#include "hdcp/KeyFileImport.h"
#include "hdcp/KeyStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace bw::hdcp;
using Clock = std::chrono::steady_clock;

namespace {

// The number of keys in the imported file.
constexpr int kImportKeys = 100000;
// The number of rows in the table that the single-reservation benchmarks use.
constexpr int kTableRows = 100000;
// The number of keys that the stations share out per run.
constexpr int kStationKeys = 10000;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// `g_postgres` stays null when the server did not start; `needsPostgres` then skips the PostgreSQL
// benchmarks.
bwtest::ThrowawayPostgres* g_postgres = nullptr;
// Figures gathered by the benchmarks for `printSummary`, which runs after all benchmarks.
std::map<std::string, double> g_figures;

QByteArray makeKey(int serial)
{
    // Bytes 0 to 2 are overwritten with the serial in base 255, one added to each digit, so none
    // of them is zero. For example, serial 300 gives 1 + 45 = 46, then 1 + 1 = 2, then 1.
    QByteArray key(kKeySize, '\0');
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(1 + (serial * 131 + i * 7) % 255);
    key[0] = char(1 + serial % 255);
    key[1] = char(1 + (serial / 255) % 255);
    // 65025 is 255 × 255. Serials below 255³ therefore get distinct first three bytes, so the
    // station keys (500000 to 509999) differ from the imported ones (0 to 99999).
    key[2] = char(1 + (serial / 65025) % 255);
    return key;
}

QString keyFile(int count, int first = 0)
{
    // The count and the first serial are part of the name, so each key file is written once and
    // reused by later calls.
    const QString path = scratch().filePath(QStringLiteral("keys-%1-%2.bin").arg(count).arg(first));
    if (!QFile::exists(path)) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // The file starts with a four-byte "HDCP" header, followed by `count` keys laid end to
        // end.
        f.write("HDCP", 4);
        for (int i = 0; i < count; ++i)
            f.write(makeKey(first + i));
    }
    return path;
}

const char* engineName(Engine e)
{
    // Any engine other than `Engine::Postgres` is labelled SQLite.
    return e == Engine::Postgres ? "PostgreSQL" : "SQLite";
}

// An empty key table on `engine`.
KeyStoreSettings freshTable(Engine engine, const char* name)
{
    KeyStoreSettings s;
    if (engine == Engine::Postgres) {
        // The PostgreSQL server is shared, so any `KeyTable` left by an earlier benchmark is
        // dropped.
        s = g_postgres->settings();
        KeyStore cleaner(s);
        cleaner.open();
        QSqlQuery(cleaner.database()).exec(QStringLiteral("DROP TABLE IF EXISTS KeyTable"));
    } else {
        s.sqlitePath = scratch().filePath(QString::fromLatin1(name) + QStringLiteral(".sqlite"));
        // SQLite keeps its write-ahead log and shared memory beside the database, so those are
        // removed too. A stale `-wal` file could otherwise carry old rows into the new database.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(s.sqlitePath + QString::fromLatin1(suffix));
    }
    return s;
}

bool needsPostgres(benchmark::State& state, Engine engine)
{
    // Returns true, after marking the benchmark as skipped, when PostgreSQL is needed but not
    // running.
    if (engine == Engine::Postgres && !g_postgres) {
        state.SkipWithError("PostgreSQL did not start");
        return true;
    }
    return false;
}

// The row-by-row import: every record read against every row, then added on its own.
bool rowByRowImport(KeyStore& store, int count)
{
    QSqlDatabase db = store.database();
    if (!store.beginTransaction())
        return false;
    // Each new key is compared with every row already added. For 2000 keys that is about two
    // million comparisons (0 + 1 + … + 1999). A key found already present ends the import with
    // false.
    for (int i = 0; i < count; ++i) {
        const QByteArray key = makeKey(i);
        QSqlQuery scan(db);
        scan.setForwardOnly(true);
        if (!scan.exec(QStringLiteral("SELECT HdcpKey FROM KeyTable")))
            return false;
        while (scan.next())
            if (scan.value(0).toByteArray() == key)
                return false;
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO KeyTable (HdcpKey, Place, Comment, KeyInDbTime) VALUES (?, ?, ?, ?)"));
        insert.addBindValue(key);
        insert.addBindValue(QStringLiteral("bench"));
        insert.addBindValue(QString());
        insert.addBindValue(QStringLiteral("2026-12-12 10:00:00"));
        if (!insert.exec())
            return false;
    }
    // The whole import is one transaction, committed at the end.
    return store.commit();
}

// The reservation that reads the table from its first row until it finds a free one.
bool rowByRowReserve(KeyStore& store, const QString& mac)
{
    QSqlDatabase db = store.database();
    if (!store.beginTransaction())
        return false;
    QSqlQuery scan(db);
    scan.setForwardOnly(true);
    // Reading goes in KeyId order, so the first free row found is the lowest one.
    if (!scan.exec(QStringLiteral("SELECT KeyId, HdcpKey, MacAddr FROM KeyTable ORDER BY KeyId")))
        return false;
    qint64 chosen = -1;
    // The scan reads to the last row even after choosing one, because a key already held by `mac`
    // must end the reservation with false.
    while (scan.next()) {
        const QByteArray key = scan.value(1).toByteArray();
        if (scan.value(2).toString() == mac)
            return false;
        // A row is free when its MacAddr is blank after trimming and its key is at least
        // `kKeySize` bytes long.
        if (chosen < 0 && key.size() >= kKeySize && scan.value(2).toString().trimmed().isEmpty())
            chosen = scan.value(0).toLongLong();
    }
    // The result set is released before the update runs on the same connection.
    scan.finish();
    QSqlQuery take(db);
    take.prepare(QStringLiteral("UPDATE KeyTable SET MacAddr = ?, KeyInStbTime = ? WHERE KeyId = ?"));
    take.addBindValue(mac);
    take.addBindValue(QStringLiteral("2026-12-12 10:00:00"));
    take.addBindValue(chosen);
    // When no row is free, `chosen` stays −1 and the update is never run.
    return chosen >= 0 && take.exec() && store.commit();
}

// The reservation statement prepared for this call only (PREPARE, EXECUTE and DEALLOCATE on
// PostgreSQL, and a fresh plan every time).
// Both return the key reserved for `mac`, or nothing.
QByteArray preparedPerCall(KeyStore& store, const QString& mac)
{
    QSqlQuery claim(store.database());
    claim.prepare(SqlDialect {store.settings().engine}.claimFreeRow(QStringLiteral("KeyId")));
    claim.bindValue(QStringLiteral(":mac"), mac);
    // The statement is prepared again on every call, with its three named parameters bound each
    // time.
    claim.bindValue(QStringLiteral(":mark"), uncertainMark(mac));
    claim.bindValue(QStringLiteral(":at"), QStringLiteral("2026-12-12 10:00:00"));
    // Column 1 of the claimed row holds the key, cut to `kKeySize` bytes. A failed or empty claim
    // gives an empty array.
    return claim.exec() && claim.next() ? claim.value(1).toByteArray().left(kKeySize) : QByteArray();
}

QByteArray preparedOnce(KeyStore& store, const QString& mac)
{
    // Reserves through the store, which reuses its already prepared statement.
    return store.reserve(mac).key;
}

using ReserveOne = QByteArray (*)(KeyStore&, const QString&);

void BM_Import(benchmark::State& state, Engine engine)
{
    if (needsPostgres(state, engine))
        return;
    const QString file = keyFile(kImportKeys);
    for (auto _ : state) {
        // Each iteration starts from an empty table. Only the import call itself is timed, because
        // the benchmark uses manual time.
        KeyStore store(freshTable(engine, "import"));
        store.open();
        const auto start = Clock::now();
        const ImportOutcome out = importKeyFile(store, {file, QStringLiteral("bench"), {}});
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Anything other than exactly `kImportKeys` imported keys counts as a failure.
        if (!out.ok || out.imported != kImportKeys) {
            state.SkipWithError(("import failed: " + out.detail.toStdString()).c_str());
            return;
        }
        state.SetIterationTime(seconds);
        g_figures[std::string("import keys/s ") + engineName(engine)] = kImportKeys / seconds;
        state.counters["keys_per_s"] = kImportKeys / seconds;
    }
}

void BM_ImportRowByRow(benchmark::State& state, Engine engine)
{
    if (needsPostgres(state, engine))
        return;
    // The count comes from the argument, so the quadratic baseline runs on 2000 keys (SQLite) or
    // 1000 keys (PostgreSQL) rather than 100,000.
    const int count = int(state.range(0));
    for (auto _ : state) {
        KeyStore store(freshTable(engine, "rowbyrow"));
        store.open();
        const auto start = Clock::now();
        if (!rowByRowImport(store, count)) {
            state.SkipWithError("row-by-row import failed");
            return;
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        g_figures[std::string("row-by-row import keys/s ") + engineName(engine)] = count / seconds;
        state.counters["keys_per_s"] = count / seconds;
    }
}

// Lets the earlier bulk writes (ours, and the PostgreSQL server's spread checkpoint) reach the
// disk, so that they do not sit in the flushes of the timed reservations.
void quiesceDisk()
{
    // `CHECKPOINT` makes the PostgreSQL server write its dirty pages now, and `sync` flushes the
    // operating system's buffers.
    if (g_postgres) {
        KeyStore pg(g_postgres->settings());
        if (pg.open())
            QSqlQuery(pg.database()).exec(QStringLiteral("CHECKPOINT"));
    }
    ::sync();
}

// A table of 100,000 keys whose first half is already held.
KeyStoreSettings halfUsedTable(Engine engine)
{
    // The table is built once per engine and shared by every reservation benchmark on that engine.
    // Their reservations therefore accumulate: on PostgreSQL, 2000 + 20 + 2000 of the 50,000 free
    // keys.
    static std::map<Engine, KeyStoreSettings> made;
    if (made.count(engine))
        return made[engine];
    KeyStoreSettings s = freshTable(engine, "reserve");
    KeyStore store(s);
    importKeyFile(store, {keyFile(kTableRows), QStringLiteral("bench"), {}});
    // Rows with KeyId up to 50,000 are marked as held by 'HELD-' plus their id, so every
    // reservation has to pass over the held half.
    QSqlQuery(store.database())
        .exec(QStringLiteral("UPDATE KeyTable SET MacAddr = 'HELD-' || CAST(KeyId AS TEXT), KeyInStbTime = '2026-12-12 09:00:00' "
                             "WHERE KeyId <= %1")
                  .arg(kTableRows / 2));
    // The table statistics are refreshed after the bulk update, so the query planner sees the held
    // half.
    if (engine == Engine::Postgres)
        QSqlQuery(store.database()).exec(QStringLiteral("VACUUM ANALYZE KeyTable"));
    else
        QSqlQuery(store.database()).exec(QStringLiteral("ANALYZE"));
    quiesceDisk();
    return made[engine] = s;
}

// Times single reservations on the half-used table; the median goes into the summary.
void measureReservations(benchmark::State& state, Engine engine, const std::string& figure,
    const std::function<bool(KeyStore&, const QString& mac)>& reserveOne)
{
    if (needsPostgres(state, engine))
        return;
    KeyStore store(halfUsedTable(engine));
    store.open();
    // `serial` is shared across every reservation benchmark, so each MAC is new on the shared
    // table. `rowByRowReserve` fails on a MAC that already holds a key.
    static int serial = 0;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool ok = reserveOne(store, QStringLiteral("R%1").arg(++serial));
        // Each reservation is timed on its own, which gives the median and p99.
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (!ok) {
            state.SkipWithError(("reservation failed: " + store.failureDetail().toStdString()).c_str());
            return;
        }
    }
    std::sort(ms.begin(), ms.end());
    // With 2000 reservations, the median is element 1000. The p99 index is min(1999, 1980), which
    // is 1980; with 20 reservations it is min(19, 19), which is 19.
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    g_figures[figure + engineName(engine)] = ms[ms.size() / 2];
}

void BM_Reserve(benchmark::State& state, Engine engine)
{
    measureReservations(state, engine, "reservation median ms ",
        [](KeyStore& store, const QString& mac) { return !preparedOnce(store, mac).isEmpty(); });
}

void BM_ReserveRowByRow(benchmark::State& state, Engine engine)
{
    measureReservations(state, engine, "row-by-row reservation median ms ", rowByRowReserve);
}

void BM_ReservePreparedPerCall(benchmark::State& state, Engine engine)
{
    measureReservations(state, engine, "prepared-per-call reservation median ms ",
        [](KeyStore& store, const QString& mac) { return !preparedPerCall(store, mac).isEmpty(); });
}

// `stations` threads, each with its own connection, reserve until the 10,000 keys are gone.
void BM_Stations(benchmark::State& state, ReserveOne reserveOne, const char* way)
{
    if (needsPostgres(state, Engine::Postgres))
        return;
    const int stations = int(state.range(0));
    for (auto _ : state) {
        // Each iteration starts from a new table of 10,000 keys. The clock starts only after the
        // import.
        const KeyStoreSettings s = freshTable(Engine::Postgres, "stations");
        KeyStore setup(s);
        importKeyFile(setup, {keyFile(kStationKeys, 500000), QStringLiteral("bench"), {}});
        std::atomic<int> reserved {0};
        std::atomic<int> failed {0};
        std::vector<QSet<QByteArray>> keys(static_cast<size_t>(stations));
        const auto start = Clock::now();
        std::vector<std::thread> threads;
        for (int t = 0; t < stations; ++t)
            threads.emplace_back([&, t] {
                // Each station opens its own connection, so reservations really run side by side.
                KeyStore own(s);
                own.open();
                for (int i = 0;; ++i) {
                    const QString mac = QStringLiteral("S%1-%2").arg(t).arg(i);
                    const QByteArray key = reserveOne(own, mac);
                    if (key.isEmpty()) { // the end of the keys, or a failure
                        // An empty key is either the end of the keys or a failure. The store's own
                        // `reserve` is asked which: a `NoFreeKey` status is the normal end, and
                        // any other status counts as a failure.
                        if (own.reserve(mac).status != ReserveStatus::NoFreeKey)
                            ++failed;
                        return;
                    }
                    keys[size_t(t)].insert(key);
                    ++reserved;
                }
            });
        for (auto& t : threads)
            t.join();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        QSet<QByteArray> all;
        for (const auto& k : keys)
            all.unite(k);
        QSqlQuery q(setup.database());
        q.exec(QStringLiteral("SELECT COUNT(DISTINCT MacAddr), COUNT(*) FROM KeyTable WHERE TRIM(MacAddr) <> ''"));
        q.next();
        // If two stations got the same key, the union holds one key fewer. For example, 10,000
        // reserved with 9,999 distinct keys gives 1 duplicate.
        const int duplicates = reserved.load() - int(all.size());
        // The run passes only with no failures, exactly 10,000 reservations, no duplicate keys,
        // and the table showing 10,000 distinct MACs on 10,000 held rows.
        if (failed || reserved != kStationKeys || duplicates != 0 || q.value(0).toInt() != kStationKeys
            || q.value(1).toInt() != kStationKeys) {
            state.SkipWithError("stations lost or doubled a key");
            return;
        }
        state.SetIterationTime(seconds);
        state.counters["reservations_per_s"] = kStationKeys / seconds;
        state.counters["duplicates"] = duplicates;
        const std::string name = std::string(way) + ", " + std::to_string(stations) + " station(s)";
        g_figures["reservations/s " + name] = kStationKeys / seconds;
        g_figures["duplicates " + name] = duplicates;
    }
}

// Import runs once per engine. Manual time leaves out the table setup.
BENCHMARK_CAPTURE(BM_Import, SQLite, Engine::Sqlite)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Import, PostgreSQL, Engine::Postgres)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportRowByRow, SQLite, Engine::Sqlite)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportRowByRow, PostgreSQL, Engine::Postgres)
    ->Arg(1000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reserve, SQLite, Engine::Sqlite)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Reserve, PostgreSQL, Engine::Postgres)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReserveRowByRow, SQLite, Engine::Sqlite)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReserveRowByRow, PostgreSQL, Engine::Postgres)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReservePreparedPerCall, PostgreSQL, Engine::Postgres)->Iterations(2000)->Unit(benchmark::kMicrosecond);
// One station and eight stations with the statement prepared once, for the 1-station baseline and
// the 8-station goal.
BENCHMARK_CAPTURE(BM_Stations, PreparedOnce, preparedOnce, "prepared once")
    ->Arg(1)
    ->Arg(8)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stations, PreparedPerCall, preparedPerCall, "prepared per call")
    ->Arg(8)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

double figure(const std::string& name)
{
    // A figure that was not gathered reads as 0. Its goal then prints as missed, and each ratio
    // guards against dividing by it.
    return g_figures.count(name) ? g_figures[name] : 0.0;
}

void printSummary()
{
    std::printf("\nHDCP key table (PostgreSQL: throwaway server on loopback, fsync off)\n");
    for (const char* e : {"SQLite", "PostgreSQL"}) {
        const std::string engine = e;
        const double ours = figure("import keys/s " + engine);
        const double base = figure("row-by-row import keys/s " + engine);
        std::printf("  import %-10s %10.0f keys/s  (row by row: %8.0f keys/s, ratio %.0fx)  goal >= %s: %s\n", e, ours, base,
            base > 0 ? ours / base : 0.0, engine == "SQLite" ? "20000" : "10000",
            ours >= (engine == "SQLite" ? 20000 : 10000) ? "met" : "MISSED");
        const double median = figure("reservation median ms " + engine);
        const double baseMedian = figure("row-by-row reservation median ms " + engine);
        // For example, a 1.4 ms SQLite median is under 2.0 ms and prints "met".
        const double goal = engine == "SQLite" ? 2.0 : 0.3; // SQLite commits durably: one flush per reservation
        std::printf("  reserve %-9s median %7.3f ms  (row by row: %8.3f ms, ratio %.0fx)  goal < %.1f ms: %s\n", e, median,
            baseMedian, median > 0 ? baseMedian / median : 0.0, goal, median > 0 && median < goal ? "met" : "MISSED");
    }
    const double perCallMedian = figure("prepared-per-call reservation median ms PostgreSQL");
    const double onceMedian = figure("reservation median ms PostgreSQL");
    std::printf("  reserve PostgreSQL, statement prepared per call: median %7.3f ms (prepared once: ratio %.1fx)\n",
        perCallMedian, onceMedian > 0 ? perCallMedian / onceMedian : 0.0);
    const double one = figure("reservations/s prepared once, 1 station(s)");
    const double eight = figure("reservations/s prepared once, 8 station(s)");
    const double eightPerCall = figure("reservations/s prepared per call, 8 station(s)");
    const double duplicates
        = figure("duplicates prepared once, 8 station(s)") + figure("duplicates prepared per call, 8 station(s)");
    std::printf("  8 stations PostgreSQL %8.0f reservations/s  (prepared per call: %8.0f/s, ratio %.1fx; 1 station: %8.0f/s)  "
                "duplicates %.0f  goal >= 10000/s: %s\n",
        eight, eightPerCall, eightPerCall > 0 ? eight / eightPerCall : 0.0, one, duplicates,
        eight >= 10000 && duplicates == 0 ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The server is started before the benchmarks run. If it fails to start, the PostgreSQL
    // benchmarks skip themselves.
    bwtest::ThrowawayPostgres server;
    QString error;
    if (server.start(error))
        g_postgres = &server;
    else
        std::fprintf(stderr, "PostgreSQL did not start; its benchmarks are skipped:\n%s\n", qPrintable(error));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The summary is printed after `Shutdown`, from the figures gathered during the run. The exit
    // code is always 0.
    printSummary();
    return 0;
}
