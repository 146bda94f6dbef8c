// Process-log download and upload through the fake scripts: the exact command lines, the
// files that travel, the batch lines at the last process and the copy comparison.
#include "production/ProcessLogTransfer.h"
#include "ScriptFixture.h"

namespace {

using namespace bw::production;
using namespace std::chrono_literals;
using bwtest::readFile;

// One box log line: tab-separated fields padded to fixed widths, ending with "1:PASS" and CRLF.
const QByteArray kBoxLog = "\tA01     \t     2026-03-05\t  08:09:07\tX                               \t1:PASS              \r\n";

class ProcessLogTransferTest : public bwtest::ScriptFixture {
protected:
    // The station log must open without error, and the config is set to three named processes
    // before each test.
    void SetUp() override
    {
        ScriptFixture::SetUp();
        setBoxLog(kBoxLog);
        ASSERT_FALSE(logs.OpenStationLog());
        config.processNum = 3;
        config.names = {"Label", "Write", "Pack"};
    }
    void setBoxLog(const QByteArray& bytes) { dir.write(QStringLiteral("box-ProcessLog.txt"), bytes); }
    QByteArray boxLog() const { return dir.read(QStringLiteral("box-ProcessLog.txt")); }
    // Each control gets the box log's path, so the fake scripts read and write the file this test
    // controls.
    void setControlWithBox(QJsonObject control)
    {
        control.insert(QStringLiteral("box"), dir.path(QStringLiteral("box-ProcessLog.txt")));
        setControl(control);
    }
    // The config and logs pointers refer to fixture members, so the returned value must not
    // outlive the fixture.
    StationTransfer station(int process, bool controlFt = false)
    {
        return {QStringLiteral("10.1.2.3"), process, controlFt, "A01", "001A2B3C4D5E", &config, &logs};
    }

    // The logs get a fixed clock, so the line an upload adds has a known date and time.
    StationLogs logs {workDir, [] { return QDateTime(QDate(2026, 3, 6), QTime(9, 10, 11)); }};
    ProcessConfig config;
};

TEST_F(ProcessLogTransferTest, CommandLinesAreBuiltWordForWord)
{
    for (const bool controlFt : {false, true}) {
        SCOPED_TRACE(controlFt);
        // The call record is cleared so each pass compares only its own five calls.
        QFile::remove(work(QStringLiteral("script-calls.jsonl")));
        setControlWithBox({});
        LineScriptContext ctx = context();
        ASSERT_TRUE(DownloadProcessLog(ctx, station(2, controlFt)));
        ASSERT_TRUE(UploadProcessLog(ctx, station(2, controlFt), false));

        // The parameter lines as the station builds them, text for text.
        const QString ip = QStringLiteral("10.1.2.3");
        // The flag word, with a blank on each side, is the only part that changes between the two
        // passes.
        const QString flag = controlFt ? QStringLiteral(" true ") : QStringLiteral(" false ");
        // Builds one transfer line: mode, flag, step, box address, process number, a fixed word,
        // the work folder and an output redirection.
        auto ftp = [&](const char* mode, const char* step) {
            return QStringLiteral("ftpTrans.py ") + QLatin1String(mode) + flag + QLatin1String(step) + ip + QStringLiteral(" ")
                + QStringLiteral("2") + QStringLiteral(" ") + QStringLiteral("MNO_xYwQ") + QStringLiteral(" ") + workDir
                + QStringLiteral(" > c:\\outPut.txt");
        };
        // Download and upload together must give these five calls in this order, as exact text.
        EXPECT_EQ(callLines(),
            (QStringList {QStringLiteral("xTelnetNew.py 0 ") + ip + QStringLiteral(" MNO_XyWq"), ftp("0", "0 "), ftp("1", "0 "),
                QStringLiteral("xTelnetNew.py 1 ") + ip + QStringLiteral(" MNO_XyWq"), ftp("1", "1 ")}));
        // The working folder holds a blank and still arrives as one word.
        const QList<bwtest::ScriptCall> all = calls();
        ASSERT_EQ(all.size(), 5);
        // The work folder is the seventh argument, kept as one word although its path holds a
        // blank.
        EXPECT_EQ(all[1].args.size(), 9);
        EXPECT_EQ(all[1].args[6], workDir);
    }
}

// Download copies the box's log; upload adds a line with the fixed date and time, the barcode
// padded to width and "2:PASS", and that line must reach the box, ProcessLog2.txt and the station
// log.
TEST_F(ProcessLogTransferTest, TheBoxCarriesItsLogFromStationToStation)
{
    setControlWithBox({});
    LineScriptContext ctx = context();
    ASSERT_TRUE(DownloadProcessLog(ctx, station(2)));
    EXPECT_EQ(readFile(work(QStringLiteral("ProcessLog.txt"))), kBoxLog);

    ASSERT_TRUE(UploadProcessLog(ctx, station(2), false));
    const QByteArray line = "\tA01     \t     2026-03-06\t  09:10:11\t001A2B3C4D5E                    \t2:PASS              \r\n";
    EXPECT_EQ(boxLog(), kBoxLog + line);
    EXPECT_EQ(readFile(work(QStringLiteral("ProcessLog2.txt"))), kBoxLog + line);
    EXPECT_EQ(readFile(logs.stationLogPath()).right(line.size()), line);
    // The only wait is one of 2000 ms.
    EXPECT_EQ(clock.pauses(), std::vector<std::chrono::milliseconds> {2000ms});
    EXPECT_TRUE(reporter.messages().isEmpty()) << reporter.messages().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ProcessLogTransferTest, TheLastProcessWritesTheReturnedLogToTheBatchLog)
{
    setControlWithBox({});
    // The batch log must open without error, or the last process would have nowhere to write.
    ASSERT_FALSE(logs.OpenBatchLog(work(QStringLiteral("batch_log.txt"))));
    setBoxLog(kBoxLog + "\tA01     \t     2026-03-05\t  09:09:07\tX                               \t2:PASS              \r\n");
    LineScriptContext ctx = context();
    ASSERT_TRUE(DownloadProcessLog(ctx, station(3)));
    // The true argument marks process 3 as the last one, which makes the upload write the returned
    // log to the batch log.
    ASSERT_TRUE(UploadProcessLog(ctx, station(3), true));
    const QByteArray batch = readFile(work(QStringLiteral("batch_log.txt")));
    EXPECT_TRUE(batch.startsWith(batchLogHeader()));
    EXPECT_EQ(batch.count("\r\n"), 4); // header and three visits
    // The expected rows show Label as PASS and Pack as FAIL, with each name padded to 50
    // characters before the tab.
    EXPECT_TRUE(batch.contains(padRight("Pack", 50) + "\tFAIL "));
    EXPECT_TRUE(batch.contains(padRight("Label", 50) + "\tPASS "));
}

TEST_F(ProcessLogTransferTest, FailuresAreShownAndNeverTakeAnOlderCopy)
{
    // A box without a log: the previous box's local copy must not stand in for it.
    dir.write(QStringLiteral("station work/ProcessLog.txt"), "stale line 3:PASS\r\n");
    QFile::remove(dir.path(QStringLiteral("box-ProcessLog.txt")));
    setControlWithBox({});
    LineScriptContext ctx = context();
    ASSERT_TRUE(DownloadProcessLog(ctx, station(1)));
    // The download still succeeds, but the local copy is emptied, so the stale line is gone.
    EXPECT_EQ(readFile(work(QStringLiteral("ProcessLog.txt"))), QByteArray());

    // The upload never reached the box: what comes back is the old log.
    setBoxLog(kBoxLog);
    dir.write(QStringLiteral("station work/ProcessLog2.txt"), "an older copy");
    // With "keep" false the fake transfer does not store the upload, so the copy read back differs
    // and the upload returns false with a warning.
    setControlWithBox(script("ftpTrans.py", {{QStringLiteral("keep"), false}}));
    ASSERT_TRUE(DownloadProcessLog(ctx, station(2)));
    EXPECT_FALSE(UploadProcessLog(ctx, station(2), false));
    EXPECT_EQ(reporter.messages(),
        QStringList {QStringLiteral("warning: ftp fuction failure, file back compare content not the same")});

    // A transfer script that exits badly is shown; the comparison still judges the copies.
    reporter.clear();
    setControlWithBox(script("ftpTrans.py", {{QStringLiteral("exit"), 1}}));
    // A transfer that exits with status 1 only gives a warning; the download still returns true.
    EXPECT_TRUE(DownloadProcessLog(ctx, station(2)));
    EXPECT_EQ(reporter.messages(), QStringList {QStringLiteral("warning: Script ftpTrans.py ended with exit status 1")});

    // The telnet preparation cannot start: the download stops there.
    reporter.clear();
    // Removing the telnet script makes it fail to start, which is an error and stops the download.
    QFile::remove(work(QStringLiteral("xTelnetNew.py")));
    EXPECT_FALSE(DownloadProcessLog(ctx, station(2)));
    EXPECT_EQ(reporter.messages(),
        QStringList {QStringLiteral("error: Script xTelnetNew.py could not be started: No such file or directory")});
}

} // namespace
