#pragma once
// MAC address text: colon form, the next MAC, and the character tests the line rules share.
#include <QString>

namespace bw::production {

inline bool isHexChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') || (u >= 'a' && u <= 'f');
}

inline bool isDigitChar(QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; }

// Every character of text[from, from + count) passes `test`.
template <typename Test> bool allOf(const QString& text, qsizetype from, qsizetype count, Test test)
{
    for (qsizetype i = from; i < from + count && i < text.size(); ++i)
        if (!test(text.at(i)))
            return false;
    return from + count <= text.size();
}

inline bool isHexText(const QString& text) { return allOf(text, 0, text.size(), isHexChar); }
inline bool isDigitText(const QString& text) { return allOf(text, 0, text.size(), isDigitChar); }

// The six character pairs of `text12` joined by ":" (case kept). Shorter input gives fewer pairs.
QString FormatMacColons(const QString& text12);

// The 12 characters at positions 1-2, 4-5, ..., 16-17 of a 17-character colon form.
QString joinColonPairs(const QString& text17);

// The MAC one greater than the 12 hexadecimal characters of `mac12`, as 12 upper-case
// hexadecimal characters (FFFFFFFFFFFF wraps to 000000000000). Empty when `mac12` is not
// 12 hexadecimal characters.
QString NextMac(const QString& mac12);

} // namespace bw::production
