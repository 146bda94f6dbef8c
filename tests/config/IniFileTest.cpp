/*
 * Tests the in-memory IniFile. Lookups ignore the case of section and key names, and only the
 * first section with a given name counts. Integers are read from the leading digits, and text is
 * cut to the buffer size minus one. Writes replace or add one line and keep every other byte.
 * Batched writes and writeSection must match one-key writes byte for byte, on memory and on disk.
 */
#include "config/IniFile.h"
#include "common/TempDir.h"

#include <gtest/gtest.h>

using namespace bw::config;

TEST(IniFile, ReadsWithPrivateProfileSemantics)
{
    const IniFile ini(QByteArray("; comment\r\n[StbCfg]\r\nVolume = 42 \r\nHomePage=http://a b\r\n"
                                 "Neg=-12xyz\r\nWord=abc\r\nEmpty=\r\n[stbcfg]\r\nVolume=7\r\nLate=1\r\n"
                                 "[Other]\nInitIP=10.0.0.1\n\xd6\xd0=\xce\xc4\n"));
    // Names match regardless of case, and the spaces around " 42 " are trimmed.
    EXPECT_EQ(ini.readInteger("STBCFG", "volume", 5), 42);
    EXPECT_EQ(ini.readInteger("StbCfg", "Missing", 5), 5);
    // Only the leading number is taken, so "-12xyz" gives -12. "abc" gives 0, while an empty value
    // falls back to the default 5.
    EXPECT_EQ(ini.readInteger("StbCfg", "Neg", 5), -12);
    EXPECT_EQ(ini.readInteger("StbCfg", "Word", 5), 0);
    EXPECT_EQ(ini.readInteger("StbCfg", "Empty", 5), 5);
    EXPECT_EQ(ini.readInteger("StbCfg", "Late", 5), 5); // only the first section of a name counts
    EXPECT_EQ(ini.readText("StbCfg", "HomePage", "", 128), "http://a b");
    // A size of 5 leaves room for four characters, as a C buffer with its terminator would.
    EXPECT_EQ(ini.readText("StbCfg", "HomePage", "", 5), "http");
    EXPECT_EQ(ini.readText("StbCfg", "Missing", "http://", 128), "http://");
    EXPECT_EQ(ini.readText("Other", "InitIP", "", 20), "10.0.0.1");
    EXPECT_EQ(ini.readText("Other", "\xd6\xd0", "", 20), "\xce\xc4"); // GBK bytes as they stand
    EXPECT_EQ(ini.readText("Nope", "InitIP", "x", 20), "x");
}

TEST(IniFile, WritesReplaceAddAndKeepEveryOtherLine)
{
    // A new file gets a CRLF section. A replaced key takes the written spelling but keeps the
    // file's own line ending. A new key goes after the section's last non-blank line, and a new
    // section follows a line break added to an unterminated last line. Only the first of two
    // same-named sections is changed.
    const struct {
        const char* before;
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    } cases[] = {
        {"", "StbCfg", "Volume", "75", "[StbCfg]\r\nVolume=75\r\n"},
        {"[StbCfg]\nvolume = 1 \n; keep\n", "STBCFG", "Volume", "75", "[StbCfg]\nVolume=75\n; keep\n"},
        {"[A]\r\nx=1\r\n\r\n[B]\r\ny=2", "A", "z", "3", "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2"},
        {"[A]\r\nx=1", "B", "y", "2", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n"},
        {"[A]\r\nx=1", "A", "x", "9", "[A]\r\nx=9"},
        {"[A]\r\n", "A", "k", "\xce\xc4", "[A]\r\nk=\xce\xc4\r\n"},
        {"[A]\r\nx=1\r\n[A]\r\nx=2\r\n", "a", "x", "5", "[A]\r\nx=5\r\n[A]\r\nx=2\r\n"},
    };
    for (const auto& c : cases) {
        IniFile ini {QByteArray(c.before)};
        ini.writeText(c.section, c.key, c.value);
        EXPECT_EQ(ini.toBytes(), QByteArray(c.after)) << c.before;
        // Every case must read back the value just written.
        EXPECT_EQ(ini.readText(c.section, c.key, "", 100), QByteArray(c.value)) << c.before;
    }
}

// The lowercase "stbcfg" must hit the existing StbCfg section. The repeated Wvdrm key must replace
// rather than duplicate, and an empty value is still written.
TEST(IniFile, BatchedWritesEqualKeyByKeyWritesOnTheFile)
{
    bwtest::TempDir dir;
    const QByteArray start("; line tool file\r\n[Vlan]\r\nVLANID_Other=9\r\n[StbCfg]\nVolume=1\n");
    dir.write(QStringLiteral("a.ini"), start);
    dir.write(QStringLiteral("b.ini"), start);
    const std::tuple<const char*, const char*, const char*> writes[] = {
        {"StbCfg", "DRMSupplier", "5"},
        {"StbCfg", "Volume", "75"},
        {"Wvdrm", "CA_WV_AUTH_SVRAddr", "x"},
        {"Other", "InitIP", ""},
        {"stbcfg", "NetType", "1"},
        {"Wvdrm", "CA_WV_AUTH_SVRAddr", "y"},
    };
    IniFile batch;
    ASSERT_TRUE(batch.load(dir.path(QStringLiteral("a.ini"))));
    for (auto [s, k, v] : writes) {
        batch.writeText(s, k, v);
        ASSERT_TRUE(writeProfileText(dir.path(QStringLiteral("b.ini")), s, k, v));
    }
    ASSERT_TRUE(batch.save(dir.path(QStringLiteral("a.ini"))));
    EXPECT_EQ(dir.read(QStringLiteral("a.ini")), dir.read(QStringLiteral("b.ini")));
    EXPECT_EQ(readProfileInteger(dir.path(QStringLiteral("b.ini")), "StbCfg", "Volume", 0), 75);
    // A missing file is created by the first write.
    ASSERT_TRUE(writeProfileText(dir.path(QStringLiteral("new.ini")), "S", "k", "v"));
    EXPECT_EQ(dir.read(QStringLiteral("new.ini")), "[S]\r\nk=v\r\n");
}

TEST(IniFile, SectionWritesEqualKeyByKeyWrites)
{
    // " 2 " is stored padded but reads back as "2". The start texts cover a missing section,
    // another section, an existing S with key b, and a lowercase [s] followed by a blank line and
    // a comment.
    const IniFile::KeyValues values {{"A", "1"}, {"b", " 2 "}, {"C", ""}, {"\xd6\xd0", "\xce\xc4"}};
    const QByteArray starts[] = {"", "[Other]\r\nx=1", "[S]\nb=9\n[T]\r\n", "[s]\r\n\r\n; c\r\n[T]\r\nA=0\r\n"};
    for (const QByteArray& start : starts) {
        IniFile batch(start), single(start);
        batch.writeSection("S", values);
        for (const auto& [k, v] : values)
            single.writeText("S", k, v);
        EXPECT_EQ(batch.toBytes(), single.toBytes()) << start.constData();
        EXPECT_EQ(batch.readText("S", "b", "", 9), "2");
    }
}
