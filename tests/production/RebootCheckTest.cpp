// The comparison of the configuration a box kept with the line's ini, and the whole reboot
// check against stbsim and the fake reboot script.
#include "production/RebootCheck.h"
#include "ScriptFixture.h"
#include "common/Gbk.h"
#include "config/RecordWire.h"
#include "production/StoredConfigCompare.h"

#include "SimProfile.h"

namespace {

using namespace bw::production;
using bwtest::readFile;

// Reports are GBK bytes, so expected texts written in UTF-8 are converted before comparing.
QByteArray gbk(const char* utf8)
{
    return bw::toGbk(QString::fromUtf8(utf8));
}

// Each ini "key=value" line is looked up in the box's "name::value" lines. Section headers and
// blanks around "=" or "::" are ignored, and the tool's own keys plus MacAddr, ProductID and
// ScanFreq are skipped. Every other key adds one CRLF-ended line naming its kind of difference.
TEST(StoredConfigCompare, ReportsEachKindOfDifference)
{
    const struct {
        const char* ini;
        const char* stb;
        const char* report; // UTF-8; empty: nothing to report
    } cases[] = {
        {"[Basic]\r\nHomePage = http://a/\r\n", "HomePage::http://a/\r\n", ""},
        {"HomePage=http://a/\r\n", "HomePage :: http://b/\r\n", "<HomePage>参数值校验失败\r\n"},
        {"NetType=1\r\n", "Volume::75\r\n", "<NetType>参数不被STB支持\r\n"},
        {"InitIP=10.0.0.1\r\nGSN=0\r\nSubtitleEnable=1\r\n", "Volume::75\r\n", ""}, // the tool's own keys
        {"Volume=75\r\n", "Volume=75\r\n", "<Volume>STB参数格式不对\r\n"},
        {"Mode=1\r\n", "WLAN_Mode::2\r\n", "<Mode>参数名是STB参数名<WLAN_Mode>的字串\r\n"},
        {"Version=V1\r\n", "SoftVersion::V1\r\n", ""}, // "Version" may be part of a longer name
        {"MacAddr=00:11:22:33:44:55\r\nProductID=1\r\nScanFreq=3\r\n", "MacAddr::AA\r\nProductID::2\r\nScanFreq::9\r\n", ""},
        // The first line holding the name decides, even when a later one would match.
        {"Volume=75\r\n", "OldVolume::1\r\nVolume::75\r\n", "<Volume>参数名是STB参数名<OldVolume>的字串\r\n"},
        {"A=1\r\nB=2\r\n", "A::9\nB::9", "<A>参数值校验失败\r\n<B>参数值校验失败\r\n"},
    };
    // The whole report is compared as bytes, so the order of lines and each CRLF count.
    for (const auto& c : cases)
        EXPECT_EQ(compareStoredConfigText(c.ini, c.stb), gbk(c.report)) << c.ini << " | " << c.stb;
}

TEST(StoredConfigCompare, ReadsFilesDeletesTheBoxCopyAndSurvivesOddContent)
{
    bwtest::TempDir dir;
    const QString ini = dir.path(QStringLiteral("line.ini")), stb = dir.path(QStringLiteral("stb.txt"));
    dir.write(QStringLiteral("line.ini"), "HomePage=http://a/\r\nVolume=75\r\n");

    // One endless line without line ends, GBK and binary bytes.
    dir.write(QStringLiteral("stb.txt"), QByteArray(200000, 'x') + "\xc9\xfd\x00HomePage::http://a/Volume::75");
    StoredConfigReport r = CompareStoredConfig(ini, stb);
    // This content gives -2, and the box's copy is still deleted.
    EXPECT_EQ(r.result, -2);
    EXPECT_FALSE(QFile::exists(stb));

    dir.write(QStringLiteral("stb.txt"), "HomePage::http://a/\r\nVolume::75\r\n");
    r = CompareStoredConfig(ini, stb);
    // 0 means every value matched, with no entries.
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.entries.isEmpty());
    EXPECT_FALSE(QFile::exists(stb));

    EXPECT_EQ(CompareStoredConfig(ini, stb).result, -1); // the box's copy is gone
    dir.write(QStringLiteral("stb.txt"), "Volume::75\r\n");
    // A missing ini also gives -1, and then the box's copy is left in place.
    EXPECT_EQ(CompareStoredConfig(dir.path(QStringLiteral("absent.ini")), stb).result, -1);
    EXPECT_TRUE(QFile::exists(stb)) << "kept when nothing was compared";
    // Only the two input files remain, so the comparison leaves no files of its own behind.
    EXPECT_EQ(QDir(dir.root()).entryList(QDir::Files), (QStringList {QStringLiteral("line.ini"), QStringLiteral("stb.txt")}));
}

// Each test starts the simulator with a MAC, product ID and home page, registers record
// conversions, connects and logs in. The line ini holds the matching HomePage and an InitIP, which
// is one of the tool's own keys and so is not compared.
class RebootCheckTest : public bwtest::ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        std::string error;
        auto p = stbsim::parseSimProfile(
            R"({"configuration": {"Basic": {"MacAddr": "00:1A:2B:3C:4D:5E", "ProductID": "411123123456",
                "HomePage": "http://portal/"}}})",
            error);
        ASSERT_TRUE(p) << error;
        startSim(*p);
        bw::config::registerRecordConversions(ctx);
        connect();
        login();
        dir.write(QStringLiteral("line.ini"), "[Basic]\r\nHomePage=http://portal/\r\nInitIP=192.168.1.100\r\n");
        box.iniPath = dir.path(QStringLiteral("line.ini"));
    }
    // Sets the pending mark before each run, because RunRebootCheck is expected to clear it.
    bool check()
    {
        LineScriptContext c = context();
        pending = true;
        return RunRebootCheck(*link, c, box, pending);
    }

    // Both the MAC field and the barcode match the simulator's MAC, the product SN matches its
    // ProductID, and the mode is Order.
    RebootCheckBox box {QStringLiteral("001A2B3C4D5E"), QStringLiteral("001A2B3C4D5E"), QStringLiteral("411123123456"),
        SnMode::Order, "QX-9100H(HX3798M) V2", {}};
    std::atomic<bool> pending {false};
};

// A pass must clear the mark, give no messages, make one script call, empty the old report and
// remove stb.txt from the FTP root.
TEST_F(RebootCheckTest, APassedCheckClearsTheMarkAndLeavesAnEmptyReport)
{
    dir.write(QStringLiteral("station work/RebootCheckFilelog.txt"), "old report");
    setControl(script("TelnetSTBRebootCheck.py", {{QStringLiteral("stb"), QStringLiteral("HomePage::http://portal/\r\n")}}));
    EXPECT_TRUE(check());
    EXPECT_FALSE(pending);
    EXPECT_TRUE(reporter.messages().isEmpty()) << reporter.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(callLines(), QStringList {QStringLiteral("TelnetSTBRebootCheck.py 3 127.0.0.1 qzk417rt85b")});
    EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral("RebootCheckFilelog.txt"))));
    EXPECT_EQ(readFile(work(QStringLiteral("RebootCheckFilelog.txt"))), QByteArray());
    EXPECT_FALSE(QFileInfo::exists(ftp(QStringLiteral("stb.txt"))));
}

// The type string picks the script's first and last words; a type in no known group gets mode 3
// with the default last word.
TEST_F(RebootCheckTest, TheScriptModeFollowsTheTypeGroups)
{
    setControl(script("TelnetSTBRebootCheck.py", {{QStringLiteral("stb"), QStringLiteral("HomePage::http://portal/\r\n")}}));
    const struct {
        const char* type;
        const char* words;
    } cases[] = {
        {"QX-9100H(HX3798M) V2", "3 127.0.0.1 qzk417rt85b"},
        {"QX-9100 V2", "1 127.0.0.1 MNO_XyWq"},
        {"RT-520E(MS821) V1", "0 127.0.0.1 MNO_XyWq"},
        {"UNKNOWN-1 V1", "3 127.0.0.1 MNO_XyWq"},
    };
    for (const auto& c : cases) {
        QFile::remove(work(QStringLiteral("script-calls.jsonl")));
        // Only the type changes between cases, and the same simulator session is used throughout.
        box.stbTypeString = c.type;
        EXPECT_TRUE(check()) << c.type;
        EXPECT_EQ(callLines(), QStringList {QStringLiteral("TelnetSTBRebootCheck.py ") + QLatin1String(c.words)});
    }
}

// A changed value fails the check, still clears the mark, writes the GBK report and shows it
// decoded after the error text.
TEST_F(RebootCheckTest, ABoxThatLostItsConfigurationFails)
{
    setControl(script("TelnetSTBRebootCheck.py", {{QStringLiteral("stb"), QStringLiteral("HomePage::http://other/\r\n")}}));
    EXPECT_FALSE(check());
    EXPECT_FALSE(pending);
    const QByteArray entries = gbk("<HomePage>参数值校验失败\r\n");
    EXPECT_EQ(readFile(work(QStringLiteral("RebootCheckFilelog.txt"))), entries);
    EXPECT_EQ(reporter.messages(),
        QStringList {QStringLiteral("error: STB back readparameter check failure: \r\n") + bw::fromGbk(entries)});
}

// A different MAC, a product SN differing in Order mode, or a barcode differing in General mode
// stops the check before the script runs. In the last case the script runs but leaves no box copy.
TEST_F(RebootCheckTest, IdentityAndMissingCopyFailuresStopTheCheck)
{
    const struct {
        QString mac, barcode, productSn;
        SnMode mode;
        bool scriptRuns;
        const char* message;
    } cases[] = {
        {QStringLiteral("00:1A:2B:3C:4D:5F"), QStringLiteral("001A2B3C4D5F"), {}, SnMode::Order, false,
            "error: The MAC read back from the STB differs from the scanned MAC"},
        {QStringLiteral("00:1A:2B:3C:4D:5E"), QStringLiteral("001A2B3C4D5E"), QStringLiteral("411123999999"), SnMode::Order,
            false, "error: The SN read back from the STB differs from the scanned product SN"},
        {QStringLiteral("001A2B3C4D5E"), QStringLiteral("310255AABBCCDDEEFF"), {}, SnMode::General, false,
            "error: The STB ID read back from the STB differs from the scanned barcode"},
        {QStringLiteral("001A2B3C4D5E"), QStringLiteral("001A2B3C4D5E"), {}, SnMode::General, true,
            "error: stb.cfg file does not exist!"},
    };
    for (const auto& c : cases) {
        reporter.clear();
        QFile::remove(work(QStringLiteral("script-calls.jsonl")));
        box.macField = c.mac;
        box.barcode = c.barcode;
        box.productSn = c.productSn;
        box.mode = c.mode;
        EXPECT_FALSE(check()) << c.barcode.toStdString();
        // scriptRuns tells an identity failure, where no script is called, from the missing-copy
        // failure.
        EXPECT_EQ(calls().size(), c.scriptRuns ? 1 : 0);
        ASSERT_FALSE(reporter.messages().isEmpty());
        EXPECT_EQ(reporter.messages().last(), QString::fromUtf8(c.message));
    }
}

// A successful restart sets the mark, so the next check knows it must wait for the box.
TEST_F(RebootCheckTest, TheRestartMarksTheCheckPending)
{
    std::atomic<bool> mark {false};
    EXPECT_TRUE(StartRebootCheck(*link, reporter, mark));
    EXPECT_TRUE(mark);
}

} // namespace
