#include "config/RecordWire.h"
#include "config/Record.h"
#include "link/CommandCatalogue.h"
#include "link/LinkContext.h"

#include <gtest/gtest.h>

#include <vector>

using namespace bw::config;

namespace {

std::vector<uint8_t> bytesAt(const Record& r, size_t offset, size_t n)
{
    return {r.data() + offset, r.data() + offset + n};
}

} // namespace

TEST(RecordWire, BasicBlockIsBigEndianAndRoundTrips)
{
    Record r = Record::basic(0);
    r.setInteger("WLAN_Frag", 256);
    r.setInteger("Volume", 75);
    r.setInteger("TVStandard", 7);
    r.setText("HomePage", "http://x");
    const Record original = r;
    RecordToWire(r.bytes(), 0);
    EXPECT_EQ(bytesAt(r, 1752, 4), (std::vector<uint8_t> {0, 0, 1, 0}));
    EXPECT_EQ(bytesAt(r, 616, 2), (std::vector<uint8_t> {0x00, 0x4B}));
    EXPECT_EQ(r.data()[0], 7);
    EXPECT_EQ(r.text("HomePage"), "http://x");
    RecordFromWire(r.bytes(), 0);
    EXPECT_EQ(r, original);
}

TEST(RecordWire, TailFieldsConvertByDrmSupplier)
{
    const struct {
        int drm;
        const char* key;
        size_t offset;
        size_t width;
    } cases[]
        = {{2, "CA_SProxySVRPort", 3998, 2}, {3, "CA_VCISVRPort", 4010, 2}, {6, "CA_AutoReg", 3994, 2}, {7, "SVR_Num", 4376, 4}};
    for (auto c : cases) {
        Record r = Record::basic(basicLayoutIndex(c.drm));
        r.setInteger(c.key, 0x0102);
        // The reserved word of the Smdrm tail travels untouched.
        r.data()[3992] = 0xAB;
        RecordToWire(r.bytes(), c.drm);
        std::vector<uint8_t> want(c.width, 0);
        want[c.width - 2] = 1;
        want[c.width - 1] = 2;
        EXPECT_EQ(bytesAt(r, c.offset, c.width), want) << c.key;
        if (c.drm == 6) {
            EXPECT_EQ(r.data()[3992], 0xAB);
        }
        RecordFromWire(r.bytes(), c.drm);
        EXPECT_EQ(r.integer(c.key), 0x0102) << c.key;
    }
    // Without the tail's DRMSupplier value the tail stays as it is.
    Record r = Record::basic(basicLayoutIndex(7));
    r.setInteger("SVR_Num", 5);
    RecordToWire(r.bytes(), 0);
    EXPECT_EQ(r.integer("SVR_Num"), 5);
}

TEST(RecordWire, SupplementaryFieldsAndClamps)
{
    Record vlan(RecordKind::Vlan);
    vlan.setInteger("VLANID_Dhcp", 5000);
    vlan.setInteger("VLANID_Other", 4095);
    vlan.setInteger("VLANPBIT_Other", 9);
    Record sent = vlan;
    supplementaryToWire(RecordKind::Vlan, sent.bytes());
    EXPECT_EQ(bytesAt(sent, 0, 4), (std::vector<uint8_t> {0x0F, 0xFF, 0, 0}));
    EXPECT_EQ(sent.data()[14], 9);
    EXPECT_EQ(vlan.integer("VLANID_Dhcp"), 5000);

    Record vp(RecordKind::VideoPhone);
    const int32_t picture[] = {-1, 16, -3, 15};
    const char* keys[] = {"Brightness", "Whiteness", "Contrast", "Saturation"};
    for (int i = 0; i < 4; ++i)
        vp.setInteger(keys[i], picture[i]);
    vp.setInteger("VideoBitRate", 9000); // the import rule, not a send clamp
    Record vpSent = vp;
    supplementaryToWire(RecordKind::VideoPhone, vpSent.bytes());
    EXPECT_EQ(bytesAt(vpSent, 0, 16), (std::vector<uint8_t> {0, 0, 0, 1, 0, 0, 0, 10, 0, 0, 0, 5, 0, 0, 0, 15}));
    EXPECT_EQ(bytesAt(vpSent, 76, 4), (std::vector<uint8_t> {0, 0, 0x23, 0x28}));
    supplementaryFromWire(RecordKind::VideoPhone, vpSent.bytes());
    EXPECT_EQ(vpSent.integer("Contrast"), 5);

    const struct {
        RecordKind kind;
        const char* key;
        size_t offset;
    } swaps[] = {{RecordKind::Ipv6, "PrefixLength", 146}, {RecordKind::Acs, "LogUploadInterval", 12},
        {RecordKind::Sip, "ResourceSvrPort", 422}};
    for (auto s : swaps) {
        Record r(s.kind);
        r.setInteger(s.key, 0x0A0B);
        supplementaryToWire(s.kind, r.bytes());
        const size_t w = r.find(s.key)->width;
        EXPECT_EQ(r.data()[s.offset + w - 1], 0x0B) << s.key;
        supplementaryFromWire(s.kind, r.bytes());
        EXPECT_EQ(r.integer(s.key), 0x0A0B) << s.key;
    }
}

TEST(RecordWire, LinkSendsTheRegisteredConversions)
{
    bw::link::LinkContext ctx;
    registerRecordConversions(ctx);
    Record r = Record::basic(basicLayoutIndex(7));
    r.setInteger("Volume", 75);
    r.setInteger("SVR_Num", 3);
    ctx.conversions.apply(bw::link::cmd::WriteBasicConfig, r.bytes());
    EXPECT_EQ(bytesAt(r, 616, 2), (std::vector<uint8_t> {0x00, 0x4B}));
    EXPECT_EQ(bytesAt(r, 4376, 4), (std::vector<uint8_t> {0, 0, 0, 3}));

    Record vlan(RecordKind::Vlan);
    vlan.setInteger("VLANID_Drm", 4096);
    vlan.setInteger("VLANID_Tr069", 7);
    ctx.conversions.apply(bw::link::cmd::WriteVlan, vlan.bytes());
    EXPECT_EQ(bytesAt(vlan, 10, 4), (std::vector<uint8_t> {0, 7, 0, 0}));
}

TEST(RecordWire, BasicReplyChoosesTheLayoutByLength)
{
    const struct {
        uint32_t length;
        int drm;
        uint32_t size;
    } cases[] = {{4160, 3, 4160}, {4032, 3, 4160}, {4136, 5, 4136}, {4080, 2, 4080}, {4272, 6, 4272}, {4380, 7, 4380},
        {3992, 0, 3992}, {4000, 0, 3992}};
    for (auto c : cases) {
        RecordSet set;
        set.basicFor(c.drm).bytes()[c.size - 1] = 0x55; // old bytes do not survive a read
        std::vector<uint8_t> body(c.length, 0x41);
        body[616] = 0x00; // Volume 75, wire order
        body[617] = 0x4B;
        EXPECT_EQ(takeBasicReply(set, c.length, body), c.drm) << c.length;
        const Record& r = set.basicFor(c.drm);
        EXPECT_EQ(r.size(), c.size);
        EXPECT_EQ(r.integer("Volume"), 75);
        if (c.length == 4032) {
            EXPECT_EQ(r.text("pVksAddrAndPort"), "");
            EXPECT_EQ(r.text("CA_VCISVRAddr"), QByteArray(20, 'A')); // an unterminated slot reads whole, never beyond
        } else {
            EXPECT_EQ(r.data()[c.size - 1], 0x41) << c.length;
        }
    }
}
