/*
 * Converts between the bare 12-character MAC text and its 17-character colon form, and steps a MAC
 * to the next value.
 */
#include "production/MacText.h"

namespace bw::production {

QString FormatMacColons(const QString& text12)
{
    QString out;
    out.reserve(17);
    for (qsizetype i = 0; i < 12 && i < text12.size(); i += 2) {
        if (i)
            out += QLatin1Char(':');
        out += QStringView(text12).mid(i, 2);
    }
    return out;
}

QString joinColonPairs(const QString& text17)
{
    QString out;
    out.reserve(12);
    for (qsizetype i = 0; i < 17 && i < text17.size(); i += 3)
        out += QStringView(text17).mid(i, 2);
    return out;
}

QString NextMac(const QString& mac12)
{
    if (mac12.size() != 12 || !isHexText(mac12))
        return {};
    bool ok = false;
    const quint64 value = mac12.toULongLong(&ok, 16);
    // The mask keeps 48 bits, so FFFFFFFFFFFF + 1 becomes 0, which the zero padding below prints
    // as 000000000000.
    const quint64 next = (value + 1) & 0xFFFFFFFFFFFFull;
    return QStringLiteral("%1").arg(next, 12, 16, QLatin1Char('0')).toUpper();
}

} // namespace bw::production
