/*
 * Table-driven checks of the scan-station rules. Each test walks a case array, calls one check
 * function and compares three things: the returned code, the English text of its message and,
 * where a case fails, the field to focus and whether to clear it. The box helper builds the box
 * identity that every STB-type-dependent check takes, from the sample line's hardware type table
 * and a raw type reply. CheckScanBarcode cases also compare the ScanFields after the call, because
 * that check clears, reformats and fills fields in place as well as returning a result.
 */
#include "LineFixture.h"
#include "production/ScanRules.h"

using namespace bw::production;

namespace {

// Used for barcodes, MACs and messages that hold only ASCII characters.
QString q(const char* s) { return QString::fromLatin1(s); }
// A result without a message yields an empty string, so a case whose message column is nullptr
// compares equal to QString().
QString english(const CheckResult& r) { return r.message ? r.message->english() : QString(); }

// One reply string feeds both the raw reply and StbTypeName, so each case names its box with a
// single string; the type table is always the sample line's.
BoxIdentity box(const char* reply)
{
    return {bwtest::sampleLine().types, reply, StbTypeName(reply)};
}

} // namespace

// An 18-character ID splits as six digits plus twelve hexadecimal characters, as in "520133" +
// "AABBCCDDEEFF". A wrong sixth digit, a letter among the first six or a G among the last twelve
// each gives its own message. A valid 18-character ID on a type outside the three named ones is
// refused. The passing 32-character cases begin with "XY", so the digit rule these cases expect
// does not reach the first two characters. A letter near position 20 fails it. Twelve characters
// pass as a MAC and eleven fail on length.
TEST(CheckStbId, EighteenAndThirtyTwoCharacterIds)
{
    // reply is the STB type reply given to box(); code 1 means accepted and -1 rejected; message
    // is the expected English text, or nullptr for none.
    const struct {
        const char* reply;
        const char* barcode;
        int code;
        const char* message;
    } cases[] = {
        {"ZN-30(MS828) V1", "520133AABBCCDDEEFF", 1, nullptr},
        {"ZN-30(MS828) V1", "520134AABBCCDDEEFF", -1,
         "Error: When STB ID length is 18, type of terminal, manufacturers OUI, terminal type is not correct"},
        {"ZN-30(MS828) V1", "52013XAABBCCDDEEFF", -1, "Error: When Scan Barcode length is 18, top 6 must is a number"},
        {"ZN-30(MS828) V1", "520133AABBCCDDEEFG", -1,
         "Error: When Scan Barcode length is 18, after 12 must is hexadecimal characters"},
        {"RT-520(MS821) V1", "520133AABBCCDDEEFF", -1,
         "Error: Only the Scan Barcode of QX-9100H(HX3798M), MB-7S(AL905), ZN-30(MS828) can be 18 length"},
        // 32: "10" + a board-test code within characters 3..20, then 12 hexadecimal characters
        {"QX-9100(HX3798M) V2", "XY1030211030003000000AABBCCDDEEF", 1, nullptr},
        {"QX-9100(HX3798M) V2", "XY1020211030001000000AABBCCDDEEF", -1,
         "Error: When STB ID length is 32, type of terminal, manufacturers OUI, terminal type is not correct"},
        {"MB-7L(AL905) V2", "XY1030211030003000000AABBCCDDEEF", -1,
         "Error: When STB ID length is 32, MB-7L(AL905) corresponding STB ID type of terminal, manufacturers OUI, "
         "terminal type is not correct"},
        {"PX-10(AM8) V2", "XY1030211030003000000AABBCCDDEEF", -1,
         "Error: When STB ID length is 32, PX-10(AM8) corresponding STB ID type of terminal, manufacturers OUI, "
         "terminal type is not correct"},
        {"MB-7(AL905)", "001030180708999999999AABBCCDDEEF", 1, nullptr}, // 8-digit leading part
        {"QX-9100(HX3798M) V2", "XY10302110300030000A0AABBCCDDEEF", -1,
         "Error: When Scan Barcode length is 32, top 20 must is a number"},
        {"QX-9100(HX3798M) V2", "XY1030211030003000000AABBCCDDEEG", -1,
         "Error: When Scan Barcode length is 32, after 12 must is hexadecimal characters"},
        {"QX-9100(HX3798M) V2", "0a1b2c3d4e5f", 1, nullptr}, // 12: a MAC
        {"QX-9100(HX3798M) V2", "0a1b2c3d4e5", -1, "Error: Scan Barcode Length is error"},
    };
    // Each expectation streams the barcode, so a failing row is named in the test output.
    for (const auto& c : cases) {
        const CheckResult r = CheckStbId(q(c.barcode), box(c.reply));
        EXPECT_EQ(r.code, c.code) << c.barcode;
        EXPECT_EQ(english(r), c.message ? QString::fromUtf8(c.message) : QString()) << c.barcode;
        // Every rejected ID must move focus to the barcode field and ask for that field to be
        // cleared.
        if (r.code != 1) {
            EXPECT_EQ(r.focus, Field::Barcode);
            EXPECT_TRUE(r.clear);
        }
    }
}

// General accepts "0a1b2c3d4e5z" because it tests only the length, while Fixed and Order also
// require hexadecimal characters. The length message names the mode by its GSN value: 0 for
// General, 1 for Fixed and 2 for Order.
TEST(CheckBarcodeMac, LengthByGsnAndHexOutsideGeneral)
{
    const struct {
        SnMode mode;
        const char* barcode;
        int code;
        const char* message;
    } cases[] = {
        {SnMode::General, "0a1b2c3d4e5z", 1, nullptr}, // General does not test the characters
        {SnMode::Fixed, "0a1b2c3d4e5f", 1, nullptr},
        {SnMode::Fixed, "0a1b2c3d4e5z", -1, "When scan Barcode is MAC, it must Hexadecimal number"},
        {SnMode::Order, "0a1b2c3d4e5z", -1, "When scan Barcode is MAC, it must Hexadecimal number"},
        {SnMode::General, "520133AABBCCDDEEFF", -1, "When GSN value is 0, Scan Barcode MAC length must is 12"},
        {SnMode::Fixed, "520133AABBCCDDEEFF", -1, "When GSN value is 1, Scan Barcode MAC length must is 12"},
        {SnMode::Order, "520133AABBCCDDEEFF", -1, "When GSN value is 2, Scan Barcode MAC length must is 12"},
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckBarcodeMac(q(c.barcode), c.mode);
        EXPECT_EQ(r.code, c.code) << c.barcode;
        EXPECT_EQ(english(r), c.message ? q(c.message) : QString()) << c.barcode;
        // Exactly the failing cases carry an untitled message; passing cases report untitled as
        // false.
        EXPECT_EQ(r.untitled, c.code != 1);
    }
}

// A colon form such as "0a:1b:2c:3d:4e:5f" passes only while a reboot check is pending. Without
// one, its 17 characters fail the twelve-character length rule. The hexadecimal rule applies to
// both forms.
TEST(CheckScannedMac, TwelveOrColonFormDuringRebootCheck)
{
    const struct {
        const char* mac;
        bool rebootPending;
        int code;
        const char* message;
    } cases[] = {
        {"", false, -1, "MAC can't is empty"},
        {"0a1b2c3d4e5f", false, 1, nullptr},
        {"0a1b2c3d4e5g", false, -1, "Error: MAC must be hexadecimal characters"},
        {"0a:1b:2c:3d:4e:5f", true, 1, nullptr},
        {"0a:1b:2c:3d:4e:5g", true, -1, "Error: MAC must be hexadecimal characters"},
        {"0a:1b:2c:3d:4e:5f", false, -1, "MAC length must is twelve"},
        {"0a1b2c3d4e5", false, -1, "MAC length must is twelve"},
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckScannedMac(q(c.mac), c.rebootPending);
        EXPECT_EQ(r.code, c.code) << c.mac;
        EXPECT_EQ(english(r), c.message ? q(c.message) : QString()) << c.mac;
        if (r.code != 1) {
            // Every failure must focus the MAC field and clear it together.
            EXPECT_TRUE(r.focus == Field::Mac && r.clear);
        }
    }
}

// Failures here return 0 rather than -1. A valid SN is twelve digits whose first digit is 4 to 8
// and whose fourth to sixth digits form a day from 0 to 366: "888366123456" passes with day 366
// and "471367123456" fails with 367. Some types also restrict the first two digits. For example,
// RT-520E(MS821) V3 allows only 44 to 47, so "441..." passes and "491..." fails.
TEST(CheckProductSn, DigitsModelAndDayRange)
{
    const struct {
        const char* reply;
        const char* sn;
        int code;
        const char* message;
    } cases[] = {
        {"KT-3(GX6605)", "", 0, "Error: Product SN can't is empty"},
        {"KT-3(GX6605)", "41012312345", 0, "Error: Product SN Length must is 12"},
        {"KT-3(GX6605)", "4101231234567", 0, "Error: Product SN Length must is 12"},
        {"KT-3(GX6605)", "41012312345A", 0, "Error: When Product SN length is 12, everyone must is a number"},
        {"KT-3(GX6605)", "310123123456", 0, "Error: When Product SN length is 12, The first must be 4 or 5 or 6 or 7 or8"},
        {"KT-3(GX6605)", "910123123456", 0, "Error: When Product SN length is 12, The first must be 4 or 5 or 6 or 7 or8"},
        {"KT-3(GX6605)", "471123123456", 1, nullptr},  // day 123, no product-model codes
        {"KT-3(GX6605)", "888000123456", 1, nullptr},  // day 0
        {"KT-3(GX6605)", "888366123456", 1, nullptr},  // day 366
        {"KT-3(GX6605)", "471367123456", 0,
         "Error: When Product SN length is 12, The four、five、six must be a Number between 0 to 366 "},
        {"KT-3(GX6605)", "471999123456", 0,
         "Error: When Product SN length is 12, The four、five、six must be a Number between 0 to 366 "},
        // product model: exact type name
        {"RT-520E(MS821) V3", "441123123456", 1, nullptr},
        {"RT-520E(MS821) V3", "491123123456", 0, "Error: RT-520E(MS821) product SN product model must is 44 or 45 or 46 or 47"},
        {"MB-7L(AL905)", "521123123456", 1, nullptr},
        {"MB-7L(AL905)", "531123123456", 0, "Error: MB-7L(AL905) product SN product model must is 50 or 51 or 52"},
        {"PX-10(AM8)", "801001123456", 1, nullptr},
        {"QX-9100 V1", "771001123456", 1, nullptr}, // StbTypeName ")" matches no model row
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckProductSn(q(c.sn), box(c.reply));
        EXPECT_EQ(r.code, c.code) << c.reply << " " << c.sn;
        // Expected messages go through fromUtf8 because the day-range text holds the character
        // "、", which the Latin-1 helper would not reproduce.
        EXPECT_EQ(english(r), c.message ? QString::fromUtf8(c.message) : QString()) << c.sn;
    }
}

// Code 1 requires the read MAC and the field to match exactly, case included, so "0a:..." against
// "0A:..." gives 0 with no message. The read MAC must itself be in upper-case colon form. A bare
// twelve-character form is reported as a read error, and a lower-case letter as a format error.
TEST(CheckStbMacFromSerial, FormAndEquality)
{
    const struct {
        const char* stbMac;
        const char* field;
        int code;
        const char* message;
    } cases[] = {
        {"0A:1B:2C:3D:4E:5F", "0A:1B:2C:3D:4E:5F", 1, nullptr},
        {"0A:1B:2C:3D:4E:5F", "0A:1B:2C:3D:4E:60", 0, nullptr},
        {"0A:1B:2C:3D:4E:5F", "0a:1b:2c:3d:4e:5f", 0, nullptr},
        {"0A1B2C3D4E5F", "0A1B2C3D4E5F", 0, "Error: Read STB MAC is error"},
        {"0a:1B:2C:3D:4E:5F", "0a:1B:2C:3D:4E:5F", 0, "Error: STB MAC config by serial port, MAC format is wrong"},
        {"0G:1B:2C:3D:4E:5F", "0G:1B:2C:3D:4E:5F", 0,
         "Error: STB MAC config by serial port, MAC is not hexadecimal characters"},
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckStbMacFromSerial(q(c.stbMac), q(c.field));
        EXPECT_EQ(r.code, c.code) << c.stbMac;
        EXPECT_EQ(english(r), c.message ? q(c.message) : QString()) << c.stbMac;
    }
}

namespace {

// One CheckScanBarcode case. phase selects which step runs and in is the field state before the
// call. dmac and rebootPending go into the settings together with mode. out is the whole field
// state expected afterwards, compared member by member.
struct ScanCase {
    const char* name;
    SnMode mode;
    int phase;
    ScanFields in;
    int dmac;
    bool rebootPending;
    int code;
    const char* message;
    Field focus;
    ScanFields out;
};

// Leaves MAC2 and the product SN empty and the product SN field enabled unless the caller gives
// them, in the member order of ScanFields.
ScanFields f(const char* barcode, const char* mac, const char* mac2 = "", const char* productSn = "", bool enabled = true)
{
    return {q(barcode), q(mac), q(mac2), q(productSn), enabled};
}

} // namespace

// Here 0 is a pass and -1 a failure. Phase 1 compares the barcode with the MAC. If they agree, the
// MAC is rewritten in colon form keeping its case. If they disagree, the barcode is cleared and
// the MAC kept. A malformed MAC instead clears the MAC and focuses it. Phase 2 checks the product
// SN, and phase 3 checks nothing, leaving even "garbage" untouched.
TEST(CheckScanBarcode, PhasesAndModes)
{
    // A 32-character barcode whose last twelve characters, "0AABBCCDDEEF", are the MAC the
    // 32-length cases scan.
    const char* general32 = "XY1030211030003000000AABBCCDDEEF";
    const ScanCase cases[] = {
        {"empty", SnMode::General, 1, f("", "x"), 0, false, -1, "Error: Scan Barcode can't is empty", Field::Barcode,
         f("", "x")},
        {"length", SnMode::General, 1, f("0a1b2c", "x"), 0, false, -1, "Error: Scan Barcode Length is error",
         Field::Barcode, f("0a1b2c", "x")},
        {"general 12 agrees", SnMode::General, 1, f("0a1b2c3d4e5f", "0a1b2c3d4e5f"), 0, false, 0, nullptr, Field::None,
         f("0a1b2c3d4e5f", "0a:1b:2c:3d:4e:5f")},
        {"general 12 differs", SnMode::General, 1, f("0a1b2c3d4e5f", "0a1b2c3d4e60"), 0, false, -1,
         "12 length Scan barcodes and MAC must the same", Field::Barcode, f("", "0a1b2c3d4e60")},
        {"general 32 ends with mac", SnMode::General, 1, f(general32, "0AABBCCDDEEF"), 1, false, 0, nullptr, Field::None,
         f(general32, "0A:AB:BC:CD:DE:EF")}, // no MAC2 in General even with DMAC 1
        {"general 32 differs", SnMode::General, 1, f(general32, "0AABBCCDDEE0"), 0, false, -1,
         "The 12 last of 32 length Scan barcodes and scanning MAC must the same", Field::Barcode,
         f("", "0AABBCCDDEE0")},
        {"general 18 differs", SnMode::General, 1, f("310255AABBCCDDEEFF", "AABBCCDDEEF0"), 0, false, -1,
         "The 12 last of 18 length Scan barcodes and scanning MAC must the same", Field::Barcode,
         f("", "AABBCCDDEEF0")},
        {"bad id", SnMode::General, 1, f("310256AABBCCDDEEFF", "AABBCCDDEEFF"), 0, false, -1,
         "Error: When STB ID length is 18, type of terminal, manufacturers OUI, terminal type is not correct",
         Field::Barcode, f("", "AABBCCDDEEFF")},
        {"bad mac", SnMode::General, 1, f("0a1b2c3d4e5f", "0a1b2c3d4e5"), 0, false, -1, "MAC length must is twelve",
         Field::Mac, f("0a1b2c3d4e5f", "")},
        {"reboot colon mac", SnMode::Order, 1, f("0A1B2C3D4E5F", "0A:1B:2C:3D:4E:5F"), 0, true, 0, nullptr,
         Field::None, f("0A1B2C3D4E5F", "0A:1B:2C:3D:4E:5F")},
        {"order dmac", SnMode::Order, 1, f("0A1B2C3D4EFF", "0A1B2C3D4EFF"), 1, false, 0, nullptr, Field::None,
         f("0A1B2C3D4EFF", "0A:1B:2C:3D:4E:FF", "0A:1B:2C:3D:4F:00")},
        {"fixed 18", SnMode::Fixed, 1, f("310255AABBCCDDEEFF", "AABBCCDDEEFF"), 0, false, -1,
         "When GSN value is 1, Scan Barcode MAC length must is 12", Field::Barcode, f("", "AABBCCDDEEFF")},
        {"phase 3", SnMode::General, 3, f("0a1b2c3d4e5f", "garbage"), 0, false, 0, nullptr, Field::None,
         f("0a1b2c3d4e5f", "garbage")},
        // phase 2: the product SN
        {"general 12 sn ok", SnMode::General, 2, f("0a1b2c3d4e5f", "m", "", "411123123456"), 0, false, 0, nullptr,
         Field::None, f("0a1b2c3d4e5f", "m", "", "411123123456")},
        {"general 12 sn empty", SnMode::General, 2, f("0a1b2c3d4e5f", "m"), 0, false, -1,
         "Error: Product SN can't is empty", Field::ProductSn, f("0a1b2c3d4e5f", "m")},
        {"general 12 sn short", SnMode::General, 2, f("0a1b2c3d4e5f", "m", "", "4711"), 0, false, -1,
         "Error: when GSN value is 0, Product SN Length must is 12", Field::ProductSn, f("0a1b2c3d4e5f", "m")},
        {"general 12 sn day", SnMode::General, 2, f("0a1b2c3d4e5f", "m", "", "411367123456", false), 0, false, -1,
         "Error: When Product SN length is 12, The four、five、six must be a Number between 0 to 366 ",
         Field::ProductSn, f("0a1b2c3d4e5f", "m", "", "", true)},
        {"general 32 no sn", SnMode::General, 2, f(general32, "m"), 0, false, 0, nullptr, Field::None,
         f(general32, "m")},
        {"fixed zeros", SnMode::Fixed, 2, f("0A1B2C3D4E5F", "m", "", "000000000000"), 0, false, 0, nullptr,
         Field::None, f("0A1B2C3D4E5F", "m", "", "000000000000")},
        {"fixed other", SnMode::Fixed, 2, f("0A1B2C3D4E5F", "m", "", "000000000001"), 0, false, -1,
         "Error: When GSN value is 1, SN must be 000000000000", Field::Barcode,
         f("", "m", "", "000000000000", false)},
        {"fixed short", SnMode::Fixed, 2, f("0A1B2C3D4E5F", "m", "", "0000"), 0, false, -1,
         "Error: when GSN value is 1, Product SN Length must is 12", Field::ProductSn, f("0A1B2C3D4E5F", "m")},
        {"order short", SnMode::Order, 2, f("0A1B2C3D4E5F", "m", "", "0000"), 0, false, -1,
         "Error: when GSN value is 2, Product SN Length must is 12", Field::ProductSn, f("0A1B2C3D4E5F", "m")},
        {"order first digit", SnMode::Order, 2, f("0A1B2C3D4E5F", "m", "", "371123123456"), 0, false, -1,
         "Error: When Product SN length is 12, The first must be 4 or 5 or 6 or 7 or8", Field::ProductSn,
         f("0A1B2C3D4E5F", "m")},
    };
    // In Order mode with DMAC 1, MAC2 becomes the MAC plus one: "0A:1B:2C:3D:4E:FF" becomes
    // "0A:1B:2C:3D:4F:00", the carry crossing into the fifth byte. General mode sets no MAC2 even
    // with DMAC 1.
    for (const ScanCase& c : cases) {
        ScanFields fields = c.in;
        // Every case uses the same box, and the settings are built in the order mode, DMAC, reboot
        // pending.
        const CheckResult r = CheckScanBarcode(fields, c.phase, {c.mode, c.dmac, c.rebootPending}, box("QX-9100(HX3798M) V2"));
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_EQ(english(r), c.message ? QString::fromUtf8(c.message) : QString()) << c.name;
        EXPECT_EQ(r.focus, c.focus) << c.name;
        // A phase-2 day failure clears the product SN and re-enables its field. A Fixed SN other
        // than twelve zeros instead clears the barcode, writes the zeros, disables the SN field
        // and focuses the barcode.
        EXPECT_EQ(fields.barcode, c.out.barcode) << c.name;
        EXPECT_EQ(fields.mac, c.out.mac) << c.name;
        EXPECT_EQ(fields.mac2, c.out.mac2) << c.name;
        EXPECT_EQ(fields.productSn, c.out.productSn) << c.name;
        EXPECT_EQ(fields.productSnEnabled, c.out.productSnEnabled) << c.name;
    }
}

// Only the disagreement between barcode and MAC is untitled; with both fields empty, the
// empty-barcode message keeps its title. Both calls use default-constructed settings.
TEST(CheckScanBarcode, MacAgreementMessagesHaveNoTitle)
{
    ScanFields fields = f("0a1b2c3d4e5f", "0a1b2c3d4e60");
    EXPECT_TRUE(CheckScanBarcode(fields, 1, {}, box("QX-9100(HX3798M)")).untitled);
    fields = f("", "");
    EXPECT_FALSE(CheckScanBarcode(fields, 1, {}, box("QX-9100(HX3798M)")).untitled);
}
