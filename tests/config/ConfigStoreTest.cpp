/*
 * Tests the configuration store. The active basic record depends on drmSupplier, and each supplier
 * keeps its own record. SupplierFlags are derived from the supplier fields. unicomRule decides
 * from an operator code and a market string. The import helpers clear records, copy live records
 * into the read-back set and build up the import error text.
 */
#include "config/ConfigStore.h"

#include <gtest/gtest.h>

using namespace bw::config;

// Each drmSupplier value selects its own basic record. Values set under supplier 5 are still there
// after a detour through supplier 2. The different sizes reported for suppliers 2 and 9 show that
// the layouts differ.
TEST(ConfigStore, EachLayoutKeepsItsValuesAcrossADrmChange)
{
    ConfigStore store;
    store.drmSupplier = 5;
    store.activeBasic().setText("CA_WV_EMMG_SVRAddr", "wv");
    store.activeBasic().setInteger("Volume", 10);
    store.drmSupplier = 2;
    EXPECT_EQ(store.activeBasic().size(), 4080u);
    // This write goes only to supplier 2's record, so supplier 5's Volume is still 10 after
    // switching back.
    store.activeBasic().setInteger("Volume", 20);
    store.drmSupplier = 5;
    EXPECT_EQ(store.activeBasic().integer("Volume"), 10);
    EXPECT_EQ(store.activeBasic().text("CA_WV_EMMG_SVRAddr"), "wv");
    store.drmSupplier = 9;
    EXPECT_EQ(store.activeBasic().size(), 3992u);
}

TEST(ConfigStore, SupplierFlagsFromTheSupplierFields)
{
    SupplierFlags f;
    f.applySupplierField("VPHSupplier", 2);
    EXPECT_EQ(f.g_iStbType, 1);
    f.applySupplierField("VPHSupplier", 3);
    EXPECT_EQ(f.g_iStbType, 0);
    f.applySupplierField("TVMSSupplier", 3);
    EXPECT_EQ(f.SipOn, 1);
    EXPECT_EQ(f.TvmsKind, 3);
    f.applySupplierField("TVMSSupplier", 5); // leaves both as they were
    EXPECT_EQ(f.SipOn, 1);
    EXPECT_EQ(f.TvmsKind, 3);
    f.applySupplierField("TVMSSupplier", 0);
    EXPECT_EQ(f.SipOn, 0);
    EXPECT_EQ(f.TvmsKind, 0);
    // Each row holds a VLanSupplier value, the expected VlanOn and the expected VlanIniOn. Value 1
    // sets both, 2 sets only VlanOn, and 3 and 0 clear both.
    const int vlan[][3] = {{1, 1, 1}, {2, 0, 1}, {3, 0, 0}, {0, 0, 0}};
    for (auto [v, on, iniOn] : vlan) {
        f.applySupplierField("VLanSupplier", v);
        EXPECT_EQ(f.VlanOn, on) << v;
        EXPECT_EQ(f.VlanIniOn, iniOn) << v;
    }
    f.applySupplierField("AcsSupplier", 1);
    EXPECT_EQ(f.AcsOn, 1);
    f.applySupplierField("AcsSupplier", 2);
    EXPECT_EQ(f.AcsOn, 0);
    f.applySupplierField("IPVersion", 2);
    EXPECT_EQ(f.Ipv6On, 1);
    f.applySupplierField("IPVersion", 3);
    EXPECT_EQ(f.Ipv6On, 0);
}

TEST(ConfigStore, UnicomRule)
{
    // With operator 2, only the market strings "1", "10", "100" and "1000" pass. Near misses such
    // as "11", "1001", "10000", "1000a" and the empty string fail. With operator 1, every string
    // fails.
    const std::pair<const char*, bool> market[] = {{"1", true}, {"10", true}, {"100", true}, {"1000", true}, {"11", false},
        {"2", false}, {"1001", false}, {"0", false}, {"", false}, {"10000", false}, {"1000a", false}};
    for (auto [m, on] : market) {
        EXPECT_EQ(unicomRule(2, m), on) << m;
        EXPECT_FALSE(unicomRule(1, m)) << m;
    }
}

TEST(ConfigStore, ImportClearingAndReferenceCopy)
{
    ConfigStore store;
    store.live.vlan.setInteger("VLANID_Dhcp", 5);
    store.live.basicFor(3).setText("pVksAddrAndPort", "vks");
    store.copyLiveToReadBack();
    EXPECT_EQ(store.readBack.vlan.integer("VLANID_Dhcp"), 5);
    EXPECT_EQ(store.readBack.basicFor(3).text("pVksAddrAndPort"), "vks");
    store.siteOther.setInteger("GSN", 1);
    store.productionOther.setInteger("GSN", 1);
    // clearForImport empties the live and read-back records and productionOther. siteOther keeps
    // its GSN of 1.
    store.clearForImport();
    EXPECT_EQ(store.live.vlan.integer("VLANID_Dhcp"), 0);
    EXPECT_EQ(store.readBack.basicFor(3).text("pVksAddrAndPort"), "");
    EXPECT_EQ(store.productionOther.integer("GSN"), 0);
    EXPECT_EQ(store.siteOther.integer("GSN"), 1);

    store.resetImportErrors();
    store.addImportError("Brightness");
    store.addImportError("Contrast");
    EXPECT_EQ(store.ImportOk, 0);
    // Each name is added as two spaces, the name and CRLF, in the order added, and the first error
    // sets ImportOk to 0.
    EXPECT_EQ(store.ImportErrorText, "  Brightness\r\n  Contrast\r\n");
}
