#include "config/RecordTables.h"
#include "config/Comparison.h"
#include "config/Record.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace bw::config;

namespace {

uint32_t coveredEnd(const RecordTable& t)
{
    uint32_t at = t.begin;
    for (const Field& f : t.fields) {
        EXPECT_EQ(f.offset, at) << t.name << " " << std::string(f.key);
        at = f.end();
    }
    return at;
}

} // namespace

TEST(RecordTables, EveryTableIsContiguousWithItsLength)
{
    const struct {
        RecordKind kind;
        uint32_t end;
    } cases[] = {{RecordKind::Basic, 3992}, {RecordKind::Irdrm, 4080}, {RecordKind::Vmdrm, 4160}, {RecordKind::Wvdrm, 4136},
        {RecordKind::Smdrm, 4272}, {RecordKind::Icasdrm, 4380}, {RecordKind::Ipv6, 660}, {RecordKind::Acs, 1552},
        {RecordKind::Vlan, 64}, {RecordKind::VideoPhone, 256}, {RecordKind::Sip, 768}, {RecordKind::Unicom, 2124}};
    for (auto c : cases) {
        const RecordTable& t = recordTable(c.kind);
        EXPECT_EQ(coveredEnd(t), c.end) << t.name;
        EXPECT_EQ(t.end, c.end) << t.name;
    }
    const int layouts[][2]
        = {{0, 3992}, {2, 4080}, {3, 4160}, {5, 4136}, {6, 4272}, {7, 4380}, {1, 3992}, {4, 3992}, {8, 3992}, {65535, 3992}};
    for (auto [drm, length] : layouts) {
        EXPECT_EQ(basicRecordLength(drm), uint32_t(length)) << drm;
        EXPECT_EQ(Record::basic(basicLayoutIndex(drm)).size(), uint32_t(length)) << drm;
    }
}

TEST(RecordTables, KeysAreUniqueAndNumber283)
{
    std::set<std::string_view> keys;
    size_t count = 0;
    for (RecordKind k : allRecordKinds())
        for (const Field& f : recordTable(k).fields)
            if (f.isNamed()) {
                ++count;
                EXPECT_TRUE(keys.insert(f.key).second) << std::string(f.key);
            }
    EXPECT_EQ(count, 283u);
    EXPECT_TRUE(isKnownIniKey("VLANID_Other"));
    EXPECT_TRUE(isKnownIniKey("reserved"));
    EXPECT_FALSE(isKnownIniKey("vlanid_other")); // case-exact
    EXPECT_FALSE(isKnownIniKey("VLANID_")); // whole names only
    EXPECT_FALSE(isKnownIniKey("Other*VLANID_Dhcp"));
}

TEST(RecordTables, DefaultsOfTheBasicBlock)
{
    const std::pair<const char*, const char*> nonZero[] = {
        {"TVStandard", "1"},
        {"ConTimeout", "30"},
        {"Volume", "75"},
        {"HomePage", "http://"},
        {"RtrTime", "1"},
        {"ErrorRecoveryMode", "1"},
        {"MD5EncodeFlag", "1"},
        {"EraseLastFrame", "1"},
        {"LSPriority", "1"},
        {"IgmpVersion", "2"},
        {"LSRecordTime", "30"},
        {"RecvTimeOutLen", "60"},
        {"ScreenTopOffset", "21"},
        {"ScreenLeftOffset", "38"},
        {"EpgWidth", "644"},
        {"EpgHeight", "534"},
        {"PvrSaveLen", "365"},
        {"DiskQuota", "80"},
        {"MarketCode", "0"},
        {"EPGSizeType", "1"},
        {"RecTimeBefore", "1"},
        {"RecTimeAfter", "1"},
        {"NoRecTimeOut", "30"},
        {"RecSchShowTime", "10"},
        {"STUNServPort", "3478"},
        {"UpdateDefChannelNo", "990"},
        {"SDStandard", "3750"},
        {"HDStandard", "7200"},
        {"ValidBandwidthRate", "75"},
        {"AutoReboot", "1"},
        {"MTU", "1500"},
        {"WLAN_RFMode", "1"},
    };
    std::map<std::string_view, std::string_view> expected;
    for (auto [k, v] : nonZero)
        expected[k] = v;
    for (const Field& f : recordTable(RecordKind::Basic).fields) {
        if (!f.isNamed())
            continue;
        const auto it = expected.find(f.key);
        const std::string_view want = it != expected.end() ? it->second : (f.isText() ? "" : "0");
        EXPECT_EQ(f.iniDefault, want) << std::string(f.key);
        expected.erase(f.key);
    }
    EXPECT_TRUE(expected.empty());
}

TEST(RecordTables, DefaultsOfTheOtherRecords)
{
    const std::pair<const char*, const char*> nonZero[] = {
        {"LogRecordInterval", "3600"},
        {"LogUploadInterval", "3600"},
        {"CallPort", "5060"},
        {"CallRate", "384"},
        {"VideoBitRate", "2048"},
        {"ProxySvrPort", "5060"},
        {"RegSvrPort", "5060"},
        {"AutoMac", "1"},
        {"ProductGroup", "001"},
        {"MARKET", "default"},
    };
    std::map<std::string_view, std::string_view> expected(std::begin(nonZero), std::end(nonZero));
    for (RecordKind k : allRecordKinds()) {
        if (k == RecordKind::Basic)
            continue;
        for (const Field& f : recordTable(k).fields) {
            if (!f.isNamed())
                continue;
            const auto it = expected.find(f.key);
            const std::string_view want = it != expected.end() ? it->second : (f.isText() ? "" : "0");
            EXPECT_EQ(f.iniDefault, want) << std::string(f.key);
        }
    }
}

TEST(RecordTables, ComparisonListsNameRealFields)
{
    for (RecordKind k : allRecordKinds()) {
        for (std::string_view key : comparisonKeys(k))
            EXPECT_NE(findField(recordTable(k), key), nullptr) << std::string(key);
    }
    EXPECT_EQ(comparisonKeys(RecordKind::Basic).size(), 3u);
    EXPECT_EQ(comparisonKeys(RecordKind::Vlan).size(), 14u);
    EXPECT_EQ(comparisonKeys(RecordKind::VideoPhone).size(), 13u);
    EXPECT_EQ(comparisonKeys(RecordKind::Sip).size(), 8u);
    EXPECT_EQ(comparisonKeys(RecordKind::Unicom).size(), 11u);
    EXPECT_TRUE(comparisonKeys(RecordKind::Ipv6).empty());
    EXPECT_TRUE(comparisonKeys(RecordKind::Acs).empty());
}

TEST(Record, GenericAccessByKey)
{
    Record r = Record::basic(basicLayoutIndex(2));
    EXPECT_TRUE(r.setInteger("Volume", 75));
    EXPECT_EQ(r.integer("Volume"), 75);
    EXPECT_TRUE(r.setInteger("CA_EMMSVRPort", 70000)); // keeps the low 16 bits
    EXPECT_EQ(r.integer("CA_EMMSVRPort"), 70000 - 65536);
    EXPECT_TRUE(r.setValue("UpCheckInterval", "-1"));
    EXPECT_EQ(r.integer("UpCheckInterval"), 4294967295LL);
    EXPECT_EQ(r.value("UpCheckInterval"), "-1");
    EXPECT_TRUE(r.setText("ServicePwd", "01234567890123456789xyz"));
    EXPECT_EQ(r.text("ServicePwd"), "0123456789012345678"); // 19 characters in a 20-byte slot
    EXPECT_EQ(r.data()[368 + 19], 0);
    EXPECT_FALSE(r.setInteger("HomePage", 1));
    EXPECT_FALSE(r.setText("NoSuchKey", "x"));
    EXPECT_EQ(r.find("CAS_SVRAddr1"), nullptr); // not in this layout
    Record vp(RecordKind::VideoPhone);
    vp.setValue("Contrast", "-3");
    EXPECT_EQ(vp.integer("Contrast"), -3);
    EXPECT_EQ(vp.value("Contrast"), "-3");
}

TEST(Record, IniIntegerParsing)
{
    const std::pair<const char*, int32_t> cases[] = {{"12", 12}, {"-7", -7}, {"+5", 5}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {" 42", 42}, {"4294967295", -1}, {"0x10", 0}, {"-", 0}, {"2147483648", INT32_MIN}};
    for (auto [text, value] : cases)
        EXPECT_EQ(parseIniInteger(text), value) << text;
}

TEST(Comparison, ListsTheKeysThatDiffer)
{
    Record sent = Record::basic(basicLayoutIndex(2));
    Record back = sent;
    sent.setInteger("NetType", 1);
    sent.setText("HomePage", "http://a");
    back.setText("HomePage", "http://a");
    back.bytes()[622 + 20] = 'x'; // behind the terminator: not part of the text
    back.setText("CA_PIN", "9");
    back.setInteger("Volume", 5); // not in the list
    QByteArray list;
    EXPECT_FALSE(appendDifferences(comparisonKeys(RecordKind::Basic), sent, back, list));
    EXPECT_FALSE(appendDifferences(comparisonKeys(RecordKind::Irdrm), sent, back, list));
    EXPECT_EQ(list, "  NetType\r\n  CA_PIN\r\n");
    list.clear();
    EXPECT_TRUE(appendDifferences(comparisonKeys(RecordKind::Basic), sent, sent, list));
    EXPECT_TRUE(list.isEmpty());
}
