/*
 * Tests the plain helpers for MAC text, STB type names, the SN mode chosen by the GSN setting and
 * the line settings read from an "Other" record, mostly as tables of inputs and expected outputs.
 */
#include "LineFixture.h"
#include "config/Record.h"
#include "production/LineSettings.h"
#include "production/MacText.h"
#include "production/StbType.h"

#include <gtest/gtest.h>

using namespace bw::production;

TEST(MacText, NextMacCarriesAndPads)
{
    // NextMac reads 12 hex digits as one 48-bit number, adds one and writes 12 upper-case digits,
    // e.g. 0000000000FF becomes 000000000100; a wrong length, a non-hex digit or colons give an
    // empty string.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"0000000000FF", "000000000100"},
        {"00FFFFFFFFFF", "010000000000"},
        {"01FFFFFFFFFF", "020000000000"},
        {"000000000000", "000000000001"},
        {"aabbccddeeff", "AABBCCDDEF00"},
        {"0A0B0C0D0E0F", "0A0B0C0D0E10"},
        {"FFFFFFFFFFFF", "000000000000"}, // 48 bits wrap
        {"00112233445", ""},
        {"00112233445G", ""},
        {"00:11:22:33:44:55", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextMac(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

TEST(MacText, ColonFormKeepsCase)
{
    // Colons go between each pair with the letters' case kept; joinColonPairs removes them again.
    EXPECT_EQ(FormatMacColons(QStringLiteral("0a1B2c3D4e5F")), QStringLiteral("0a:1B:2c:3D:4e:5F"));
    EXPECT_EQ(joinColonPairs(QStringLiteral("0a:1B:2c:3D:4e:5F")), QStringLiteral("0a1B2c3D4e5F"));
}

TEST(StbType, NameIsCutAfterFirstParenthesis)
{
    // Text up to and including the first ")" is kept; without one the result is ")" alone, even
    // for empty input.
    EXPECT_EQ(StbTypeName("QX-9100(HX3798M) V2.1(B)"), "QX-9100(HX3798M)");
    EXPECT_EQ(StbTypeName("QX-9100 V2.1"), ")");
    EXPECT_EQ(StbTypeName(""), ")");
}

TEST(StbType, GsnGivesSnModeOrRefusal)
{
    EXPECT_EQ(SnModeFromGsn(0).mode, SnMode::General);
    EXPECT_EQ(SnModeFromGsn(1).mode, SnMode::Fixed);
    EXPECT_EQ(SnModeFromGsn(2).mode, SnMode::Order);
    // Any GSN other than 0, 1 or 2 gives no mode and the message asking for the ini file again.
    for (int bad : {-1, 3, 100}) {
        const SnModeResult r = SnModeFromGsn(bad);
        EXPECT_FALSE(r.mode);
        ASSERT_TRUE(r.message);
        EXPECT_EQ(r.message->english(),
                  QStringLiteral("Ini file import GSN parameter values are not standard, please import ini file again"));
    }
}

TEST(LineSettings, TakenFromOtherSettings)
{
    bw::config::Record other(bw::config::RecordKind::Other);
    other.setInteger("GSN", 2);
    other.setInteger("DMAC", 1);
    other.setText("StbType", "QX-9100");
    LineSettings s = lineSettingsFrom(other);
    EXPECT_EQ(s.mode, SnMode::Order);
    EXPECT_EQ(s.dmac, 1);
    EXPECT_EQ(s.presetType, "QX-9100");
    EXPECT_FALSE(s.refusal);
    // An out-of-range GSN leaves the mode empty and sets the refusal instead.
    other.setInteger("GSN", 3);
    s = lineSettingsFrom(other);
    EXPECT_FALSE(s.mode);
    EXPECT_TRUE(s.refusal);
}
