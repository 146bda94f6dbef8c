// Reading records from parameter ini files: defaults, value rules, gates and the Unicom rule.
#include "config/ConfigTexts.h"
#include "config/IniLoad.h"

#include <gtest/gtest.h>

using namespace bw::config;

namespace {

struct Loaded {
    ConfigStore store;
    int rc = 0;
};

// LoadConfigIni with the site OtherSettings over `text`.
std::unique_ptr<Loaded> load(const QByteArray& text, QByteArray section = "StbCfg")
{
    auto l = std::make_unique<Loaded>();
    l->store.iniSection = section;
    l->rc = LoadConfigIni(l->store, IniFile(text), &l->store.siteOther);
    return l;
}

} // namespace

TEST(LoadIni, EmptyFileGivesTheTableDefaults)
{
    auto l = load("[StbCfg]\r\n");
    ASSERT_EQ(l->rc, 0);
    EXPECT_EQ(l->store.drmSupplier, 0);
    const Record& r = l->store.activeBasic();
    EXPECT_EQ(r.size(), 3992u);
    for (const Field& f : recordTable(RecordKind::Basic).fields) {
        if (f.isNamed()) {
            EXPECT_EQ(r.value(f.key), QByteArray(f.iniDefault.data(), qsizetype(f.iniDefault.size()))) << f.key.data();
        }
    }
    EXPECT_EQ(r.text("HomePage"), "http://");
    EXPECT_EQ(r.integer("STUNServPort"), 3478);
    EXPECT_EQ(l->store.siteOther.text("MARKET"), "default");
    EXPECT_EQ(l->store.siteOther.integer("AutoMac"), 1);
}

TEST(LoadIni, EpgSizeTypeAndTextLimits)
{
    const std::pair<const char*, int> epg[] = {{"1", 1}, {"2", 2}, {"3", 1}, {"4", 4}, {"5", 1}, {"6", 6}, {"0", 1}, {"-1", 1}};
    for (auto [v, want] : epg)
        EXPECT_EQ(load("[StbCfg]\nEPGSizeType=" + QByteArray(v) + "\n")->store.activeBasic().integer("EPGSizeType"), want) << v;
    auto l = load("[Common]\nServicePwd=0123456789abcdefghijk\nProxySecureIP=255.255.255.255:8080\n", "Common");
    EXPECT_EQ(l->store.activeBasic().text("ServicePwd"), "0123456789abcdefghi");
    EXPECT_EQ(l->store.activeBasic().text("ProxySecureIP"), "255.255.255.255:8");
}

TEST(LoadIni, DrmSupplierSelectsTheInstanceAndTail)
{
    auto l = load("[StbCfg]\nDRMSupplier=2\nVolume=9\n[Irdrm]\nCA_PIN=1234\nCA_EMMSVRPort=65537\n[Wvdrm]\n"
                  "CA_WV_AUTH_SVRAddr=x\n");
    EXPECT_EQ(l->store.drmSupplier, 2);
    EXPECT_EQ(l->store.activeBasic().size(), 4080u);
    EXPECT_EQ(l->store.activeBasic().integer("DRMSupplier"), 2);
    EXPECT_EQ(l->store.activeBasic().text("CA_PIN"), "1234");
    EXPECT_EQ(l->store.activeBasic().integer("CA_EMMSVRPort"), 1);
    EXPECT_EQ(l->store.live.basicFor(5).text("CA_WV_AUTH_SVRAddr"), "");

    auto none = load("[StbCfg]\nDRMSupplier=4\n[Irdrm]\nCA_PIN=1234\n");
    EXPECT_EQ(none->store.drmSupplier, 4);
    EXPECT_EQ(none->store.activeBasic().size(), 3992u);
    EXPECT_EQ(none->store.live.basicFor(2).text("CA_PIN"), "");
}

TEST(LoadIni, GsnDmacRuleAfterTheWholeRecord)
{
    const struct {
        const char* other;
        int rc;
    } cases[] = {{"GSN=0\nDMAC=1\n", -1}, {"GSN=0\nDMAC=0\n", 0}, {"GSN=1\nDMAC=1\n", 0}, {"DMAC=2\n", -1}};
    for (auto c : cases) {
        auto l = load("[StbCfg]\nDRMSupplier=3\nVolume=33\n[Vmdrm]\nCA_Company=vm\n[Other]\n" + QByteArray(c.other));
        EXPECT_EQ(l->rc, c.rc) << c.other;
        EXPECT_EQ(l->store.ImportOk, c.rc == 0 ? 1 : 0);
        EXPECT_EQ(l->store.activeBasic().integer("Volume"), 33);
        EXPECT_EQ(l->store.activeBasic().text("CA_Company"), "vm");
        EXPECT_EQ(l->store.ImportErrorText, c.rc ? QByteArray("When GSN value is 0, then DMAC value must be 0") : QByteArray());
    }
}

TEST(LoadIni, SupplierFlagsFromTheFile)
{
    ConfigStore store;
    store.flags.SipOn = 1;
    store.flags.TvmsKind = 2;
    LoadConfigIni(store,
        IniFile("[StbCfg]\nTVMSSupplier=5\nVLanSupplier=2\nIPVersion=1\nAcsSupplier=1\n"
                "VPHSupplier=2\n"),
        nullptr);
    EXPECT_EQ(store.flags.SipOn, 1);
    EXPECT_EQ(store.flags.TvmsKind, 2);
    EXPECT_EQ(store.flags.VlanOn, 0);
    EXPECT_EQ(store.flags.VlanIniOn, 1);
    EXPECT_EQ(store.flags.Ipv6On, 1);
    EXPECT_EQ(store.flags.AcsOn, 1);
    EXPECT_EQ(store.flags.g_iStbType, 1);
}

TEST(LoadIni, UpCheckIntervalSurvivesTheRoundTrip)
{
    auto l = load("[StbCfg]\nUpCheckInterval=-1\n");
    EXPECT_EQ(l->store.activeBasic().integer("UpCheckInterval"), 4294967295LL);
    EXPECT_EQ(l->store.activeBasic().value("UpCheckInterval"), "-1");
    EXPECT_EQ(load("[StbCfg]\nUpCheckInterval=4294967295\n")->store.activeBasic().integer("UpCheckInterval"), 4294967295LL);
}

TEST(LoadIni, SupplementaryRulesAndGates)
{
    const struct {
        const char* file;
        int (*reader)(ConfigStore&, const IniFile&);
        int rc;
        const char* errors;
    } cases[] = {
        {"[StbCfg]\nVLanSupplier=1\n[Vlan]\nVLANID_Dhcp=4096\nVLANPBIT_Drm=8\nVLANID_Drm=65536\n", readVlanFromIni, -1,
            "  VLANID_Dhcp\r\n  VLANPBIT_Drm\r\n"},
        {"[StbCfg]\nVLanSupplier=2\n[Vlan]\nVLANID_Other=4095\nVLANPBIT_Other=7\n", readVlanFromIni, 0, ""},
        {"[StbCfg]\nVLanSupplier=0\n[Vlan]\nVLANID_Other=5000\n", readVlanFromIni, 0, ""},
        {"[StbCfg]\nAcsSupplier=1\n[Acs]\nQFileUploadType=-1\n", readAcsFromIni, -1, "  QFileUploadType\r\n"},
        {"[StbCfg]\nAcsSupplier=1\n[Acs]\nQFileUploadType=3\n", readAcsFromIni, 0, ""},
        {"[StbCfg]\nVPHSupplier=1\n[VideoPhone]\nVideoBitRate=8192\nBrightness=15\n", readVideoPhoneSipFromIni, 0, ""},
        {"[StbCfg]\nVPHSupplier=1\n[VideoPhone]\nVideoBitRate=8193\nContrast=-3\nWhiteness=16\n", readVideoPhoneSipFromIni, -1,
            "  Whiteness\r\n  Contrast\r\n  VideoBitRate\r\n"},
        {"[StbCfg]\nTVMSSupplier=1\n[VideoPhone]\nVideoBitRate=9999\n", readVideoPhoneSipFromIni, 0, ""},
        {"[StbCfg]\nIPVersion=2\n[IPV6]\nMLDVersion=70000\n", readIpv6FromIni, 0, ""},
    };
    for (auto c : cases) {
        ConfigStore store;
        const IniFile ini {QByteArray(c.file)};
        LoadConfigIni(store, ini, nullptr);
        EXPECT_EQ(c.reader(store, ini), c.rc) << c.file;
        EXPECT_EQ(store.ImportErrorText, QByteArray(c.errors)) << c.file;
    }
}

TEST(LoadIni, NetAddressListOnlyOnTheSipPath)
{
    const QByteArray sip = "[SIP]\nNetAddressList=10.0.0.0/8\nProxySvrAddr=proxy.example.com.cn.long\n"
                           "RegSvrAddr=reg.example.com.cn\nProxySvrPort=5070\n";
    for (auto [vph, taken] : {std::pair {"1", false}, std::pair {"0", true}}) {
        ConfigStore store;
        store.live.sip.setText("NetAddressList", "kept");
        const IniFile ini("[StbCfg]\nTVMSSupplier=2\nVPHSupplier=" + QByteArray(vph) + "\n" + sip);
        LoadConfigIni(store, ini, nullptr);
        EXPECT_EQ(readVideoPhoneSipFromIni(store, ini), 0);
        EXPECT_EQ(store.live.sip.text("NetAddressList"), taken ? "10.0.0.0/8" : "kept") << vph;
        EXPECT_EQ(store.live.sip.text("ProxySvrAddr"), "proxy.example.com.c");
        EXPECT_EQ(store.live.sip.text("RegSvrAddr"), "reg.example.com");
        EXPECT_EQ(store.live.sip.integer("ProxySvrPort"), 5070);
    }
}

TEST(LoadIni, UnicomRuleDecidesWhetherTheSectionIsRead)
{
    const std::pair<const char*, bool> cases[] = {{"OperatorsCode=2\nMarketCode=100\n", true},
        {"OperatorsCode=2\nMarketCode=11\n", false}, {"OperatorsCode=2\n", false}, {"OperatorsCode=1\nMarketCode=1\n", false}};
    for (auto [keys, on] : cases) {
        ConfigStore store;
        const IniFile ini("[StbCfg]\n" + QByteArray(keys) + "[Unicom]\nreserved=r\nUSERID2=u\n");
        EXPECT_EQ(readUnicomFromIni(store, ini), 0);
        EXPECT_EQ(store.flags.UnicomOn, on ? 1 : 0) << keys;
        EXPECT_EQ(store.live.unicom.text("USERID2"), on ? "u" : "") << keys;
        EXPECT_EQ(store.live.unicom.text("reserved"), on ? "r" : "") << keys;
    }
}
