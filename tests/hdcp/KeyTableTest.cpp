// The key table on each engine: key-file import, reservation, release, concurrent stations.
#include "HdcpTestSupport.h"

#include "hdcp/HdcpTexts.h"
#include "hdcp/KeyFileImport.h"

#include <QSet>
#include <atomic>
#include <barrier>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

namespace bwtest {
namespace {

using namespace bw::hdcp;

class KeyTableTest : public KeyTableFixture {
protected:
    ImportOutcome importBytes(const QByteArray& bytes, const QString& name = QStringLiteral("keys.bin"))
    {
        dir.write(name, bytes);
        return importKeyFile(*store, {dir.path(name), QStringLiteral("Line 3"), QStringLiteral("batch 7")});
    }
};

// Each case starts from an emptied table and checks message, ok flag and row count together, so a
// file either lands whole or adds no row. The last case has both faults and expects the duplicate
// to be reported rather than the broken tail.
TEST_P(KeyTableTest, ImportsWholeFilesOrNothing)
{
    struct Case {
        const char* what;
        int records;
        int tail;
        bool duplicateInside;
        const char* message;
        qint64 rows;
    };
    const Case cases[] = {
        {"three records", 3, 0, false, texts::kImportDone, 3},
        {"three records and 10 stray bytes", 3, 10, false, texts::kBrokenFile, 0},
        {"header only", 0, 0, false, texts::kImportDone, 0},
        {"a record twice in the file", 3, 0, true, texts::kAlreadyImported, 0},
        {"a duplicate before a broken tail", 3, 10, true, texts::kAlreadyImported, 0},
    };
    // Serials advance by 100 per case, so the first case builds keys 100 to 102 and the second 200
    // to 202.
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSqlQuery(store->database()).exec(QStringLiteral("DELETE FROM KeyTable"));
        QList<QByteArray> keys = makeKeys(c.records, serial += 100);
        // Appending the first key again gives a four-record file whose last record repeats its
        // first.
        if (c.duplicateInside)
            keys << keys.first();
        const ImportOutcome out = importBytes(keyFile(keys, c.tail));
        EXPECT_STREQ(out.message.source, c.message);
        // ok is expected only with the import-done message; every refusal must leave it false.
        EXPECT_EQ(out.ok, c.message == texts::kImportDone);
        EXPECT_EQ(rowCount(), c.rows);
    }
}

// Rows are read in KeyId order, so they must follow the file's record order. MacAddr must be
// blank, meaning null or spaces, and KeyInDbTime comes from the fixed clock that makeStore
// injects.
TEST_P(KeyTableTest, ImportedRowsCarryKeyPlaceRemarksAndTime)
{
    const QList<QByteArray> keys = makeKeys(3);
    ASSERT_TRUE(importBytes(keyFile(keys)).ok);
    QSqlQuery q(store->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT HdcpKey, MacAddr, Place, Comment, KeyInDbTime FROM KeyTable ORDER BY KeyId")));
    for (const QByteArray& key : keys) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toByteArray(), key);
        EXPECT_TRUE(q.value(1).toString().trimmed().isEmpty());
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("Line 3"));
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("batch 7"));
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("2026-12-12 09:30:15"));
    }
    EXPECT_FALSE(q.next());
}

TEST_P(KeyTableTest, SameFileTwiceIsRefusedWhole)
{
    const QByteArray file = keyFile(makeKeys(3));
    // The second import of identical bytes must be refused as a whole and leave the first three
    // rows alone.
    ASSERT_TRUE(importBytes(file).ok);
    const ImportOutcome again = importBytes(file);
    EXPECT_FALSE(again.ok);
    EXPECT_STREQ(again.message.source, texts::kAlreadyImported);
    EXPECT_EQ(rowCount(), 3);
}

TEST_P(KeyTableTest, TableHoldingDuplicatesStillRefusesKnownKeys)
{
    // A table filled by another tool may hold a key twice: no unique index is possible there.
    ASSERT_TRUE(QSqlQuery(store->database()).exec(QStringLiteral("DROP INDEX KeyTable_UniqueKey")));
    // With the unique index gone, key 5 can be stored twice. A fresh store is then opened on that
    // table, and the open must still succeed.
    addRow(makeKey(5), QVariant());
    addRow(makeKey(5), QVariant());
    store = makeStore();
    ASSERT_TRUE(store->open());

    // Key 6 is new but shares a file with the known key 5, so neither is added and the count stays
    // 2. The file with keys 6 and 7 then adds both.
    EXPECT_STREQ(importBytes(keyFile({makeKey(6), makeKey(5)})).message.source, texts::kAlreadyImported);
    EXPECT_EQ(rowCount(), 2);
    EXPECT_TRUE(importBytes(keyFile({makeKey(6), makeKey(7)})).ok);
    EXPECT_EQ(rowCount(), 4);
}

TEST_P(KeyTableTest, FailureHalfWayLeavesTableUnchanged)
{
    // Files larger than one insert batch: the failure comes after batches were already added.
    const int count = store->insertBatchSize() * 2 + 50;
    ASSERT_TRUE(importBytes(keyFile({makeKey(900000)})).ok);

    QList<QByteArray> withOldKey = makeKeys(count, 1000);
    withOldKey[count - 10] = makeKey(900000);
    EXPECT_STREQ(importBytes(keyFile(withOldKey)).message.source, texts::kAlreadyImported);
    EXPECT_EQ(rowCount(), 1);

    // A tail of 307 bytes is one short of a 308-byte record, so the file is broken even though
    // every whole record is new.
    EXPECT_STREQ(importBytes(keyFile(makeKeys(count, 1000), 307)).message.source, texts::kBrokenFile);
    EXPECT_EQ(rowCount(), 1);

    // The refused file's keys are not left behind: the same keys import cleanly afterwards.
    EXPECT_TRUE(importBytes(keyFile(makeKeys(count, 1000))).ok);
    EXPECT_EQ(rowCount(), count + 1);
}

TEST_P(KeyTableTest, ImportReportsProgressAndRefusesMissingFiles)
{
    // One batch plus 7 keys yields exactly two progress calls: the first after one full batch, the
    // second with the total.
    const int count = store->insertBatchSize() + 7;
    dir.write(QStringLiteral("big.bin"), keyFile(makeKeys(count)));
    std::vector<std::pair<qint64, qint64>> steps;
    const ImportOutcome out = importKeyFile(*store, {dir.path(QStringLiteral("big.bin")), {}, {}},
        [&](qint64 done, qint64 total) { steps.emplace_back(done, total); });
    ASSERT_TRUE(out.ok);
    EXPECT_EQ(out.imported, count);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps.front(), std::make_pair(qint64(store->insertBatchSize()), qint64(count)));
    EXPECT_EQ(steps.back(), std::make_pair(qint64(count), qint64(count)));

    // An empty path and a missing file are refused before anything is written, so the row count
    // stays at count.
    EXPECT_STREQ(importKeyFile(*store, {QString(), {}, {}}).message.source, texts::kChooseFile);
    EXPECT_STREQ(importKeyFile(*store, {dir.path(QStringLiteral("missing.bin")), {}, {}}).message.source, texts::kOpenFileFailed);
    EXPECT_EQ(rowCount(), count);
}

TEST_P(KeyTableTest, ReservesFirstFreeUsableKey)
{
    // A null QByteArray variant stores NULL in HdcpKey.
    addRow(QVariant(QMetaType(QMetaType::QByteArray)), QVariant()); // no key at all
    addRow(makeKey(1).left(300), QVariant()); // too short to send
    addRow(makeKey(2), QStringLiteral("00:11:22:33:44:55")); // held
    addRow(makeKey(3), QStringLiteral("    ")); // only spaces: free
    addRow(makeKey(4), QVariant());

    // Rows are tried in insertion order. The NULL key and the 300-byte key cannot be sent, and the
    // third row is held. So key 3, whose MAC is all spaces, is the first free usable one.
    const Reservation r = store->reserve(QStringLiteral("AA:BB:CC:DD:EE:01"));
    ASSERT_EQ(r.status, ReserveStatus::Reserved);
    EXPECT_EQ(r.key, makeKey(3));
    EXPECT_EQ(holderOf(makeKey(3)), std::make_pair(QStringLiteral("AA:BB:CC:DD:EE:01"), QStringLiteral("2026-12-12 09:30:15")));

    EXPECT_EQ(store->reserve(QStringLiteral("AA:BB:CC:DD:EE:02")).key, makeKey(4));
    // Once key 4 is taken nothing is free. A MAC that already holds a key still gets AlreadyHeld
    // rather than NoFreeKey, and a blank MAC fails with the empty-MAC text.
    EXPECT_EQ(store->reserve(QStringLiteral("AA:BB:CC:DD:EE:03")).status, ReserveStatus::NoFreeKey);
    EXPECT_EQ(store->reserve(QStringLiteral("00:11:22:33:44:55")).status, ReserveStatus::AlreadyHeld);
    EXPECT_EQ(store->reserve(QStringLiteral("AA:BB:CC:DD:EE:01")).status, ReserveStatus::AlreadyHeld);
    EXPECT_EQ(store->reserve(QStringLiteral("   ")).status, ReserveStatus::Failed);
    EXPECT_STREQ(store->failure().source, texts::kMacEmpty);
}

TEST_P(KeyTableTest, EmptyTableHasNoFreeKey)
{
    EXPECT_EQ(store->reserve(QStringLiteral("AA:BB:CC:DD:EE:01")).status, ReserveStatus::NoFreeKey);
}

TEST_P(KeyTableTest, ReleasedKeyIsHandedOutAgain)
{
    ASSERT_TRUE(importBytes(keyFile(makeKeys(2))).ok);
    ASSERT_EQ(store->reserve(QStringLiteral("MAC-1")).key, makeKey(0));
    // The padded " MAC-1 " releases MAC-1's row, so MACs are trimmed before matching. The row goes
    // back to an empty MAC with the 2000-01-01 sentinel time, and a second release finds nothing.
    EXPECT_EQ(store->release(QStringLiteral(" MAC-1 ")), 1);
    EXPECT_EQ(holderOf(makeKey(0)), std::make_pair(QString(), QStringLiteral("2000-01-01 00:00:00")));
    EXPECT_EQ(store->release(QStringLiteral("MAC-1")), 0);

    // The released key 0 is handed out again before key 1.
    EXPECT_EQ(store->reserve(QStringLiteral("MAC-2")).key, makeKey(0));
    EXPECT_EQ(store->reserve(QStringLiteral("MAC-3")).key, makeKey(1));
    const auto stats = store->stats();
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->total, 2);
    EXPECT_EQ(stats->free, 0);
    EXPECT_EQ(stats->used, 2);
    const auto rows = store->find(QStringLiteral("MAC-3"));
    ASSERT_TRUE(rows && rows->size() == 1);
    // find returns the row with the place written by the import.
    EXPECT_EQ(rows->first().place, QStringLiteral("Line 3"));
}

TEST_P(KeyTableTest, ConcurrentStationsNeverShareAKey)
{
    // Eight stations share 240 keys. Each station reserves for fresh MACs until the table runs dry
    // or 60 seconds pass.
    constexpr int kKeys = 240;
    constexpr int kStations = 8;
    ASSERT_TRUE(importBytes(keyFile(makeKeys(kKeys))).ok);

    std::mutex mutex;
    std::map<QString, QByteArray> given; // MAC -> key handed to it
    std::atomic<int> failures {0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<std::thread> stations;
    for (int s = 0; s < kStations; ++s) {
        stations.emplace_back([&, s] {
            KeyStore own(settings); // each station its own connection
            for (int i = 0; std::chrono::steady_clock::now() < deadline; ++i) {
                const QString mac = QStringLiteral("ST%1-%2").arg(s).arg(i);
                const Reservation r = own.reserve(mac);
                if (r.status == ReserveStatus::NoFreeKey)
                    return;
                if (r.status != ReserveStatus::Reserved) {
                    ++failures;
                    return;
                }
                std::lock_guard lock(mutex);
                // Every MAC is unique, so the map's size counts successful reservations. Hitting
                // the deadline before the keys run out would show up as fewer than 240.
                given[mac] = r.key;
            }
        });
    }
    for (auto& t : stations)
        t.join();

    EXPECT_EQ(failures.load(), 0) << store->failureDetail().toStdString();
    EXPECT_EQ(given.size(), size_t(kKeys));
    QSet<QByteArray> distinct;
    for (const auto& [mac, key] : given)
        distinct.insert(key);
    // A key handed out twice would collapse in the set and make it smaller than the map.
    EXPECT_EQ(distinct.size(), qsizetype(given.size()));

    // The table agrees with what each station was told.
    QSqlQuery q(store->database());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MacAddr, HdcpKey FROM KeyTable")));
    int rows = 0;
    while (q.next()) {
        ++rows;
        const auto it = given.find(q.value(0).toString());
        ASSERT_NE(it, given.end()) << "row held by a MAC no station reserved for";
        EXPECT_EQ(it->second, q.value(1).toByteArray());
    }
    EXPECT_EQ(rows, kKeys);
}

TEST_P(KeyTableTest, StationsReservingForTheSameMacAtOnceGetOneKey)
{
    // 8 stations times 12 rounds gives 96 keys, enough even if every reservation in every round
    // succeeded.
    constexpr int kStations = 8;
    constexpr int kRounds = 12;
    ASSERT_TRUE(importBytes(keyFile(makeKeys(kStations * kRounds))).ok);
    auto macOf = [](int round) { return QStringLiteral("00:1A:2B:3C:4D:%1").arg(round, 2, 10, QLatin1Char('0')); };

    // Each station connects first, then all reserve for the round's MAC at the same instant.
    std::barrier start(kStations);
    // Each slot starts as Failed, so a station that never records a result counts as neither
    // Reserved nor AlreadyHeld. Each thread writes only its own column.
    std::vector<std::vector<ReserveStatus>> got(kRounds, std::vector<ReserveStatus>(kStations, ReserveStatus::Failed));
    std::vector<std::thread> stations;
    for (int s = 0; s < kStations; ++s)
        stations.emplace_back([&, s] {
            KeyStore own(settings);
            own.open();
            for (int round = 0; round < kRounds; ++round) {
                // The barrier releases all eight reserves for a round together, and the next round
                // cannot start until every station arrives again.
                start.arrive_and_wait();
                got[size_t(round)][size_t(s)] = own.reserve(macOf(round)).status;
            }
        });
    for (auto& t : stations)
        t.join();

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(macOf(round).toStdString());
        const auto& statuses = got[size_t(round)];
        // Exactly one station wins each round, the other seven see the MAC as already holding a
        // key, and the table has a single row for it.
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), ReserveStatus::Reserved), 1);
        EXPECT_EQ(std::count(statuses.begin(), statuses.end(), ReserveStatus::AlreadyHeld), kStations - 1);
        const auto rows = store->find(macOf(round));
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), 1);
    }
}

TEST_P(KeyTableTest, KeyInDoubtStaysTakenForEveryStationUntilReleased)
{
    ASSERT_TRUE(importBytes(keyFile(makeKeys(3))).ok);
    const QString mac = QStringLiteral("00:1A:2B:3C:4D:5E");
    const Reservation r = store->reserve(mac);
    ASSERT_EQ(r.status, ReserveStatus::Reserved);
    // markUncertain rewrites the holder as UNCERTAIN: followed by the MAC.
    ASSERT_TRUE(store->markUncertain(r, mac));
    EXPECT_EQ(holderOf(makeKey(0)).first, QStringLiteral("UNCERTAIN:") + mac);

    // A station that knows only that blank rows are free, and that compares MACs as they are.
    QSqlQuery plain(store->database());
    // The mark is not blank, so a station that treats only NULL or spaces as free counts two free
    // rows. The marked MAC also matches no plain comparison.
    ASSERT_TRUE(plain.exec(QStringLiteral("SELECT COUNT(*) FROM KeyTable WHERE MacAddr IS NULL OR TRIM(MacAddr) = ''")));
    ASSERT_TRUE(plain.next());
    EXPECT_EQ(plain.value(0).toInt(), 2);
    plain.prepare(QStringLiteral("SELECT COUNT(*) FROM KeyTable WHERE TRIM(MacAddr) = ?"));
    plain.addBindValue(mac);
    ASSERT_TRUE(plain.exec() && plain.next());
    EXPECT_EQ(plain.value(0).toInt(), 0);

    const auto stats = store->stats();
    ASSERT_TRUE(stats);
    // The marked row counts as uncertain, not as used. find still reaches it through the MAC
    // inside the mark, and macOfUncertainMark recovers that MAC.
    EXPECT_EQ(std::make_tuple(stats->total, stats->free, stats->used, stats->uncertain), std::make_tuple(3, 2, 0, 1));
    const auto listed = store->uncertain();
    ASSERT_TRUE(listed && listed->size() == 1);
    EXPECT_EQ(listed->first().mac, QStringLiteral("UNCERTAIN:") + mac);
    EXPECT_EQ(macOfUncertainMark(listed->first().mac), mac);
    const auto found = store->find(mac);
    ASSERT_TRUE(found && found->size() == 1);
    EXPECT_EQ(found->first().id, r.id);

    // The MAC behind the mark gets HeldForReview rather than a new key, while other MACs move on
    // to key 1.
    EXPECT_EQ(store->reserve(mac).status, ReserveStatus::HeldForReview);
    EXPECT_EQ(store->reserve(QStringLiteral("00:1A:2B:3C:4D:5F")).key, makeKey(1));
    // A MAC text that reads as a mark is no MAC.
    for (const char* notAMac : {"uncertain:00:1A:2B:3C:4D:60", "UNCERTAIN:"}) {
        EXPECT_EQ(store->reserve(QString::fromLatin1(notAMac)).status, ReserveStatus::Failed) << notAMac;
        EXPECT_STREQ(store->failure().source, texts::kMacInvalid);
    }

    // Marking and releasing a reservation touch its row only while the MAC still holds it.
    EXPECT_TRUE(store->releaseReservation(r, mac));
    // Both calls return true here, yet the check below shows the row kept its mark.
    EXPECT_TRUE(store->markUncertain(r, QStringLiteral("00:1A:2B:3C:4D:5F")));
    EXPECT_EQ(holderOf(makeKey(0)).first, QStringLiteral("UNCERTAIN:") + mac);

    // release on the plain MAC clears a marked row as well, restoring the blank MAC and the
    // sentinel time, so key 0 becomes the first free key again.
    EXPECT_EQ(store->release(mac), 1);
    EXPECT_EQ(holderOf(makeKey(0)), std::make_pair(QString(), QStringLiteral("2000-01-01 00:00:00")));
    EXPECT_EQ(store->uncertain()->size(), 0);
    EXPECT_EQ(store->reserve(QStringLiteral("00:1A:2B:3C:4D:61")).key, makeKey(0));
}

TEST_P(KeyTableTest, OlderTableWithTwoKeysForOneMacIsReportedNotAltered)
{
    // With the MAC index dropped, 5E is given two rows, one with a leading space, and 70 is given
    // three. Three blank forms follow: spaces, empty text and NULL.
    ASSERT_TRUE(QSqlQuery(store->database()).exec(QStringLiteral("DROP INDEX KeyTable_UniqueMac")));
    addRow(makeKey(1), QStringLiteral("00:1A:2B:3C:4D:5E"));
    addRow(makeKey(2), QStringLiteral(" 00:1A:2B:3C:4D:5E"));
    addRow(makeKey(3), QStringLiteral("00:1A:2B:3C:4D:70"));
    addRow(makeKey(4), QStringLiteral("00:1A:2B:3C:4D:70"));
    addRow(makeKey(5), QStringLiteral("00:1A:2B:3C:4D:70"));
    addRow(makeKey(6), QStringLiteral("  "));
    addRow(makeKey(7), QStringLiteral(""));
    addRow(makeKey(8), QVariant());
    store = makeStore();
    ASSERT_TRUE(store->open()) << store->failureDetail().toStdString();
    // Duplicates are grouped by trimmed MAC and listed with their counts. The stored text is not
    // altered, as the leading space read back below shows, and no row is removed.
    const QList<QPair<QString, qint64>> expected {
        {QStringLiteral("00:1A:2B:3C:4D:5E"), 2}, {QStringLiteral("00:1A:2B:3C:4D:70"), 3}};
    EXPECT_EQ(store->duplicateMacs(), expected);
    EXPECT_EQ(holderOf(makeKey(2)).first, QStringLiteral(" 00:1A:2B:3C:4D:5E"));
    EXPECT_EQ(rowCount(), 8);

    // Still one box, one key for the MACs that are sound.
    EXPECT_EQ(store->reserve(QStringLiteral("00:1A:2B:3C:4D:70")).status, ReserveStatus::AlreadyHeld);
    // The first blank row, all spaces, serves the new MAC.
    EXPECT_EQ(store->reserve(QStringLiteral("00:1A:2B:3C:4D:80")).key, makeKey(6));

    // Once the duplicates are sorted out the index arrives with the next connection.
    ASSERT_TRUE(
        QSqlQuery(store->database()).exec(QStringLiteral("DELETE FROM KeyTable WHERE MacAddr LIKE '%00:1A:2B:3C:4D:5E'")));
    ASSERT_TRUE(QSqlQuery(store->database()).exec(QStringLiteral("DELETE FROM KeyTable WHERE MacAddr = '00:1A:2B:3C:4D:70'")));
    store = makeStore();
    ASSERT_TRUE(store->open());
    EXPECT_TRUE(store->duplicateMacs().isEmpty());
    addRow(makeKey(9), QVariant());
    QSqlQuery twice(store->database());
    // After the deletes, key 6 holds MAC 80, and keys 8 and 9 are NULL. Setting both to 80 with a
    // trailing space must fail, so the index arriving on reopen compares trimmed MACs.
    twice.prepare(QStringLiteral("UPDATE KeyTable SET MacAddr = ? WHERE MacAddr IS NULL"));
    twice.addBindValue(QStringLiteral("00:1A:2B:3C:4D:80 "));
    EXPECT_FALSE(twice.exec()) << "a second key for 00:1A:2B:3C:4D:80 was accepted";
}

// The cases run on each engine from enginesUnderTest, and engineName gives each run its readable
// suffix.
INSTANTIATE_TEST_SUITE_P(Engines, KeyTableTest, ::testing::ValuesIn(enginesUnderTest()), engineName);

} // namespace
} // namespace bwtest
