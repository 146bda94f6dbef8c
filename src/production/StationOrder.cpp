/*
 * Decides from a box's process log whether this station may work on it. CheckStationOrder takes
 * the last non-blank log line through lastLogLine and looks in it for whole-number "n:PASS" or
 * "n:FAIL" results through hasResult. An empty log at station 1 falls back to the files the
 * earlier test equipment left in the working directory. The answer is a CheckResult: code 0 to
 * accept, or code 1 with a warning.
 */
#include "production/StationOrder.h"

#include <QDir>
#include <QFile>

namespace bw::production {

QByteArray lastLogLine(const QByteArray& processLog)
{
    qsizetype end = processLog.size();
    while (end > 0) {
        // Searching from end-1 finds the break that closes the previous line, and +1 turns a miss
        // (-1) into 0 for the first line. Example: for "a\nb\n", end 4 gives start 4 and an empty
        // line; end 3 gives start 2 and returns "b".
        const qsizetype start = processLog.lastIndexOf('\n', end - 1) + 1;
        const QByteArray line = processLog.mid(start, end - start);
        if (!line.trimmed().isEmpty())
            return line.endsWith('\r') ? line.chopped(1) : line;
        // This steps over the break so the next search runs on the line before; at start 0, end
        // becomes -1 and the loop ends.
        end = start - 1;
    }
    return {};
}

bool hasResult(const QByteArray& line, int n, const char* result)
{
    // Negative process numbers never match.
    if (n < 0)
        return false;
    const QByteArray needle = QByteArray::number(n) + result;
    for (qsizetype at = line.indexOf(needle); at >= 0; at = line.indexOf(needle, at + 1)) {
        // A digit before the match means a longer number. Searching "2:PASS" in "12:PASS" finds
        // index 1, where the byte before is '1', so the search continues from at+1.
        if (at == 0 || line.at(at - 1) < '0' || line.at(at - 1) > '9')
            return true;
    }
    return false;
}

namespace {

CheckResult accept()
{
    return CheckResult {0};
}
CheckResult refuse(const char* text)
{
    return CheckResult {1, warning(text)};
}

QByteArray readFile(const QString& path, bool* exists)
{
    QFile f(path);
    *exists = f.open(QIODevice::ReadOnly);
    return *exists ? f.readAll() : QByteArray();
}

// Station 1 with no process log: the functional test and aging evidence, when controlled.
CheckResult checkEarlierTests(const StationOrderInput& in)
{
    if (!in.controlFtAging)
        return accept();
    const QDir dir(in.workDir);
    bool exists = false;
    // Only the content counts here: a file that cannot be opened reads as empty and is refused the
    // same way.
    if (readFile(dir.filePath(QStringLiteral("boardtestlog.txt")), &exists).isEmpty())
        return refuse(texts::kNoBoardTest);
    const QByteArray result = readFile(dir.filePath(QStringLiteral("testresult.txt")), &exists);
    if (result.isEmpty())
        return refuse(texts::kNoAging);
    // Only the first 100 bytes of the aging result are searched for the network-loop error text.
    if (result.left(100).contains("ERR NET: Err,Net loop is not detected more than 40 times!"))
        return refuse(texts::kNoSelfLoop);
    return accept();
}

} // namespace

CheckResult CheckStationOrder(const StationOrderInput& in)
{
    const int n = in.station;
    const QByteArray last = lastLogLine(in.processLog);
    if (last.isEmpty())
        return n == 1 ? checkEarlierTests(in) : refuse(texts::kGoBackFirst);
    if (last.contains(":FAIL")) {
        if (hasResult(last, n, ":FAIL"))
            return accept(); // a retest at the failing station
        // The station before this one failed, so the box must go back.
        if (hasResult(last, n - 1, ":FAIL"))
            return refuse(texts::kGoBackFirst);
        // A failure at any other station lets only station 1 start the box over.
        return n == 1 ? accept() : refuse(texts::kGoBackFirst);
    }
    // A last line with neither marker is not judged and is accepted.
    if (!last.contains(":PASS"))
        return accept();
    // This covers the normal order (the previous station passed) and a rerun (this station already
    // passed).
    if (hasResult(last, n - 1, ":PASS") || hasResult(last, n, ":PASS"))
        return accept();
    // The search runs from the highest process down, so the first pass found is the
    // highest-numbered one. Example: processNum 5 and last line "4:PASS". Station 2 is refused.
    // Station 1 is accepted, because 4 > 1.
    for (int k = in.processNum; k >= 1; --k) {
        if (hasResult(last, k, ":PASS"))
            return k > n && n == 1 ? accept() : refuse(texts::kGoBackFirst);
    }
    // No pass numbered 1..processNum was found, so the line is accepted.
    return accept();
}

} // namespace bw::production
