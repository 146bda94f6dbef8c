// The SN record file: created when missing, never truncated, appended line by line, and the
// next SN counted on from its last line (any length of digits).
#include "production/station/SnRecord.h"
#include "common/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace bw::production;
using bwtest::TempDir;

namespace {

// Returns the marker "<missing>" when the file cannot be opened, so a missing file shows up
// plainly in a failed comparison.
QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(SnRecordTest, DecimalPlusOne)
{
    // The carry runs through any number of digits, well beyond the 64-bit range as the 32-digit
    // case shows. Empty input, or any character that is not a digit (a leading space included),
    // gives an empty result.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"500000000009", "500000000010"},
        {"599999999999", "600000000000"},
        {"999", "1000"},
        {"0", "1"},
        {"12345678901234567890123456789999", "12345678901234567890123456790000"},
        {"", ""},
        {"50000A", ""},
        {" 5", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalPlusOne(QLatin1String(c.in)), QLatin1String(c.out)) << c.in;
}

TEST(SnRecordTest, OpensExistingRecordsWithoutTruncatingAndAppendsOnNewLines)
{
    // The next SN is empty when there is no file, the file is empty, or the last non-empty line is
    // not a number. Trailing blank lines are skipped, so the unix case gives 500000000042. A CRLF
    // is written before the new SN only when the file has content that does not already end with a
    // line break.
    const struct {
        const char* name;
        const char* before; // nullptr: no file
        const char* next;
        const char* after; // after appending 500000000100
    } cases[] = {
        {"missing file", nullptr, "", "500000000100"},
        {"empty file", "", "", "500000000100"},
        {"written by the station", "500000000001\r\n500000000002", "500000000003",
            "500000000001\r\n500000000002\r\n500000000100"},
        {"ends with a line break", "500000000001\r\n", "500000000002", "500000000001\r\n500000000100"},
        {"unix line breaks", "500000000001\n500000000041\n\n", "500000000042", "500000000001\n500000000041\n\n500000000100"},
        {"last line not a number", "500000000001\r\nabc", "", "500000000001\r\nabc\r\n500000000100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const QString path = dir.path(QStringLiteral("RecordSNLog.txt"));
        if (c.before)
            dir.write(QStringLiteral("RecordSNLog.txt"), c.before);
        SnRecord record;
        ASSERT_TRUE(record.open(path)) << record.errorString().toStdString();
        EXPECT_EQ(record.nextSn(), QLatin1String(c.next));
        // Opening leaves an existing file byte for byte unchanged and creates an empty one when it
        // is missing.
        EXPECT_EQ(read(path), QByteArray(c.before ? c.before : ""));
        ASSERT_TRUE(record.append(QStringLiteral("500000000100")));
        EXPECT_EQ(read(path), QByteArray(c.after));
        // After an append, the next SN follows the appended SN, whatever came before it.
        EXPECT_EQ(record.nextSn(), QStringLiteral("500000000101"));
    }
}

TEST(SnRecordTest, UnopenableFileSaysWhy)
{
    TempDir dir;
    SnRecord record;
    // A missing folder makes open fail with a reason, and later appends fail as well.
    EXPECT_FALSE(record.open(dir.path(QStringLiteral("no/such/folder/RecordSNLog.txt"))));
    EXPECT_FALSE(record.errorString().isEmpty());
    EXPECT_FALSE(record.append(QStringLiteral("500000000001")));
}

} // namespace
