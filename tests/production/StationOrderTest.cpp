/*
 * Tests CheckStationOrder, which decides from the box's process log whether a station may work on
 * the box, and can also demand board test and aging evidence files in the work folder. logOf
 * builds logs with processLogLine so the inputs match what stations write. In every case here,
 * code 1 comes with the go-back message and code 0 comes with no message.
 */
#include "production/StationOrder.h"
#include "LineFixture.h"
#include "common/TempDir.h"
#include "production/LogFormat.h"

#include <gtest/gtest.h>

using namespace bw::production;

namespace {

// A process log whose lines end with these results, as the stations write them.
QByteArray logOf(std::initializer_list<const char*> results)
{
    // Each result is number:PASS or number:FAIL; the number before the colon becomes the process
    // and the failed flag is set only for :FAIL.
    QByteArray log;
    // Minutes count up from 8:00, so each line gets its own time.
    int minute = 0;
    for (const char* r : results) {
        const QByteArray result(r);
        const int colon = int(result.indexOf(':'));
        log += processLogLine({"A01", QDateTime(QDate(2026, 3, 5), QTime(8, minute++, 0)), "001122AABBCC",
            result.left(colon).toInt(), result.mid(colon) == ":FAIL"});
    }
    return log;
}

} // namespace

TEST(CheckStationOrder, GateByLastLine)
{
    // Fields: the process log, the station asking, the number of processes on the line, and the
    // expected code.
    const struct {
        const char* name;
        QByteArray log;
        int station;
        int processNum;
        int code;
    } cases[] = {
        {"no log station 1", {}, 1, 3, 0},
        {"no log station 2", {}, 2, 3, 1},
        {"blank log station 2", "\r\n \r\n", 2, 3, 1},
        {"2 after 1:PASS", logOf({"1:PASS"}), 2, 3, 0},
        {"3 after 1:PASS", logOf({"1:PASS"}), 3, 3, 1},
        {"1 after 3:PASS (back to start)", logOf({"1:PASS", "2:PASS", "3:PASS"}), 1, 3, 0},
        {"2 after 3:PASS", logOf({"1:PASS", "2:PASS", "3:PASS"}), 2, 3, 1},
        {"2 again after 2:PASS", logOf({"1:PASS", "2:PASS"}), 2, 3, 0},
        {"2 retest after 2:FAIL", logOf({"1:PASS", "2:FAIL"}), 2, 3, 0},
        {"3 after 2:FAIL", logOf({"1:PASS", "2:FAIL"}), 3, 3, 1},
        {"1 after 2:FAIL", logOf({"1:PASS", "2:FAIL"}), 1, 3, 0},
        {"3 after 1:FAIL", logOf({"1:FAIL"}), 3, 3, 1},
        {"only the last line counts", logOf({"2:FAIL", "1:PASS"}), 2, 3, 0},
        {"line without a result", "\tA01\tsomething\r\n", 3, 3, 0},
        {"trailing blank line ignored", logOf({"1:PASS"}) + "\r\n", 3, 3, 1},
        {"last line without line break", logOf({"1:PASS"}).chopped(2), 2, 3, 0},
        {"pass of an unknown process", logOf({"7:PASS"}), 2, 3, 0},
        // two-digit process numbers are whole numbers, not their last digit
        {"2 after 11:PASS", logOf({"11:PASS"}), 2, 12, 1},
        {"12 after 11:PASS", logOf({"11:PASS"}), 12, 12, 0},
        {"1 after 12:PASS", logOf({"12:PASS"}), 1, 12, 0},
        {"3 after 12:PASS", logOf({"12:PASS"}), 3, 12, 1},
        {"2 after 12:FAIL", logOf({"12:FAIL"}), 2, 12, 1},
        {"12 retest after 12:FAIL", logOf({"12:FAIL"}), 12, 12, 0},
        {"11 after 10:PASS", logOf({"10:PASS"}), 11, 12, 0},
        {"1 after 10:PASS", logOf({"10:PASS"}), 1, 12, 0},
    };
    // From the cases: station 1 is accepted in each one; another station may follow a PASS of the
    // process before it or repeat its own after PASS or FAIL; anything else is code 1; a last line
    // without a result, or with a process above processNum, is accepted.
    bwtest::TempDir dir;
    for (const auto& c : cases) {
        // The fourth argument is false, so the evidence files are not required here.
        const CheckResult r = CheckStationOrder({c.log, c.station, c.processNum, false, dir.root()});
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(r.message.has_value(), c.code == 1) << c.name;
        if (r.message) {
            EXPECT_EQ(r.message->english(), QStringLiteral("STB abnormal, please go back to the first process"));
        }
    }
}

TEST(CheckStationOrder, FunctionalTestAndAgingEvidence)
{
    const struct {
        const char* name;
        const char* boardTestLog; // nullptr: no file
        // nullptr: no testresult.txt file.
        const char* testResult;
        const char* message; // nullptr: accepted
    } cases[] = {
        {"both present", "ok", "PASS", nullptr},
        {"no board test", nullptr, "PASS", "Board functional test is not performed, this process can not do"},
        {"empty board test", "", "PASS", "Board functional test is not performed, this process can not do"},
        {"no aging", "ok", nullptr, "Board aging implementation, this process can not do"},
        {"empty aging", "ok", "", "Board aging implementation, this process can not do"},
        {"self loop", "ok", "x ERR NET: Err,Net loop is not detected more than 40 times! y",
            "Self-loop test is not enabled, this process can not do"},
    };
    for (const auto& c : cases) {
        // A fresh folder per case, so one case's evidence files never reach the next.
        bwtest::TempDir dir;
        if (c.boardTestLog)
            dir.write(QStringLiteral("boardtestlog.txt"), c.boardTestLog);
        if (c.testResult)
            dir.write(QStringLiteral("testresult.txt"), c.testResult);
        // Station 1 with an empty log passes the order check, so any refusal comes from the
        // evidence files alone; empty files count the same as missing ones.
        const CheckResult r = CheckStationOrder({{}, 1, 3, true, dir.root()});
        EXPECT_EQ(r.code, c.message ? 1 : 0) << c.name;
        EXPECT_EQ(r.message ? r.message->english() : QString(), c.message ? QString::fromLatin1(c.message) : QString()) << c.name;
        // Without the option the same station accepts.
        EXPECT_EQ(CheckStationOrder({{}, 1, 3, false, dir.root()}).code, 0) << c.name;
    }
    // The self-loop text only counts in the first 100 bytes.
    bwtest::TempDir dir;
    dir.write(QStringLiteral("boardtestlog.txt"), "ok");
    // 100 dots place the error text at offset 100, just past the window it is looked for in.
    dir.write(
        QStringLiteral("testresult.txt"), QByteArray(100, '.') + "ERR NET: Err,Net loop is not detected more than 40 times!");
    EXPECT_EQ(CheckStationOrder({{}, 1, 3, true, dir.root()}).code, 0);
}
