// "Connect STB" of the board-test station and the scan fields' behaviour.
#include "production/StationPrepare.h"
#include "common/TempDir.h"

#include <gtest/gtest.h>

using namespace bw::production;

namespace {

// Builds an input that passes every check, so each case below changes one field and the single
// refusal can be traced to it.
PrepareInput ready(const bwtest::TempDir& dir)
{
    PrepareInput in;
    in.workDir = dir.root();
    in.functions.stbTest = true;
    in.iniImported = true;
    in.connectIp = QStringLiteral("192.168.1.100");
    in.brand = QStringLiteral("A01");
    // Process 2 lies within processNum 3; 0 and 4 are refused below.
    in.process = QStringLiteral("2");
    // Digits only; 12a4 is refused as a wrong password.
    in.password = "123456";
    in.presetType = "QX-9100(HX3798M)";
    in.processNum = 3;
    return in;
}

} // namespace

TEST(StationPrepare, RefusalsInOrder)
{
    struct Case {
        const char* name;
        std::function<void(PrepareInput&)> change;
        const char* message;
        // The focus PrepareStation returns; None for refusals tied to no single input field.
        PrepareField focus;
    };
    const Case cases[] = {
        {"no function", [](auto& in) { in.functions = {}; },
            "None function is selected, please config the function item before test", PrepareField::None},
        {"no ini", [](auto& in) { in.iniImported = false; }, "please import Ini file Before connect STB", PrepareField::None},
        {"zero address", [](auto& in) { in.connectIp = QStringLiteral("0.0.0.0"); }, "Please input effective IP address!",
            PrepareField::ConnectIp},
        {"not an address", [](auto& in) { in.connectIp = QStringLiteral("192.168.1"); }, "Please input effective IP address!",
            PrepareField::ConnectIp},
        {"no brand", [](auto& in) { in.brand = QStringLiteral("  "); }, "Brand Number can't be empty!", PrepareField::Brand},
        {"no process", [](auto& in) { in.process.clear(); }, "Process Number can't be empty!", PrepareField::Process},
        {"no password", [](auto& in) { in.password.clear(); },
            "Import ini file of System password is empty, Please input password", PrepareField::None},
        {"password not digits", [](auto& in) { in.password = "12a4"; }, "Error password, please input again!",
            PrepareField::None},
        {"no type", [](auto& in) { in.presetType.clear(); }, "Please import STB HardWare Type!", PrepareField::None},
        {"process above the line", [](auto& in) { in.process = QStringLiteral("4"); }, "Please fill the correct process number",
            PrepareField::Process},
        {"process zero", [](auto& in) { in.process = QStringLiteral("0"); }, "Please fill the correct process number",
            PrepareField::Process},
    };
    for (const Case& c : cases) {
        bwtest::TempDir dir;
        PrepareInput in = ready(dir);
        c.change(in);
        bw::RecordingSink sink;
        const PrepareResult r = PrepareStation(in, sink);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.focus, c.focus) << c.name;
        // Each refusal emits exactly one message, compared by its English source text.
        ASSERT_EQ(sink.messages.size(), 1) << c.name;
        EXPECT_STREQ(sink.messages[0].source, c.message) << c.name;
    }
}

TEST(StationPrepare, EmptiesTheLocalFilesAndClearsTheCache)
{
    bwtest::TempDir dir;
    // Leftover content from the previous box.
    dir.write(QStringLiteral("ProcessLog.txt"), "old box\r\n");
    dir.write(QStringLiteral("testresult.txt"), "PASS");
    PrepareInput in = ready(dir);
    int cleared = 0;
    // Counts the calls, so the test proves the cache is cleared exactly once per preparation.
    in.clearArp = [&] { ++cleared; };
    bw::RecordingSink sink;
    const PrepareResult r = PrepareStation(in, sink);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.focus, PrepareField::ScanBarcode);
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(cleared, 1);
    // All three files exist and are empty afterwards, including boardtestlog.txt, which was never
    // written before.
    for (const char* name : {"ProcessLog.txt", "boardtestlog.txt", "testresult.txt"}) {
        QFile f(dir.path(QLatin1String(name)));
        EXPECT_TRUE(f.exists()) << name;
        EXPECT_EQ(f.size(), 0) << name;
    }
}

TEST(StationFields, BarcodeFillsTheMacAndTheModeTheProductSn)
{
    struct Case {
        const char* barcode;
        const char* mac;
    };
    // Each accepted barcode yields its last 12 characters as the MAC, whether it is 12, 18 or 32
    // characters long; the 10-character one leaves the old MAC.
    for (const Case& c : {Case {"001122AABBCC", "001122AABBCC"}, Case {"310255001122AABBCC", "001122AABBCC"},
             Case {"00103021103000200001001122AABBCC", "001122AABBCC"}, Case {"001122AABB", "old"}}) {
        ScanFields f;
        f.mac = QStringLiteral("old");
        f.barcode = QString::fromLatin1(c.barcode);
        onBarcodeEdited(f);
        EXPECT_EQ(f.mac, QString::fromLatin1(c.mac)) << c.barcode;
    }
    ScanFields f;
    f.productSn = QStringLiteral("411123123456");
    // Fixed mode replaces the SN with twelve zeros and disables the field.
    onSnModeChanged(f, SnMode::Fixed);
    EXPECT_EQ(f.productSn, QStringLiteral("000000000000"));
    EXPECT_FALSE(f.productSnEnabled);
    // Order mode clears the SN and enables the field for scanning.
    onSnModeChanged(f, SnMode::Order);
    EXPECT_TRUE(f.productSn.isEmpty());
    EXPECT_TRUE(f.productSnEnabled);
}
