/*
 * Checks the SN and MAC rules of the configuration station against the sample line's hardware type
 * table. The single-field checks return 1 to pass and -1 to fail, and CheckSnBarcode sets only a
 * focus, never a message. CheckConfigSerial returns 0 to pass and carries a message. It also
 * changes the fields it is given and asks yes/no questions through a callback. runSerial answers
 * those questions with a fixed reply and records each one.
 */
#include "LineFixture.h"
#include "production/SnRules.h"

using namespace bw::production;

namespace {

const HardwareTypeTable& types() { return bwtest::sampleLine().types; }

QString q(const char* s) { return QString::fromLatin1(s); }

} // namespace

// An empty SN passes. Twelve characters must be hexadecimal in either case. Thirty-two need "0010"
// followed by one of the row's configuration codes, so a code accepted for QX-9100 V1 is refused
// on the QX-9100(HX3798M) row. Without a matching row, "0010" anywhere suffices. Eighteen
// characters use the configuration page's six-digit code where it knows one; otherwise six digits
// and twelve hexadecimal characters.
TEST(CheckSnBarcode, GeneralModeRules)
{
    const struct {
        const char* reply;
        const char* sn;
        int code;
    } cases[] = {
        {"QX-9100(HX3798M)", "", 1},
        {"QX-9100(HX3798M)", "0a1b2c3d4e5f", 1}, // folded to upper case
        {"QX-9100(HX3798M)", "0a1b2c3d4e5g", -1},
        {"QX-9100(HX3798M)", "0a1b2c3d4e5", -1},
        {"QX-9100(HX3798M)", "0a1b2c3d4e5f0", -1},
        // 32: "0010" + one of the row's configuration codes
        {"QX-9100(HX3798M)", "AB001020211030002000AABBCCDDEEFF", 1},
        {"QX-9100(HX3798M)", "AB001120211030002000AABBCCDDEEFF", -1},
        {"QX-9100(HX3798M)", "AB001020211030010000AABBCCDDEEFF", -1}, // QX-9100's code, not this row's
        {"QX-9100 V1", "AB001020211030010000AABBCCDDEEFF", 1},
        {"RT-520(MS821)", "AB00102019052199999000AABBCCDDEE", 1}, // 8-digit leading part
        {"MB-7(AL905)", "ab0010201807080000000aabbccddeef", 1}, // lower case folded
        // no row: "0010" anywhere
        {"NO-SUCH-TYPE", "FFFFFFFFFFFFFFFFFFFFFFFFFFFF0010", 1},
        {"NO-SUCH-TYPE", "FFFFFFFFFFFFFFFFFFFFFFFFFFFF0011", -1},
        {"NO-SUCH-TYPE", "FFFFFFFFFFFFFFFFFFFFFFFFFFFF001X", -1},
        // 18: the configuration page's 6-digit code, where it knows one
        {"QX-9100(HX3798M)", "310255AABBCCDDEEFF", 1},
        {"QX-9100(HX3798M)", "310256AABBCCDDEEFF", -1},
        {"MB-7S(AL905)", "000000440987ABCDEF", 1},
        {"ZN-30(MS828)", "000000000000ABCDEF", 1}, // code known to the board-test page only
        {"RT-520(MS821)", "123456AABBCCDDEEFF", 1},
        {"RT-520(MS821)", "123456AABBCCDDEEFZ", -1},
    };
    for (const auto& c : cases) {
        const CheckResult r = CheckSnBarcode(q(c.sn), types(), c.reply);
        EXPECT_EQ(r.code, c.code) << c.reply << " " << c.sn;
        EXPECT_FALSE(r.message);
        // Every failure must focus the SN field.
        if (r.code == -1) {
            EXPECT_EQ(r.focus, Field::Sn);
        }
    }
}

// An empty SN passes in both modes. Fixed needs exactly twelve zeros, with the length counted
// before any stripping, so a leading or trailing blank fails. Order needs twelve digits starting
// with 5.
TEST(CheckFixedOrOrderSn, FixedAndOrderRules)
{
    const struct {
        SnMode mode;
        const char* sn;
        int code;
    } cases[] = {
        {SnMode::Fixed, "", 1},
        {SnMode::Fixed, "000000000000", 1},
        {SnMode::Fixed, "000000000001", -1},
        {SnMode::Fixed, "000000000000 ", -1}, // length before stripping
        {SnMode::Fixed, " 00000000000", -1},
        {SnMode::Order, "", 1},
        {SnMode::Order, "512345678901", 1},
        {SnMode::Order, "412345678901", -1},
        {SnMode::Order, "51234567890A", -1},
        {SnMode::Order, "51234567890", -1},
        {SnMode::Order, "5123456789012", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckFixedOrOrderSn(q(c.sn), c.mode).code, c.code) << int(c.mode) << " '" << c.sn << "'";
}

// An empty MAC or twelve hexadecimal characters pass; the colon form fails, and failures focus the
// MAC field.
TEST(CheckConfigMac, EmptyOrTwelveHex)
{
    EXPECT_EQ(CheckConfigMac({}).code, 1);
    EXPECT_EQ(CheckConfigMac(q("0a1b2c3d4e5f")).code, 1);
    EXPECT_EQ(CheckConfigMac(q("0a:1b:2c:3d:4e:5f")).code, -1);
    EXPECT_EQ(CheckConfigMac(q("0a1b2c3d4e5g")).code, -1);
    EXPECT_EQ(CheckConfigMac(q("0a1b2c3d4e5g")).focus, Field::Mac);
}

namespace {

// The result, the fields as the check left them, and the English text of every question asked.
struct SerialRun {
    CheckResult result;
    ConfigFields fields;
    QStringList questions;
};

// The callback fails the test unless each question uses the question icon, and it returns
// answerYes to all of them.
SerialRun runSerial(ConfigFields fields, ConfigSerialSettings settings, bool answerYes = true)
{
    SerialRun run;
    run.result = CheckConfigSerial(fields, settings, types(), "QX-9100(HX3798M) V2", [&](const bw::Message& m) {
        run.questions << m.english();
        EXPECT_EQ(m.icon, bw::Icon::Question);
        return answerYes;
    });
    // Read back after the call, because CheckConfigSerial changes the fields passed to it, for
    // example putting the MAC into colon form.
    run.fields = fields;
    return run;
}

QString english(const CheckResult& r) { return r.message ? r.message->english() : QString(); }

} // namespace

// In General mode only the SN is judged. An invalid SN fails with focus on the SN, while a MAC of
// "garbage" passes unchanged. An empty SN asks whether to continue, and the answer alone decides
// between -1 and 0.
TEST(CheckConfigSerial, GeneralModeChecksOnlyTheSn)
{
    SerialRun run = runSerial({q("0a1b2c3d4e5g"), q("001122334455"), {}, {}}, {SnMode::General});
    EXPECT_EQ(run.result.code, -1);
    EXPECT_EQ(english(run.result), q("SN does not meet the rules, Please check"));
    EXPECT_EQ(run.result.focus, Field::Sn);

    run = runSerial({q("0a1b2c3d4e5f"), q("garbage"), {}, {}}, {SnMode::General});
    EXPECT_EQ(run.result.code, 0);
    EXPECT_EQ(run.fields.mac, q("garbage")); // MAC neither checked nor rewritten

    run = runSerial({{}, {}, {}, {}}, {SnMode::General}, false);
    EXPECT_EQ(run.result.code, -1);
    EXPECT_EQ(run.questions, QStringList{q("SN is empty! \r\n\r\n Contiue to config?")});
    run = runSerial({{}, {}, {}, {}}, {SnMode::General}, true);
    EXPECT_EQ(run.result.code, 0);
}

// On success the MAC is rewritten in colon form keeping its case, as "0a1b2c3d4e5f" becomes
// "0a:1b:2c:3d:4e:5f", while a MAC2 of "x" stays as it is. An empty SN answered no fails with
// focus but no message. In Order mode with the second setting true, the SN must equal the stored
// next value unless none is stored. A colon MAC fails and clears MAC2, an empty MAC keeps it, and
// mode 7 applies no SN rule.
TEST(CheckConfigSerial, FixedAndOrderModes)
{
    const struct {
        const char* name;
        ConfigFields fields;
        ConfigSerialSettings settings;
        bool yes;
        int code;
        const char* message;
        Field focus;
        const char* mac;
        const char* mac2;
        int questions;
    } cases[] = {
        {"fixed ok", {q("000000000000"), q("0a1b2c3d4e5f"), q("0A1B2C3D4E60"), {}}, {SnMode::Fixed, false, true}, true, 0,
         nullptr, Field::None, "0a:1b:2c:3d:4e:5f", "0A:1B:2C:3D:4E:60", 0},
        {"fixed one", {q("000000000001"), q("0a1b2c3d4e5f"), {}, {}}, {SnMode::Fixed}, true, -1,
         "SN does not meet the rules, Please check", Field::Sn, "0a1b2c3d4e5f", "", 0},
        {"fixed blank", {q("000000000000 "), q("0a1b2c3d4e5f"), {}, {}}, {SnMode::Fixed}, true, -1,
         "SN does not meet the rules, Please check", Field::Sn, "0a1b2c3d4e5f", "", 0},
        {"fixed empty yes", {{}, q("0a1b2c3d4e5f"), q("x"), {}}, {SnMode::Fixed}, true, 0, nullptr, Field::None,
         "0a:1b:2c:3d:4e:5f", "x", 1},
        {"fixed empty no", {{}, q("0a1b2c3d4e5f"), {}, {}}, {SnMode::Fixed}, false, -1, nullptr, Field::Sn,
         "0a1b2c3d4e5f", "", 1},
        {"order gap", {q("512345678901"), q("0a1b2c3d4e5f"), {}, q("512345678902")}, {SnMode::Order, true}, true, -1,
         "SN entered is discontinuous with the previous one", Field::Sn, "0a1b2c3d4e5f", "", 0},
        {"order next", {q("512345678902"), q("0a1b2c3d4e5f"), {}, q("512345678902")}, {SnMode::Order, true}, true, 0,
         nullptr, Field::None, "0a:1b:2c:3d:4e:5f", "", 0},
        {"order no next", {q("512345678901"), q("0a1b2c3d4e5f"), {}, {}}, {SnMode::Order, true}, true, 0, nullptr,
         Field::None, "0a:1b:2c:3d:4e:5f", "", 0},
        {"order unchecked", {q("512345678901"), q("0a1b2c3d4e5f"), {}, q("599999999999")}, {SnMode::Order, false},
         true, 0, nullptr, Field::None, "0a:1b:2c:3d:4e:5f", "", 0},
        {"order four", {q("412345678901"), q("0a1b2c3d4e5f"), {}, {}}, {SnMode::Order}, true, -1,
         "SN does not meet the rules, Please check", Field::Sn, "0a1b2c3d4e5f", "", 0},
        {"colon mac", {q("000000000000"), q("0a:1b:2c:3d:4e:5f"), q("keep?"), {}}, {SnMode::Fixed}, true, -1,
         "MAC does not meet the rules, Please check", Field::Mac, "0a:1b:2c:3d:4e:5f", "", 0},
        {"empty mac", {q("000000000000"), {}, q("x"), {}}, {SnMode::Fixed}, true, -1, "MAC can't be empty", Field::Mac,
         "", "x", 0},
        {"mode 7 skips SN", {q("rubbish"), q("0a1b2c3d4e5f"), {}, {}}, {SnMode(7)}, true, 0, nullptr, Field::None,
         "0a:1b:2c:3d:4e:5f", "", 0},
    };
    for (const auto& c : cases) {
        const SerialRun run = runSerial(c.fields, c.settings, c.yes);
        EXPECT_EQ(run.result.code, c.code) << c.name;
        EXPECT_EQ(english(run.result), c.message ? q(c.message) : QString()) << c.name;
        EXPECT_EQ(run.result.focus, c.focus) << c.name;
        EXPECT_EQ(run.fields.mac, q(c.mac)) << c.name;
        EXPECT_EQ(run.fields.mac2, q(c.mac2)) << c.name;
        EXPECT_EQ(run.questions.size(), c.questions) << c.name;
    }
}
