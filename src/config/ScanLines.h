#pragma once
// The line walk shared by the ini scan and the line-file checks: lines trimmed of white space
// at both ends, empty lines and section lines skipped. A section line is any text that occurs
// inside the concatenated section headers "[StbCfg][IPV6]...[Common]" (so "Vlan" or "]" count).
#include <QByteArray>
#include <QString>

#include <functional>

namespace bw::config {

struct ScanLine {
    QByteArray text; // the trimmed line
    QByteArray key; // text before the first '=', trimmed
    QByteArray value; // text after the first '=', trimmed
    bool equals = false;
    bool hasValue() const { return equals; }
};

bool isSectionLine(QByteArrayView trimmedLine);
QByteArray trimmedLine(QByteArrayView line);

// A file line as a message echoes it: at most kEchoChars characters, then "…" when cut (a
// rejected line may be megabytes long).
inline constexpr qsizetype kEchoChars = 80;
QString echoedLine(QByteArrayView line);

// Calls `visit` for each remaining line in file order until it returns false.
void forEachScanLine(const QByteArray& content, const std::function<bool(const ScanLine&)>& visit);

} // namespace bw::config
