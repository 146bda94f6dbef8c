/*
 * Checks the byte formats of the production logs and how StationLogs writes them into a scratch
 * folder. The free formatting functions (processLogLine, the header builders, boardTestLogLine,
 * batchLogLine) are compared byte for byte with fixture files. The fixture tests drive a
 * StationLogs whose clock is a lambda reading clockNow, so each test can move time and predict the
 * stamp on each line. Most tests open or choose the station log first and then append process
 * results, which land both in ProcessLog.txt and in the station log. Batch logs, the board test
 * log and the recovery note for a half-written result are exercised the same way.
 */
#include "production/StationLogs.h"
#include "LineFixture.h"
#include "common/Gbk.h"
#include "common/TempDir.h"
#include "common/Translations.h"
#include "production/LogTexts.h"

#include <thread>

using namespace bw::production;
using bwtest::fixture;

namespace {

// Moment every line here is stamped with unless a test moves clockNow; in a batch log name it
// appears as 20260305080907.
const QDateTime kAt(QDate(2026, 3, 5), QTime(8, 9, 7));

// Turns an optional message into its English text, or an empty QString when no message came back,
// so both cases compare with EXPECT_EQ.
QString english(const std::optional<bw::Message>& m)
{
    return m ? m->english() : QString();
}

// Each test gets a fresh temporary folder and a StationLogs rooted in it.
struct LogsFixture : ::testing::Test {
    bwtest::TempDir dir;
    // Tests shift this to change the time the logs record; the lambda reads it at each append, not
    // at construction.
    QDateTime clockNow = kAt;
    // Declared after dir and clockNow because members initialise in declaration order and both are
    // needed here.
    StationLogs logs {dir.root(), [this] { return clockNow; }};
};

} // namespace

TEST(LogFormat, LinesAndHeadersByteForByte)
{
    const QByteArray plog = fixture("process_log.txt");
    QList<QByteArray> lines;
    // Splits the fixture at each CRLF, keeping the terminator in each piece, so each piece can be
    // compared with one formatted line.
    for (qsizetype at = 0; at < plog.size();) {
        // Adding 2 steps past the CRLF so it stays in the current piece.
        const qsizetype end = plog.indexOf("\r\n", at) + 2;
        lines << plog.mid(at, end - at);
        at = end;
    }
    // One fixture line for each of the three cases below.
    ASSERT_EQ(lines.size(), 3);
    // Fields are brand, time, MAC, process number and a failed flag; false and true give the PASS
    // and FAIL forms.
    EXPECT_EQ(processLogLine({"A01", kAt, "001122AABBCC", 1, false}), lines[0]);
    // The brand goes in as GBK bytes, so the line is compared in that encoding.
    EXPECT_EQ(processLogLine(
                  {bw::toGbk(QStringLiteral("张三")), QDateTime(QDate(2026, 3, 5), QTime(8, 19, 7)), "001122AABBCC", 2, true}),
        lines[1]);
    // Wider values are written whole, never cut.
    EXPECT_EQ(processLogLine({"BRAND-LONGER-THAN-8", QDateTime(QDate(2026, 3, 5), QTime(9, 0, 0)),
                  "0010203040506070809000AABBCCDDEEFF", 12, false}),
        lines[2]);
    EXPECT_EQ(stationLogHeader(), fixture("station_log_header.txt"));
    EXPECT_EQ(batchLogHeader(), fixture("batch_log_header.txt"));
    EXPECT_EQ(boardTestLogHeader(), fixture("board_test_header.txt"));
    // Only the length of the chosen-file header is pinned: 59 bytes.
    EXPECT_EQ(chosenStationLogHeader().size(), 59);
    EXPECT_EQ(boardTestLogLine({"A01", kAt, "QX-9100(HX3798M) V2.1", "001122AABBCC", 3, "14AC", "102X"}),
        fixture("board_test_line.txt"));
}

TEST_F(LogsFixture, StationLogHeaderOnceAndNeverTruncated)
{
    // OpenStationLog returns an empty optional on success, hence ASSERT_FALSE; the new log.txt
    // holds just the header.
    ASSERT_FALSE(logs.OpenStationLog());
    EXPECT_EQ(dir.read(QStringLiteral("log.txt")), fixture("station_log_header.txt"));
    // An empty ProcessLog.txt exists before the append, so the appended lines are its whole
    // content.
    dir.write(QStringLiteral("ProcessLog.txt"), "");
    ASSERT_FALSE(logs.AppendProcessResult("A01", "001122AABBCC", 1, false));
    // A second import reopens the same file: the header stays single and the line stays.
    ASSERT_FALSE(logs.OpenStationLog());
    // Ten minutes later, so the two appended lines carry different times and both can be told
    // apart.
    clockNow = clockNow.addSecs(600);
    ASSERT_FALSE(logs.AppendProcessResult("A01", "001122AABBCC", 1, false));
    const QByteArray expected = fixture("station_log_header.txt") + processLogLine({"A01", kAt, "001122AABBCC", 1, false})
        + processLogLine({"A01", clockNow, "001122AABBCC", 1, false});
    EXPECT_EQ(dir.read(QStringLiteral("log.txt")), expected);
    // ProcessLog.txt receives the same two lines, without the header.
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog.txt")), expected.mid(fixture("station_log_header.txt").size()));
}

TEST_F(LogsFixture, StationLogWithOtherContentKeepsIt)
{
    // A log.txt that already holds a first line and an old line: after opening, the new result
    // goes after them and nothing earlier is rewritten.
    dir.write(QStringLiteral("log.txt"), "BrandID,   Date,   Time,   SN/MAC,   ProcessID,   Results\r\nold line\r\n");
    ASSERT_FALSE(logs.OpenStationLog());
    dir.write(QStringLiteral("ProcessLog.txt"), "");
    ASSERT_FALSE(logs.AppendProcessResult("B", "X", 2, true));
    EXPECT_EQ(dir.read(QStringLiteral("log.txt")),
        "BrandID,   Date,   Time,   SN/MAC,   ProcessID,   Results\r\nold line\r\n" + processLogLine({"B", kAt, "X", 2, true}));
}

TEST_F(LogsFixture, ChosenStationLog)
{
    const QString path = dir.path(QStringLiteral("mine.txt"));
    // Choosing a path that does not exist yet creates it with the chosen-log header.
    ASSERT_FALSE(logs.ChooseStationLog(path));
    EXPECT_EQ(dir.read(QStringLiteral("mine.txt")), chosenStationLogHeader());
    // Choosing the same file again leaves a single header.
    ASSERT_FALSE(logs.ChooseStationLog(path));
    EXPECT_EQ(dir.read(QStringLiteral("mine.txt")), chosenStationLogHeader());
    dir.write(QStringLiteral("ProcessLog.txt"), "");
    ASSERT_FALSE(logs.AppendProcessResult("A01", "M", 1, false));
    EXPECT_EQ(dir.read(QStringLiteral("mine.txt")), chosenStationLogHeader() + processLogLine({"A01", kAt, "M", 1, false}));
    // The chosen path becomes the path later appends are written to.
    EXPECT_EQ(logs.stationLogPath(), path);
    // A path whose folder does not exist returns the open failure message.
    EXPECT_EQ(
        english(logs.ChooseStationLog(dir.path(QStringLiteral("no/such/dir.txt")))), QStringLiteral("Opening Log file failed!"));
}

TEST_F(LogsFixture, ProcessResultAppendsAndCreatesAMissingProcessLog)
{
    dir.write(QStringLiteral("ProcessLog.txt"), fixture("process_log.txt"));
    ASSERT_FALSE(logs.OpenStationLog());
    // Appends after the existing fixture lines rather than replacing them.
    ASSERT_FALSE(logs.AppendProcessResult("A01", "001122AABBCC", 3, true));
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog.txt")),
        fixture("process_log.txt") + processLogLine({"A01", kAt, "001122AABBCC", 3, true}));
    // With ProcessLog.txt deleted, the next append recreates it holding only the new line.
    QFile::remove(dir.path(QStringLiteral("ProcessLog.txt")));
    ASSERT_FALSE(logs.AppendProcessResult("A01", "001122AABBCC", 1, false));
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog.txt")), processLogLine({"A01", kAt, "001122AABBCC", 1, false}));
}

// Two stations writing into one folder: every line of both arrives whole.
TEST_F(LogsFixture, TwoWritersNeverWriteOverEachOther)
{
    // 300 lines from each thread give the two writers many chances to overlap.
    constexpr int kLines = 300;
    // A second, separate StationLogs on the same folder, so any guard against overlap has to hold
    // across objects, not just within one.
    StationLogs other {dir.root(), [this] { return clockNow; }};
    auto write = [](StationLogs& logs, const QByteArray& brand) {
        for (int i = 0; i < kLines; ++i)
            logs.AppendBoardTestLog({brand, {}, "TYPE", "001122AABBCC", 1, "1", "1"});
    };
    // Both threads append to StbBoardTestLog.txt; the empty time field is filled from the clock,
    // which is why the expected lines below use kAt.
    std::thread first(write, std::ref(logs), QByteArray("A01"));
    std::thread second(write, std::ref(other), QByteArray("B02"));
    first.join();
    second.join();
    const QByteArray log = dir.read(QStringLiteral("StbBoardTestLog.txt"));
    const QByteArray a = boardTestLogLine({"A01", kAt, "TYPE", "001122AABBCC", 1, "1", "1"});
    const QByteArray b = boardTestLogLine({"B02", kAt, "TYPE", "001122AABBCC", 1, "1", "1"});
    // Whole lines are counted: a line torn by the other writer would not match and would lower the
    // count.
    EXPECT_EQ(log.count(a), kLines);
    EXPECT_EQ(log.count(b), kLines);
    // The file still begins with the header even though two writers raced to create it.
    EXPECT_TRUE(log.startsWith(boardTestLogHeader()));
}

// A stop between the two appends of a result leaves its note; the next result completes it.
TEST_F(LogsFixture, ResultStoppedBetweenItsTwoLogsIsCompletedAndNamed)
{
    ASSERT_FALSE(logs.OpenStationLog());
    const QByteArray first = processLogLine({"A01", kAt, "001122AABBCC", 1, false});
    // What the stop leaves: the line in ProcessLog.txt only, and the note.
    dir.write(QStringLiteral("ProcessLog.txt"), first);
    // The note is the station log path, a newline, then the result line that had not yet reached
    // the station log.
    dir.write(QStringLiteral("ProcessLog.pending"), logs.stationLogPath().toUtf8() + '\n' + first);

    // One minute later, so the new result is distinguishable from the stopped one.
    clockNow = clockNow.addSecs(60);
    const QByteArray second = processLogLine({"A01", clockNow, "001122AABBDD", 1, true});
    // This append finds the note, writes the pending line to log.txt ahead of the new one, deletes
    // the note and returns a message naming the recovered line.
    const std::optional<bw::Message> m = logs.AppendProcessResult("A01", "001122AABBDD", 1, true);
    ASSERT_TRUE(m);
    EXPECT_EQ(
        m->english(), QString::fromUtf8(bw::production::log_texts::ResultCompleted).arg(QString::fromLatin1(first.trimmed())));
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog.txt")), first + second);
    // log.txt order: header, the recovered line, then the new line.
    EXPECT_EQ(dir.read(QStringLiteral("log.txt")), fixture("station_log_header.txt") + first + second);
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("ProcessLog.pending"))));

    // An undisturbed result leaves no note and says nothing.
    EXPECT_FALSE(logs.AppendProcessResult("A01", "001122AABBEE", 1, false));
    EXPECT_FALSE(QFile::exists(dir.path(QStringLiteral("ProcessLog.pending"))));
}

TEST(LogTexts, EveryTextHasItsChinese)
{
    // Passes only when untranslated reports no text from kAll lacking a translation under
    // kContext.
    EXPECT_EQ(bwtest::untranslated(bw::production::log_texts::kContext, bw::production::log_texts::kAll), QStringList {});
}

TEST_F(LogsFixture, ProcessResultWithoutStationLogSaysSo)
{
    dir.write(QStringLiteral("ProcessLog.txt"), "");
    // Without OpenStationLog there is no station log, and the append reports that.
    EXPECT_EQ(english(logs.AppendProcessResult("A01", "M", 1, false)), QStringLiteral("Open log file failed!"));
    // ProcessLog.txt still gets the line; only the station log write fails.
    EXPECT_EQ(dir.read(QStringLiteral("ProcessLog.txt")), processLogLine({"A01", kAt, "M", 1, false}));
}

TEST_F(LogsFixture, CompareProcessLogCopiesComparesContents)
{
    const struct {
        const char* name;
        const char* local; // nullptr: missing
        // nullptr: ProcessLog2.txt is missing.
        const char* back;
        // nullptr: the copies match and no message is returned.
        const char* message;
    } cases[] = {
        {"same", "\tA\t1:PASS\r\n", "\tA\t1:PASS\r\n", nullptr},
        {"same length, other bytes", "\tA\t1:PASS\r\n", "\tA\t1:FAIL\r\n",
            "ftp fuction failure, file back compare content not the same"},
        {"other length", "\tA\t1:PASS\r\n", "\tA\t1:PASS", "ftp fuction failure, file back compare content not the same"},
        {"no copy", "\tA\t1:PASS\r\n", nullptr, "ftp fuction failure, Back compare ProcessLog2.txt file does not exist"},
        {"no original", nullptr, "x", "ftp fuction failure, Back compare ProcessLog2.txt file does not exist"},
        {"both empty", "", "", nullptr},
    };
    // Each case starts with neither file present, so one case's files cannot leak into the next.
    for (const auto& c : cases) {
        QFile::remove(dir.path(QStringLiteral("ProcessLog.txt")));
        QFile::remove(dir.path(QStringLiteral("ProcessLog2.txt")));
        if (c.local)
            dir.write(QStringLiteral("ProcessLog.txt"), c.local);
        if (c.back)
            dir.write(QStringLiteral("ProcessLog2.txt"), c.back);
        // A missing file on either side gives the ProcessLog2.txt message, a missing final CRLF
        // counts as a difference, and two empty files count as equal.
        EXPECT_EQ(english(logs.CompareProcessLogCopies()), c.message ? QString::fromLatin1(c.message) : QString()) << c.name;
    }
}

TEST_F(LogsFixture, BatchLogNamedByTypeAndTime)
{
    // Before the station log is open, the call asks for the line ini to be imported.
    EXPECT_EQ(english(logs.StartNextBatchButton("QX-9100", [] { return true; })),
        QStringLiteral("Please guide into the production line configuration of ini file"));
    ASSERT_FALSE(logs.OpenStationLog());
    int logins = 0;
    // The comma operator counts the call and returns false; a refused login gives no message and
    // creates no batch log.
    EXPECT_FALSE(logs.StartNextBatchButton("QX-9100", [&] { return ++logins, false; }));
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(logs.batchLogPath().isEmpty());
    ASSERT_FALSE(logs.StartNextBatchButton("QX-9100", [] { return true; }));
    // Name is type, clock time as yyyyMMddhhmmss, then _log.txt: QX-9100 at kAt gives
    // QX-9100_20260305080907_log.txt.
    EXPECT_EQ(logs.batchLogPath(), dir.path(QStringLiteral("QX-9100_20260305080907_log.txt")));
    EXPECT_EQ(dir.read(QStringLiteral("QX-9100_20260305080907_log.txt")), fixture("batch_log_header.txt"));
    // A type containing a slash names a subfolder that does not exist, so the batch file cannot be
    // opened.
    EXPECT_EQ(english(logs.StartNextBatch("bad/type")), QStringLiteral("Open log file failed!"));
}

TEST_F(LogsFixture, BatchLinesUseProcessNamesHighestNumberFirst)
{
    // StartNextBatch takes no login callback and succeeds here without OpenStationLog.
    ASSERT_FALSE(logs.StartNextBatch("QX-9100"));
    dir.write(QStringLiteral("ProcessLog.txt"), fixture("process_log.txt"));
    // cfg.names[k-1] names process k, so indexes 0, 1 and 11 give GBK names to processes 1, 2 and
    // 12.
    ProcessConfig cfg {QStringLiteral("p.ini"), 12, {}};
    for (int k = 1; k <= 12; ++k)
        cfg.names << "P" + QByteArray::number(k);
    cfg.names[0] = bw::toGbk(QStringLiteral("贴标"));
    cfg.names[1] = bw::toGbk(QStringLiteral("写号"));
    cfg.names[11] = bw::toGbk(QStringLiteral("包装终检"));
    // Each process log line is rewritten into the batch log with the name of its process.
    ASSERT_FALSE(logs.AppendBatchLines(cfg));
    EXPECT_EQ(
        dir.read(QStringLiteral("QX-9100_20260305080907_log.txt")), fixture("batch_log_header.txt") + fixture("batch_lines.txt"));
}

TEST_F(LogsFixture, BatchLineWithoutResultOrLineBreak)
{
    // A line with no process result passes through unchanged.
    EXPECT_EQ(batchLogLine("no result here\r\n", 3, {"A", "B", "C"}), "no result here\r\n");
    ASSERT_FALSE(logs.StartNextBatch("T"));
    // The only line has no trailing CRLF.
    dir.write(QStringLiteral("ProcessLog.txt"), "\tA\t3:PASS");
    ASSERT_FALSE(logs.AppendBatchLines({QStringLiteral("p.ini"), 3, {"A", "B", "C"}}));
    // Process 3 takes names[2], padded to 50 characters; the result gets a trailing space and a
    // CRLF even though the input had none.
    EXPECT_TRUE(dir.read(QStringLiteral("T_20260305080907_log.txt")).endsWith("\tA\t" + padRight("C", 50) + "\tPASS \r\n"));
}

TEST_F(LogsFixture, BoardTestLogHeaderOnlyInNewFile)
{
    // The first append creates StbBoardTestLog.txt with its header; the empty time is filled from
    // the clock.
    ASSERT_FALSE(logs.AppendBoardTestLog({"A01", {}, "QX-9100(HX3798M) V2.1", "001122AABBCC", 3, "14AC", "102X"}));
    // One day later the same file is used and no second header is written.
    clockNow = clockNow.addDays(1);
    ASSERT_FALSE(logs.AppendBoardTestLog({"A01", {}, "T", "B", 1, "1", "1"}));
    const QByteArray second = boardTestLogLine({"A01", clockNow, "T", "B", 1, "1", "1"});
    EXPECT_EQ(dir.read(QStringLiteral("StbBoardTestLog.txt")),
        fixture("board_test_header.txt") + fixture("board_test_line.txt") + second);
}
