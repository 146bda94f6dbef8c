#include "config/Validation.h"
#include "ImportTestSupport.h"
#include "common/Translations.h"
#include "config/ConfigTexts.h"

#include <gtest/gtest.h>

using namespace bw::config;

TEST(ScanParameterIni, LineRules)
{
    const struct {
        QByteArray content;
        const char* message; // nullptr: passes
        QString arg;
    } cases[] = {
        {"[StbCfg]\r\nVolume=1\r\n", nullptr, {}},
        {"[Other]\n  Vlan  \n]\n\n   \nSVR_Num=\nreserved = x\n", nullptr, {}},
        {"[StbCfg]\nvlanid_other=5\n", text::NameWrong, QStringLiteral("vlanid_other")},
        {"[StbCfg]\n TVStandard \n", text::NoValue, QStringLiteral("TVStandard")},
        {"; comment\n[StbCfg]\n", text::NoValue, QStringLiteral("; comment")},
        {"[Mine]\n", text::NoValue, QStringLiteral("[Mine]")},
        {"[StbCfg]\n=1\n", text::NameWrong, QString()},
        {"[StbCfg]\nVolume*MTU=1\n", text::NameWrong, QStringLiteral("Volume*MTU")},
        {"[StbCfg]\nVLANID_=1\n", text::NameWrong, QStringLiteral("VLANID_")},
        {"[StbCfg]\n\xd6\xd0=1\n", text::NameWrong, QString::fromUtf8("中")},
        {"", text::ContentEmpty, {}},
        // A rejected line of megabytes is echoed cut to a readable length.
        {"[StbCfg]\n" + QByteArray(10 * 1024 * 1024, 'k') + "\n", text::NoValue, QString(80, u'k') + QChar(0x2026)},
        {"[StbCfg]\n" + QByteArray(81, 'k') + "=1\n", text::NameWrong, QString(80, u'k') + QChar(0x2026)},
        {"[StbCfg]\n" + QByteArray(80, 'k') + "=1\n", text::NameWrong, QString(80, u'k')},
    };
    for (const auto& c : cases) {
        bw::RecordingSink sink;
        EXPECT_EQ(ScanParameterIni(c.content, sink), c.message ? 0 : 1) << c.content.constData();
        if (!c.message) {
            EXPECT_TRUE(sink.messages.isEmpty());
            continue;
        }
        ASSERT_EQ(sink.messages.size(), 1) << c.content.constData();
        EXPECT_STREQ(sink.messages[0].source, c.message);
        EXPECT_EQ(sink.messages[0].args.value(0), c.arg);
    }
    bw::RecordingSink sink;
    EXPECT_EQ(ScanParameterIni(QStringLiteral("/no/such/file.ini"), sink), 0);
    EXPECT_STREQ(sink.messages.value(0).source, text::OpenFail);
}

TEST(CheckColourKey, Rules)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", nullptr},
        {"0x00ff00", nullptr},
        {"0xABCDEF", nullptr},
        {"0X00FF00", text::ColourKeyPrefix},
        {"0x00ff0g", text::ColourKeyHex},
        {"0xFF00", text::ColourKeyLength},
        {"0x00ff000", text::ColourKeyLength},
        {"1x00ff00", text::ColourKeyPrefix},
    };
    for (auto [value, message] : cases) {
        Record r = Record::basic(0);
        r.setText("DefaultColorKey", value);
        bw::RecordingSink sink;
        EXPECT_EQ(CheckColourKey(r, sink), message ? -1 : 0) << value;
        EXPECT_STREQ(sink.messages.isEmpty() ? nullptr : sink.messages[0].source, message) << value;
    }
}

TEST(CheckBeforeBasicWrite, NetTypeAndMac)
{
    Record r = Record::basic(0);
    r.setInteger("NetType", 2);
    bw::RecordingSink sink;
    EXPECT_EQ(CheckBeforeBasicWrite(r, sink), -1);
    EXPECT_EQ(r.integer("NetType"), 0);
    EXPECT_STREQ(sink.messages.value(0).source, text::MacEmpty);
    r.setText("MacAddr", "00:11:22:33:44:55");
    r.setInteger("NetType", 4);
    EXPECT_EQ(CheckBeforeBasicWrite(r, sink), 0);
    EXPECT_EQ(r.integer("NetType"), 4);
    r.setText("DefaultColorKey", "0x12");
    EXPECT_EQ(CheckBeforeBasicWrite(r, sink), -1);
    EXPECT_STREQ(sink.messages.last().source, text::ColourKeyLength);
}

TEST(CheckBasicForDisplay, RangesAndLabels)
{
    const struct {
        const char* key;
        int64_t value;
        const char* label; // nullptr: valid
    } cases[] = {
        {"PvrSaveLen", 0, "PvrSaveLen   "},
        {"PvrSaveLen", 1001, "PvrSaveLen   "},
        {"PvrSaveLen", 1, nullptr},
        {"PvrSaveLen", 1000, nullptr},
        {"NoRecTimeOut", 9, "NoRecTimeOut   "},
        {"NoRecTimeOut", 101, "NoRecTimeOut   "},
        {"NoRecTimeOut", 100, nullptr},
        {"NetType", 2, "NetType   "},
        {"NetType", 4, nullptr},
        {"VLanSupplier", 3, "VLANSupplier   "},
        {"MoCASupplier", 2, "MoCASupplier   "},
        {"Volume", 101, "Volume   "},
        {"DRMSupplier", 8, "DRMSupplier   "},
        {"TimeZone", 79, nullptr},
    };
    for (auto c : cases) {
        Record r = Record::basic(0);
        r.setText("HomePage", "http://x");
        r.setInteger("PvrSaveLen", 365);
        r.setInteger("NoRecTimeOut", 30);
        r.setInteger(c.key, c.value);
        const BasicDisplayCheck check = CheckBasicForDisplay(r);
        EXPECT_EQ(check.list, QByteArray(c.label ? c.label : "")) << c.key << c.value;
        EXPECT_EQ(check.error, c.label != nullptr);
    }
    const std::pair<const char*, bool> homes[] = {{"HTTP://x", false}, {"https://", true}, {"http:/", false}, {"", false}};
    for (auto [home, valid] : homes) {
        Record r = Record::basic(0);
        r.setText("HomePage", home);
        r.setInteger("PvrSaveLen", 1);
        r.setInteger("NoRecTimeOut", 10);
        r.setInteger("TimeZone", 80);
        const BasicDisplayCheck check = CheckBasicForDisplay(r);
        EXPECT_EQ(check.list, valid ? QByteArray() : QByteArray("HomePage   ")) << home;
        EXPECT_EQ(check.keepHomePage, !valid);
        EXPECT_TRUE(check.showTimeZoneZero);
    }
}

TEST(ApplyLineIni, MergesListedKeysFromTheReference)
{
    bw::config::ConfigStore store;
    store.flags.VlanOn = 1;
    Record& reference = store.readBack.basicFor(0);
    reference.setInteger("Volume", 60);
    reference.setText("HomePage", "http://line");
    Record& live = store.live.basicFor(0);
    live.setInteger("Volume", 10);
    live.setText("HomePage", "http://stb");
    live.setInteger("MTU", 1400);
    store.readBack.vlan.setInteger("VLANID_Dhcp", 9999);
    Record other(RecordKind::Other);
    bw::RecordingSink sink;
    const QByteArray file = "[StbCfg]\nVolume=60\nHomePage=\nMTU = \n[Vlan]\nVLANID_Dhcp=9999\n[Other]\nGSN=1\n";
    EXPECT_EQ(ApplyLineIni(store, file, other, sink), -1);
    EXPECT_EQ(live.integer("Volume"), 60);
    EXPECT_EQ(live.text("HomePage"), "http://stb"); // empty value in the file: the STB's value stays
    EXPECT_EQ(live.integer("MTU"), 1400);
    EXPECT_EQ(other.integer("GSN"), 1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].english(), QString::fromUtf8(text::LineVlanIncorrect) + QStringLiteral("  VLANID_Dhcp\r\n"));

    sink.messages.clear();
    EXPECT_EQ(ApplyLineIni(store, "[StbCfg]\nVolume\n", other, sink), -1);
    EXPECT_STREQ(sink.messages.value(0).source, text::NoValue);
    sink.messages.clear();
    EXPECT_EQ(ApplyLineIni(store, "[StbCfg]\n[Other]\nDMAC=1\n", other, sink), -1);
    EXPECT_STREQ(sink.messages.value(0).source, text::LineBasicIncorrect);
}

TEST(ApplyLineIni, VideoPhoneStepChecksAndKeepsTheStbNetAddressList)
{
    const QByteArray file = "[StbCfg]\nVPHSupplier=1\n[VideoPhone]\nContrast=20\nCallPort=5070\n[SIP]\n"
                            "NetAddressList=10.0.0.0/8\nVPUserNo=8001\n[Other]\nGSN=1\n";
    for (int stbType : {1, 0}) {
        bw::config::ConfigStore store;
        store.flags.g_iStbType = stbType;
        store.flags.SipOn = 1;
        store.readBack.videoPhone.setInteger("Contrast", 20);
        store.readBack.videoPhone.setInteger("CallPort", 5070);
        store.readBack.sip.setText("VPUserNo", "8001");
        store.readBack.sip.setText("NetAddressList", stbType ? "" : "10.0.0.0/8");
        store.live.sip.setText("NetAddressList", "stb");
        Record other(RecordKind::Other);
        bw::RecordingSink sink;
        EXPECT_EQ(ApplyLineIni(store, file, other, sink), stbType ? -1 : 0);
        EXPECT_EQ(store.live.sip.text("VPUserNo"), "8001");
        EXPECT_EQ(store.live.sip.text("NetAddressList"), stbType ? "stb" : "10.0.0.0/8");
        EXPECT_EQ(store.live.videoPhone.integer("CallPort"), stbType ? 5070 : 0);
        if (stbType) {
            ASSERT_EQ(sink.messages.size(), 1);
            EXPECT_EQ(
                sink.messages[0].english(), QString::fromUtf8(text::LineVideoPhoneIncorrect) + QStringLiteral("  Contrast\r\n"));
        }
    }
}

TEST(ConfigTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(bwtest::untranslated(text::kContext, text::kAll), QStringList());
    bw::LanguageSwitch zh;
    ASSERT_TRUE(zh.set(bw::Language::Chinese));
    EXPECT_EQ(text::message(text::NoValue, bw::Icon::Error, {QStringLiteral("TVStandard")}).text(),
        QString::fromUtf8("错误: 导入ini文件中的配置项<TVStandard>未赋值"));
    EXPECT_EQ(text::translatedBytes(text::GsnDmac),
        QByteArray("\xb5\xb1GSN\xd6\xb5\xce\xaa"
                   "0\xca\xb1, DMAC\xd6\xb5\xb1\xd8\xd0\xeb\xce\xaa"
                   "0"));
}
