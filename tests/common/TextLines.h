#pragma once
// A QStringList of UTF-8 literals (the project builds without implicit casts from char*).
#include <QStringList>
#include <initializer_list>

namespace bwtest {

inline QStringList lines(std::initializer_list<const char*> texts)
{
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

} // namespace bwtest
