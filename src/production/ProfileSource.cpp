/*
 * Reads ini values from bytes held in memory and turns them into strings or integers.
 * PrivateProfileFile::value scans the lines afresh on each call. string and integer build on
 * whatever value a subclass supplies.
 */
#include "production/ProfileSource.h"

#include <QFile>

namespace bw::production {

QByteArray ProfileSource::string(const QByteArray& section, const QByteArray& key, const QByteArray& fallback,
                                 qsizetype maxBytes) const
{
    // A value longer than maxBytes is cut, e.g. 300 bytes with the default 255 keep the first 255.
    return value(section, key).value_or(fallback).left(maxBytes);
}

int ProfileSource::integer(const QByteArray& section, const QByteArray& key, int fallback) const
{
    const std::optional<QByteArray> text = value(section, key);
    if (!text)
        return fallback;
    qsizetype i = 0;
    while (i < text->size() && (text->at(i) == ' ' || text->at(i) == '\t'))
        ++i;
    bool negative = false;
    if (i < text->size() && (text->at(i) == '-' || text->at(i) == '+'))
        negative = text->at(i++) == '-';
    long long result = 0;
    // Parsing stops at the first non-digit: "12abc" gives 12, and "abc" gives 0.
    for (; i < text->size() && text->at(i) >= '0' && text->at(i) <= '9'; ++i) {
        result = result * 10 + (text->at(i) - '0');
        // The check runs after each digit, so 2147483648 gives the fallback; because the sign is
        // applied only at the end, -2147483648 gives the fallback as well.
        if (result > 0x7fffffffLL)
            return fallback; // out of range: treated like a missing value
    }
    return int(negative ? -result : result);
}

std::unique_ptr<PrivateProfileFile> PrivateProfileFile::open(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return nullptr;
    return std::make_unique<PrivateProfileFile>(f.readAll());
}

std::optional<QByteArray> PrivateProfileFile::value(const QByteArray& section, const QByteArray& key) const
{
    bool inSection = false;
    // split('\n') leaves any trailing '\r', which trimmed removes, so CRLF files read the same.
    for (QByteArray line : m_bytes.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[')) {
            const qsizetype close = line.indexOf(']');
            const QByteArray name = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            if (inSection)
                return std::nullopt; // only the first section of that name counts
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
            continue;
        QByteArray v = line.mid(eq + 1).trimmed();
        // One pair of matching quotes is stripped, so "a b" gives a b; a lone or mismatched quote
        // stays in the value.
        if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
            v = v.mid(1, v.size() - 2);
        return v;
    }
    return std::nullopt;
}

} // namespace bw::production
