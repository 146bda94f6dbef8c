/*
 * Builds the GBK byte lines of the station, batch and board-test logs: tab-separated columns
 * padded with spaces to fixed widths, Chinese headers encoded to GBK, and CRLF endings. A
 * process-log line puts the process number with PASS or FAIL after brand, date, time and barcode.
 * batchLogLine later rewrites that result into a process name and a result word, and board-test
 * lines list every item with its result.
 */
#include "production/LogFormat.h"

#include "common/Gbk.h"
#include "production/StationOrder.h"

namespace bw::production {

// Text is never cut: longer text comes back unchanged and widens its column. Example: "AB" at
// width 4 becomes "AB  ".
QByteArray padRight(const QByteArray& text, qsizetype width)
{
    return text.size() >= width ? text : text + QByteArray(width - text.size(), ' ');
}

QByteArray padLeft(const QByteArray& text, qsizetype width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

namespace {

QByteArray gbk(const char* utf8) { return toGbk(QString::fromUtf8(utf8)); }

QByteArray visitColumns(const QByteArray& brand, const QByteArray& date, const QByteArray& time,
                        const QByteArray& barcode)
{
    QByteArray out;
    out.reserve(128);
    out += '\t';
    out += padRight(brand, 8);
    out += '\t';
    out += padLeft(date, 15);
    out += '\t';
    out += padLeft(time, 10);
    out += '\t';
    out += padRight(barcode, 32);
    out += '\t';
    return out;
}

// Example: 7 becomes "07". dateText also pads the year to four digits.
QByteArray twoDigits(int v) { return QByteArray::number(v).rightJustified(2, '0'); }

QByteArray dateText(const QDate& d)
{
    return QByteArray::number(d.year()).rightJustified(4, '0') + '-' + twoDigits(d.month()) + '-' + twoDigits(d.day());
}

QByteArray timeText(const QTime& t) { return twoDigits(t.hour()) + ':' + twoDigits(t.minute()) + ':' + twoDigits(t.second()); }

} // namespace

// Example: process 3 failed gives "3:FAIL", padded to 20 characters.
QByteArray processLogLine(const VisitLine& v)
{
    const QByteArray result = QByteArray::number(v.process) + (v.failed ? ":FAIL" : ":PASS");
    return visitColumns(v.brand, dateText(v.when.date()), timeText(v.when.time()), v.barcode) + padRight(result, 20)
           + "\r\n";
}

QByteArray stationLogHeader()
{
    return visitColumns(gbk("厂牌号"), gbk("日期"), gbk("时间"), gbk("条码")) + padRight(gbk("结果"), 20) + "\r\n";
}

QByteArray chosenStationLogHeader()
{
    return QByteArrayLiteral("BrandID,   Date,   Time,   SN/MAC,   ProcessID,   Results\r\n");
}

QByteArray batchLogHeader()
{
    return visitColumns(gbk("厂牌号"), gbk("日期"), gbk("时间"), gbk("条码")) + padRight(gbk("工序"), 50) + '\t'
           + padRight(gbk("结果"), 5) + "\r\n";
}

// Process numbers are walked from processNum down to 1, and for each one ":FAIL" is tested before
// ":PASS". The first result found is replaced and returned. A line with no result comes back
// unchanged.
QByteArray batchLogLine(const QByteArray& line, int processNum, const QList<QByteArray>& names)
{
    for (int k = processNum; k >= 1; --k) {
        for (const char* word : {":FAIL", ":PASS"}) {
            if (!hasResult(line, k, word))
                continue;
            const QByteArray text = QByteArray::number(k) + word;
            qsizetype at = line.indexOf(text);
            // Matches preceded by a digit are skipped, so "3:PASS" is not taken from inside
            // "13:PASS".
            while (at > 0 && line.at(at - 1) >= '0' && line.at(at - 1) <= '9')
                at = line.indexOf(text, at + 1);
            // Names are indexed from 1. A process beyond the list gets an empty name.
            const QByteArray name = k <= names.size() ? names.at(k - 1) : QByteArray();
            // `word + 1` drops the colon, so ":PASS" becomes "PASS", padded to 5.
            const QByteArray replacement = padRight(name, 50) + '\t' + padRight(QByteArray(word + 1), 5);
            return line.left(at) + replacement + line.mid(at + text.size());
        }
    }
    return line;
}

QByteArray boardTestLogHeader()
{
    return QByteArrayLiteral("BrandId,  DateTime,   StbType,   StbId,   ProcessNumber,   StbBoardTestResults\r\n");
}

namespace {

// Example: '1'..'9' stay as they are, 'A' becomes "10" and 'C' becomes "12". Any other character
// is kept as it is.
QByteArray itemNumber(char item)
{
    if (item >= '1' && item <= '9')
        return QByteArray(1, item);
    if (item >= 'A' && item <= 'C')
        return QByteArray::number(10 + item - 'A');
    return QByteArray(1, item);
}

const char* resultWord(char result)
{
    switch (result) {
    case '1': return "Pass";
    case '0': return "Fail";
    case '2': return "Null";
    default: return "";
    }
}

} // namespace

QByteArray boardTestLogLine(const BoardTestLine& l)
{
    QByteArray out = gbk("厂牌号:") + l.brand;
    // The time is written as yyyyMMdd HH:mm:ss and is followed by a tab.
    out += gbk(" 时间:") + l.when.toString(QStringLiteral("yyyyMMdd HH:mm:ss")).toLatin1() + '\t';
    out += gbk(" 型号:") + l.stbTypeString;
    out += gbk(" 条码:") + l.barcode;
    out += gbk(" 工序:") + QByteArray::number(l.process);
    out += gbk(" 结果:");
    for (qsizetype i = 0; i < l.items.size(); ++i) {
        // An item with no result gets '\0', which maps to an empty word, so item 5 prints as "5:
        // ".
        const char result = i < l.results.size() ? l.results.at(i) : '\0';
        out += itemNumber(l.items.at(i)) + ':' + resultWord(result) + ' ';
    }
    out += "\r\n";
    return out;
}

} // namespace bw::production
