#pragma once
// The shipped sample line data, parsed once for the rule tests.
#include "production/LineData.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bwtest {

inline const bw::production::LineData& sampleLine()
{
    static const bw::production::LineData data = [] {
        QString error;
        auto parsed = bw::production::LineData::parse(bw::production::LineData::compiledIn(), &error);
        EXPECT_TRUE(parsed) << error.toStdString();
        return parsed.value_or(bw::production::LineData{});
    }();
    return data;
}

inline QByteArray fixture(const char* name)
{
    QFile f(QStringLiteral(BW_PRODUCTION_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

} // namespace bwtest
