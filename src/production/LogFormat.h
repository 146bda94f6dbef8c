#pragma once
// The line formats of the production logs, as GBK bytes. Widths are byte widths, padded with
// blanks and never cut (as printf's %-8s and %15s do).
#include <QByteArray>
#include <QDateTime>
#include <QList>

namespace bw::production {

QByteArray padRight(const QByteArray& text, qsizetype width); // %-Ns
QByteArray padLeft(const QByteArray& text, qsizetype width);  // %Ns

// One station visit as the process log and the station log record it.
struct VisitLine {
    QByteArray brand;   // brand number (GBK)
    QDateTime when;     // local time
    QByteArray barcode; // the scanned barcode taken when the test started
    int process = 0;
    bool failed = false;
};

// "\t%-8s\t%15s\t%10s\t%-32s\t%-20s\r\n" over brand, date, time, barcode, "n:PASS"/"n:FAIL".
QByteArray processLogLine(const VisitLine& visit);
// The header of "log.txt": the same format over "厂牌号", "日期", "时间", "条码", "结果".
QByteArray stationLogHeader();
// The header of an operator-chosen station log (59 bytes).
QByteArray chosenStationLogHeader();
// "\t%-8s\t%15s\t%10s\t%-32s\t%-50s\t%-5s\r\n" over "厂牌号", "日期", "时间", "条码", "工序", "结果".
QByteArray batchLogHeader();
// A process log line with its first result text of a process of 1..processNum (highest
// number first, ":FAIL" before ":PASS") replaced by "%-50s\t%-5s" over (process name, word).
// `names` holds the process names (process 1 first). A line without a result comes back unchanged.
QByteArray batchLogLine(const QByteArray& line, int processNum, const QList<QByteArray>& names);

// "BrandId,  DateTime,   StbType,   StbId,   ProcessNumber,   StbBoardTestResults\r\n"
QByteArray boardTestLogHeader();

struct BoardTestLine {
    QByteArray brand;
    QDateTime when;
    QByteArray stbTypeString;
    QByteArray barcode;
    int process = 0;
    QByteArray items;   // one character per tested item: 1..9, A = 10, B = 11, C = 12
    QByteArray results; // one character per item: 1 "Pass", 0 "Fail", 2 "Null"
};
QByteArray boardTestLogLine(const BoardTestLine& line);

} // namespace bw::production
