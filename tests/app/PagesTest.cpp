// The site pages without an STB: show and collect rules of the binding tables, the dependent
// WLAN lists, the VLAN selector, the DRM provider, refused numbers, and the Chinese texts of
// every page form.
#include "GuiFixture.h"
#include "common/Translations.h"
#include "site/ui/BasicPage.h"
#include "site/ui/CharacterPage.h"
#include "site/ui/DrmPage.h"
#include "site/ui/SiteSheet.h"
#include "site/ui/SiteUiTexts.h"
#include "site/ui/VlanPage.h"
#include "site/ui/WlanPage.h"

#include <QDir>
#include <QSignalSpy>
#include <QXmlStreamReader>

using namespace bw;
using namespace bw::site::ui;

namespace {

// Turns the expected entry names into a list comparable with the combo texts.
QStringList texts(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* t : list)
        out << QLatin1String(t);
    return out;
}

class Pages : public bwtest::GuiFixture {
protected:
    // As after a read: every page shows the records and is enabled.
    Pages()
    {
        // Shows the records and enables every page, so the controls react as they would after a
        // read from the STB.
        sheet.showAll();
        sheet.setConfigEnabled(true);
    }
    config::Record& basic() { return app->store.activeBasic(); }
    SiteSheet sheet {*app};
};

} // namespace

TEST_F(Pages, WorkModeDecidesCheckModesAndCheckModeDecidesEncryptions)
{
    auto& ui = sheet.wlanPage()->ui;
    // Each case gives a work mode index and a check mode index, the check mode and encryption
    // lists they should produce, and whether the 0–31 key hint shows.
    const struct {
        int work;
        int check;
        std::vector<const char*> checks;
        std::vector<const char*> encryptions;
        bool hint0to31;
    } cases[] = {
        {0, 0, {"Open System", "Shared Key", "WPA-PSK/WPA2-PSK"}, {"Disable", "Wep"}, true},
        {0, 2, {"Open System", "Shared Key", "WPA-PSK/WPA2-PSK"}, {"Auto", "Tkip", "Aes"}, false},
        {3, 1, {"Open System", "Shared Key", "WPA-PSK", "WPA2-PSK"}, {"Wep"}, true},
        {4, 3, {"Open System", "Shared Key", "WPA-PSK", "WPA2-PSK"}, {"Tkip", "Aes"}, false},
        {-1, -1, {"Open System", "Shared Key", "WPA-PSK/WPA2-PSK"}, {}, false},
    };
    for (const auto& c : cases) {
        ui.workMode->setCurrentIndex(c.work);
        sheet.wlanPage()->workModeChanged();
        QStringList checks;
        for (int i = 0; i < ui.checkMode->count(); ++i)
            checks << ui.checkMode->itemText(i);
        EXPECT_EQ(checks, texts(c.checks)) << c.work;
        // Every refill leaves nothing chosen, whatever was chosen before.
        EXPECT_EQ(ui.checkMode->currentIndex(), -1);
        ui.checkMode->setCurrentIndex(c.check);
        sheet.wlanPage()->checkModeChanged();
        QStringList encryptions;
        for (int i = 0; i < ui.encryptMode->count(); ++i)
            encryptions << ui.encryptMode->itemText(i);
        EXPECT_EQ(encryptions, texts(c.encryptions)) << c.work << " " << c.check;
        // isVisibleTo is used because the page itself is never shown in this test.
        EXPECT_EQ(ui.keyHint0to31->isVisibleTo(sheet.wlanPage()), c.hint0to31);
    }
}

TEST_F(Pages, WlanShowAndCollect)
{
    auto& ui = sheet.wlanPage()->ui;
    // WLAN_RFMode 6 is work mode index 4 (N), WLAN_AuthMode 3 is WPA2-PSK, and EncryptionMethod 4
    // is Aes, which the N list for WPA2-PSK carries.
    basic().setInteger("WLAN_RFMode", 6);
    basic().setInteger("WLAN_AuthMode", 3);
    basic().setInteger("EncryptionMethod", 4);
    sheet.showAll();
    EXPECT_EQ(ui.encryptMode->currentText(), QStringLiteral("Aes"));
    // "11N Only" -> "B/G Mixed" while "WPA2-PSK" is chosen: three check modes, none chosen, and
    // the collect stores 0 for all three fields.
    ui.workMode->setCurrentIndex(0);
    sheet.wlanPage()->workModeChanged();
    EXPECT_EQ(ui.checkMode->count(), 3);
    EXPECT_EQ(ui.checkMode->currentIndex(), -1);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().integer("WLAN_RFMode"), 0);
    EXPECT_EQ(basic().integer("WLAN_AuthMode"), 0);
    EXPECT_EQ(basic().integer("EncryptionMethod"), 0);

    // EncryptionMethod 4 under "Open System": no encryption entry chosen.
    basic().setInteger("WLAN_RFMode", 1);
    basic().setInteger("WLAN_AuthMode", 0);
    basic().setInteger("EncryptionMethod", 4);
    sheet.showAll();
    EXPECT_EQ(ui.checkMode->currentText(), QStringLiteral("Open System"));
    EXPECT_EQ(ui.encryptMode->currentIndex(), -1);
}

TEST_F(Pages, BasicPageShowRules)
{
    auto& ui = sheet.basicPage()->ui;
    // Each case stores a net type, a time zone and a home page, then gives the radio button, zone
    // index and home page the page should show and the net type it should collect.
    const struct {
        int netType;
        int zone;
        const char* home;
        QRadioButton* button;
        int zoneShown;
        const char* homeShown;
        int netTypeStored;
    } cases[] = {
        {2, 78, "http://a/", ui.netTypePppoe, 78, "http://a/", 0},
        {3, 79, "portal", ui.netTypeLan, 0, "http://a/", 3},
        {4, 5, "https://b/", ui.netTypeIpoe, 5, "https://b/", 4},
        {9, 300, "", ui.netTypePppoe, 0, "https://b/", 0},
    };
    for (const auto& c : cases) {
        basic().setInteger("NetType", c.netType);
        basic().setInteger("TimeZone", c.zone);
        basic().setText("HomePage", c.home);
        sheet.showAll();
        EXPECT_TRUE(c.button->isChecked()) << c.netType;
        EXPECT_EQ(ui.TimeZone->currentIndex(), c.zoneShown) << c.zone;
        EXPECT_EQ(ui.HomePage->text(), QLatin1String(c.homeShown)) << c.home;
        ASSERT_TRUE(sheet.collectAll());
        EXPECT_EQ(basic().integer("NetType"), c.netTypeStored);
    }
    // 79 zones, indexes 0 to 78, with UTC first.
    EXPECT_EQ(ui.TimeZone->count(), 79);
    EXPECT_EQ(ui.TimeZone->itemText(0), QStringLiteral("(GMT+00:00) UTC"));
}

TEST_F(Pages, CharacterValuesThatAreNotPlainIndexes)
{
    auto& ui = sheet.characterPage()->ui;
    // Each check box stands for two stored values, so checking is not simply 1: AcceptCookie
    // stores 99 when checked and 30 when not, and ConTimeout the reverse.
    const struct {
        const char* key;
        QCheckBox* box;
        int offValue;
        int onValue;
    } checks[] = {
        {"IgmpVersion", ui.IgmpVersion, 2, 3},
        {"AcceptCookie", ui.AcceptCookie, 30, 99},
        {"ConTimeout", ui.ConTimeout, 99, 30},
        {"DisableFlickerFilter", ui.DisableFlickerFilter, 1, 0},
        {"NoFEC", ui.NoFEC, 1, 0},
        {"DisableDHCPCheckMac", ui.DisableDHCPCheckMac, 1, 0},
        {"LocalplaySupplier", ui.LocalplaySupplier, 0, 1},
    };
    for (const auto& c : checks) {
        for (bool on : {true, false}) {
            // Stores the value for one state, shows it, flips the box, collects, and expects the
            // value for the other state.
            basic().setInteger(c.key, on ? c.onValue : c.offValue);
            sheet.showAll();
            EXPECT_EQ(c.box->isChecked(), on) << c.key;
            c.box->setChecked(!on);
            ASSERT_TRUE(sheet.collectAll());
            EXPECT_EQ(basic().integer(c.key), on ? c.offValue : c.onValue) << c.key;
        }
    }
    // Each case picks a list index and gives the value the collect should store; index -1 (nothing
    // chosen) stores a fixed default rather than -1.
    const struct {
        QComboBox* box;
        const char* key;
        int index;
        int stored;
    } lists[] = {
        {ui.TVStandard, "TVStandard", 2, 3}, // "480P" has a value of its own
        {ui.TVStandard, "TVStandard", -1, 1},
        {ui.EPGSizeType, "EPGSizeType", 3, 6},
        {ui.EPGSizeType, "EPGSizeType", -1, 0},
        {ui.FecPortPlus, "FecPortPlus", 1, 127},
        {ui.RtrTime, "RtrTime", 4, 5},
    };
    for (const auto& l : lists) {
        l.box->setCurrentIndex(l.index);
        ASSERT_TRUE(sheet.collectAll());
        EXPECT_EQ(basic().integer(l.key), l.stored) << l.key << " " << l.index;
    }
    // DHCP authentication: the two listed texts; "No Check" keeps a text of the STB's own.
    basic().setText("Dhcp125Mode", "opt125");
    sheet.showAll();
    // An unlisted text shows as index 0 and is collected unchanged.
    EXPECT_EQ(ui.Dhcp125Mode->currentIndex(), 0);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().text("Dhcp125Mode"), QByteArray("opt125"));
    // Index 2 stores "sha-1"; after that choice, index 0 stores an empty text, because the STB's
    // own text is no longer what the record holds.
    ui.Dhcp125Mode->setCurrentIndex(2);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().text("Dhcp125Mode"), QByteArray("sha-1"));
    ui.Dhcp125Mode->setCurrentIndex(0);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().text("Dhcp125Mode"), QByteArray(""));
}

TEST_F(Pages, MarketCascade)
{
    auto& ui = sheet.characterPage()->ui;
    // Country 1 enables the province list and lists four operators.
    sheet.characterPage()->chooseCountry(1);
    EXPECT_TRUE(ui.province->isEnabled());
    EXPECT_EQ(ui.operatorList->count(), 4);
    ui.province->setCurrentIndex(1); // Beijing
    ui.operatorList->setCurrentIndex(3);
    ASSERT_TRUE(sheet.collectAll());
    // Province 1 is collected as market code "11" and the operator by its index.
    EXPECT_EQ(basic().text("MarketCode"), QByteArray("11"));
    EXPECT_EQ(basic().integer("OperatorsCode"), 3);
    // Country 5 disables the province list, and its market code "1401" comes from the country
    // alone.
    sheet.characterPage()->chooseCountry(5); // Singapore
    EXPECT_FALSE(ui.province->isEnabled());
    EXPECT_EQ(ui.operatorList->itemText(2), QStringLiteral("SingTel"));
    ui.operatorList->setCurrentIndex(2);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().text("MarketCode"), QByteArray("1401"));
    EXPECT_EQ(basic().integer("OperatorsCode"), 2);
    // Showing the collected codes again picks the same country and operator.
    sheet.showAll();
    EXPECT_EQ(ui.country->currentText(), QStringLiteral("Singapore"));
    EXPECT_EQ(ui.operatorList->currentText(), QStringLiteral("SingTel"));
}

TEST_F(Pages, VlanSelector)
{
    auto& ui = sheet.vlanPage()->ui;
    auto& flags = app->store.flags;
    app->store.live.vlan.setInteger("VLANID_Dhcp", 45);
    app->store.live.vlan.setInteger("VLANPBIT_Dhcp", 6);
    // With VlanOn 1 the selector shows Open and the IDs come from the live Vlan record.
    flags.VlanOn = 1;
    sheet.setConfigEnabled(true);
    sheet.showAll();
    EXPECT_EQ(ui.vlanSelector->currentIndex(), VlanPage::Open);
    EXPECT_EQ(ui.VLANID_Dhcp->text(), QStringLiteral("45"));
    EXPECT_TRUE(ui.vlanGroup->isEnabled());

    // Close writes VlanMode 2 and VlanOn 0, clears and disables the ID group, and resets the
    // priorities to index 0.
    sheet.vlanPage()->choose(VlanPage::Close);
    EXPECT_EQ(flags.VlanMode, 2);
    EXPECT_EQ(flags.VlanOn, 0);
    EXPECT_FALSE(ui.vlanGroup->isEnabled());
    EXPECT_TRUE(ui.VLANID_Dhcp->text().isEmpty());
    EXPECT_EQ(ui.VLANPBIT_Dhcp->currentIndex(), 0);
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(basic().integer("VLanSupplier"), 2);
    // With VLAN closed the Vlan rows are not collected, so the record keeps 45 although the field
    // was cleared.
    EXPECT_EQ(app->store.live.vlan.integer("VLANID_Dhcp"), 45); // only "Open" stores the IDs

    // The spy must exist before choose(Open) to catch the request for the VLAN record.
    QSignalSpy reads(sheet.vlanPage(), &VlanPage::vlanReadRequested);
    sheet.vlanPage()->choose(VlanPage::Open);
    EXPECT_EQ(reads.count(), 1);
    EXPECT_EQ(flags.VlanOn, 1);
    EXPECT_TRUE(ui.vlanGroup->isEnabled());
    // While Open, the Vlan rows are collected, so the typed 12 replaces 45.
    ui.VLANID_Dhcp->setText(QStringLiteral("12"));
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(app->store.live.vlan.integer("VLANID_Dhcp"), 12);
    EXPECT_EQ(basic().integer("VLanSupplier"), 1);

    // Default writes VlanMode 0 and VlanOn 0, and showRules() then shows Default rather than
    // Close.
    sheet.vlanPage()->choose(VlanPage::Default);
    EXPECT_EQ(flags.VlanMode, 0);
    sheet.showAll();
    EXPECT_EQ(ui.vlanSelector->currentIndex(), VlanPage::Default);
}

TEST_F(Pages, NumberFieldThatDoesNotParseStopsTheCollect)
{
    // VLAN must be open, or the Appup ID row is not collected at all.
    app->store.flags.VlanOn = 1;
    sheet.showAll();
    sheet.vlanPage()->ui.VLANID_Appup->setText(QStringLiteral("12a"));
    // A number that does not parse stops the collect and shows exactly one message naming the
    // field.
    EXPECT_FALSE(sheet.collectAll());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Appup VLAN ID: please enter an integer."));
}

TEST_F(Pages, DrmProviderSwitchesTheLayoutAndKeepsTheCommonBlock)
{
    auto& ui = sheet.drmPage()->ui;
    basic().setText("IpAddr", "10.0.0.5");
    sheet.showAll();
    EXPECT_EQ(ui.DRMSupplier->currentIndex(), 0);
    // Choosing the third provider enables the Irdeto block and disables the ICAS block.
    ui.DRMSupplier->setCurrentIndex(2); // Irdeto
    EXPECT_TRUE(ui.irdetoGroup->isEnabled());
    EXPECT_FALSE(ui.icasGroup->isEnabled());
    ui.CA_EMMSVRAddr->setText(QStringLiteral("10.0.0.9"));
    ASSERT_TRUE(sheet.collectAll());
    EXPECT_EQ(app->store.drmSupplier, 2);
    const config::Record& live = app->store.activeBasic();
    // The active record takes the layout length of the chosen provider and keeps the common fields
    // such as IpAddr.
    EXPECT_EQ(live.size(), config::basicLayoutLength(1));
    EXPECT_EQ(live.integer("DRMSupplier"), 2);
    EXPECT_EQ(live.text("IpAddr"), QByteArray("10.0.0.5"));
    EXPECT_EQ(live.text("CA_EMMSVRAddr"), QByteArray("10.0.0.9"));
    // The common IP address is the same in every live basic record, whichever provider record is
    // active.
    for (const config::Record& other : app->store.live.basic)
        EXPECT_EQ(other.text("IpAddr"), QByteArray("10.0.0.5"));
}

TEST_F(Pages, EveryFormTextHasItsChinese)
{
    const QDir forms(QStringLiteral(BW_SITE_UI_DIR));
    const QStringList files = forms.entryList({QStringLiteral("*.ui")});
    // Exactly seven forms; a new form makes this count fail until it is added here.
    ASSERT_EQ(files.size(), 7);
    for (const QString& name : files)
        EXPECT_EQ(bwtest::untranslatedFormTexts(forms.filePath(name)), QStringList()) << name.toStdString();
    EXPECT_EQ(bwtest::untranslated(kSiteContext, kCountries), QStringList());
    EXPECT_EQ(bwtest::untranslated(kSiteContext, kProvinces), QStringList());
    EXPECT_EQ(bwtest::untranslated(kSiteContext, kOperatorNames), QStringList());
    const char* others[] = {kSleepDisabled, kSleepHours, kOpenSystem, kSharedKey, kDisable, kAuto, kUnknownOperator,
        msg::enterInteger, kPlainLink, kEncipheredLink};
    EXPECT_EQ(bwtest::untranslated(kSiteContext, others), QStringList());
    LanguageSwitch zh;
    zh.set(Language::Chinese);
    // Each language name, looked up with its disambiguation, must have a Chinese text that differs
    // from its source.
    for (const char* l : kLanguages)
        EXPECT_NE(siteText(l, kLanguageDisambiguation), QLatin1String(l));
}
