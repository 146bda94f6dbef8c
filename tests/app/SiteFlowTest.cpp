// The site window against the simulator: connect (with the wrong-password "Send" path), read
// and see the values, edit several pages, write and check what the STB stored, export and
// load a file, switch the language, and the busy state that refuses a second operation.
#include "SiteGuiFixture.h"
#include "config/ConfigTexts.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"
#include "site/ui/BasicPage.h"
#include "site/ui/CharacterPage.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/DrmPage.h"
#include "site/ui/ImsPage.h"
#include "site/ui/VlanPage.h"
#include "site/ui/WlanPage.h"

#include <QJsonDocument>

using namespace bw;
using namespace bw::site::ui;
namespace st = bw::site::session_text;
namespace wt = bw::site::site_text;

namespace {

// Builds the simulator's contents by field name. Any JSON syntax error makes fromJson return a
// null document, whose object() is empty, and the value checks below would then fail.
QJsonObject configuration()
{
    return QJsonDocument::fromJson(R"({
      "Basic": {"MacAddr": "00:11:22:33:44:55", "NetType": 1, "IpAddr": "10.1.2.3", "NetMask": "255.255.255.0",
                "HomePage": "http://epg.example/", "TimeZone": 28, "Language": 2, "TVStandard": 6,
                "IgmpVersion": 3, "AcceptCookie": 99, "NoFEC": 0, "FecPortPlus": 127,
                "WLAN_RFMode": 6, "WLAN_AuthMode": 3, "EncryptionMethod": 4, "UsingWLAN": 1,
                "VLanSupplier": 1, "MarketCode": "32", "OperatorsCode": 2,
                "DRMSupplier": 3, "CA_Company": "VMX", "CA_VCISVRAddr": "10.0.0.7", "CA_VCISVRPort": 12686},
      "Vlan": {"VLANID_Dhcp": 45, "VLANPBIT_Dhcp": 5, "VLANID_Multicast": 300}
    })")
        .object();
}

// Each test starts with the simulator listening and the site window open, but with no session yet.
class SiteFlow : public bwtest::SiteGuiFixture {
protected:
    void SetUp() override
    {
        // The simulator must run before openSite, because openSite points the window at the
        // simulator's port.
        startSim(configuration());
        openSite();
    }
    ConnectPage* connectPage() { return sheet().connectPage(); }
};

} // namespace

TEST_F(SiteFlow, ReadShowsTheStbsValuesOnEveryPage)
{
    connectAndRead();
    // After a read, the status stays on KeepConnect, since the session outlives the operation.
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::KeepConnect));
    EXPECT_TRUE(connectPage()->ui.typeLabel->text().contains(QLatin1String("SIM-STB")));
    EXPECT_EQ(connectPage()->ui.modeLabel->text(), QStringLiteral("Plain link"));
    // Message boxes are compared by source text; the last one must announce that the read
    // finished.
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::ReadDone));

    auto& basic = sheet().basicPage()->ui;
    EXPECT_EQ(basic.MacAddr->text(), QStringLiteral("00:11:22:33:44:55"));
    // NetType 1 in the configuration shows as the DHCP radio button.
    EXPECT_TRUE(basic.netTypeDhcp->isChecked());
    EXPECT_EQ(basic.IpAddr->text(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(basic.HomePage->text(), QStringLiteral("http://epg.example/"));
    // The time-zone list index equals the stored value, 28.
    EXPECT_EQ(basic.TimeZone->currentIndex(), 28);
    EXPECT_TRUE(basic.networkGroup->isEnabled());
    EXPECT_TRUE(basic.writeButton->isEnabled());

    auto& ch = sheet().characterPage()->ui;
    // Language 2 is shown as the "English" entry.
    EXPECT_EQ(ch.Language->currentText(), QStringLiteral("English"));
    EXPECT_EQ(ch.TVStandard->currentText(), QStringLiteral("1080I_HD_EPG"));
    EXPECT_TRUE(ch.IgmpVersion->isChecked());
    EXPECT_TRUE(ch.AcceptCookie->isChecked());
    EXPECT_TRUE(ch.NoFEC->isChecked()); // "Open FEC" ticked when NoFEC is 0
    // FecPortPlus 127 is expected to select list index 1.
    EXPECT_EQ(ch.FecPortPlus->currentIndex(), 1);
    // MarketCode "32" together with OperatorsCode 2 selects the country, province and operator
    // shown.
    EXPECT_EQ(ch.country->currentText(), QStringLiteral("China"));
    EXPECT_EQ(ch.province->currentText(), QStringLiteral("Jiangsu"));
    EXPECT_EQ(ch.operatorList->currentText(), QStringLiteral("China Unicom"));

    auto& wlan = sheet().wlanPage()->ui;
    // The WLAN values 6, 3 and 4 select these entries in their lists.
    EXPECT_EQ(wlan.workMode->currentText(), QStringLiteral("11N Only"));
    EXPECT_EQ(wlan.checkMode->currentText(), QStringLiteral("WPA2-PSK"));
    EXPECT_EQ(wlan.encryptMode->currentText(), QStringLiteral("Aes"));
    EXPECT_TRUE(wlan.UsingWLAN->isChecked());

    auto& vlan = sheet().vlanPage()->ui;
    // VLanSupplier 1 puts the selector on Open, which enables the VLAN fields.
    EXPECT_EQ(vlan.vlanSelector->currentIndex(), VlanPage::Open);
    EXPECT_EQ(vlan.VLANID_Dhcp->text(), QStringLiteral("45"));
    EXPECT_EQ(vlan.VLANPBIT_Dhcp->currentIndex(), 5);
    EXPECT_EQ(vlan.VLANID_Multicast->text(), QStringLiteral("300"));
    EXPECT_TRUE(vlan.vlanGroup->isEnabled());

    auto& drm = sheet().drmPage()->ui;
    // DRMSupplier 3 shows Verimatrix and enables only that supplier's group; the Irdeto group
    // stays disabled.
    EXPECT_EQ(drm.DRMSupplier->currentText(), QStringLiteral("Verimatrix"));
    EXPECT_EQ(drm.CA_Company->text(), QStringLiteral("VMX"));
    EXPECT_EQ(drm.CA_VCISVRPort->text(), QStringLiteral("12686"));
    EXPECT_TRUE(drm.verimatrixGroup->isEnabled());
    EXPECT_FALSE(drm.irdetoGroup->isEnabled());
}

TEST_F(SiteFlow, EditsOnSeveralPagesReachTheStb)
{
    connectAndRead();
    auto& basic = sheet().basicPage()->ui;
    basic.IpAddr->setText(QStringLiteral("10.9.9.9"));
    basic.netTypeLan->setChecked(true);
    basic.TimeZone->setCurrentIndex(78);
    auto& ch = sheet().characterPage()->ui;
    ch.Language->setCurrentIndex(0);
    ch.IgmpVersion->setChecked(false);
    ch.AcceptCookie->setChecked(false);
    ch.country->setCurrentIndex(2); // Vietnam
    // setCurrentIndex does not emit activated, so the page's country handler is called by hand; it
    // refills the operator list before the next line picks entry 2 from it.
    sheet().characterPage()->chooseCountry(2);
    ch.operatorList->setCurrentIndex(2); // VIETTEL
    auto& vlan = sheet().vlanPage()->ui;
    vlan.VLANID_Tr069->setText(QStringLiteral("77"));
    vlan.VLANPBIT_Tr069->setCurrentIndex(3);
    sheet().drmPage()->ui.CA_VCISVRAddr->setText(QStringLiteral("10.0.0.8"));

    // writeConfig only starts the operation; waitIdle lets it finish, and lastWrite then reports
    // how it ended.
    ASSERT_TRUE(controller().writeConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(controller().lastWrite(), bw::site::WriteOutcome::Written)
        << dialogs.sources().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::WriteDone));

    // Decodes the simulator's own memory, so these checks prove what the STB stored, not what the
    // window shows.
    const config::Record stb = simBasic();
    EXPECT_EQ(stb.text("IpAddr"), QByteArray("10.9.9.9"));
    // The LAN radio is expected to store 3; the cleared IGMP and cookie boxes store 2 and 30.
    EXPECT_EQ(stb.integer("NetType"), 3);
    EXPECT_EQ(stb.integer("TimeZone"), 78);
    EXPECT_EQ(stb.integer("Language"), 0);
    EXPECT_EQ(stb.integer("IgmpVersion"), 2);
    EXPECT_EQ(stb.integer("AcceptCookie"), 30);
    // Picking Vietnam changes the market code to "1101"; index 2 in the refilled operator list
    // keeps the operator code at 2.
    EXPECT_EQ(stb.text("MarketCode"), QByteArray("1101"));
    EXPECT_EQ(stb.integer("OperatorsCode"), 2);
    EXPECT_EQ(stb.integer("DRMSupplier"), 3);
    EXPECT_EQ(stb.text("CA_VCISVRAddr"), QByteArray("10.0.0.8"));
    // A write sends the whole record, so fields nobody touched must come back as the STB had them.
    EXPECT_EQ(stb.text("MacAddr"), QByteArray("00:11:22:33:44:55")); // untouched fields stay
    const config::Record vlanRecord = simRecord(config::RecordKind::Vlan);
    EXPECT_EQ(vlanRecord.integer("VLANID_Tr069"), 77);
    EXPECT_EQ(vlanRecord.integer("VLANPBIT_Tr069"), 3);
    // The VLAN record is written in full too; the DHCP ID read earlier stays 45.
    EXPECT_EQ(vlanRecord.integer("VLANID_Dhcp"), 45);
}

TEST_F(SiteFlow, WrongPasswordKeepsTheLinkAndSendSendsOnlyThePassword)
{
    // The fixture wrote 123456 as the system password; "111" is refused by the STB.
    connectPage()->ui.systemPassword->setText(QStringLiteral("111"));
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    // The refusal shows exactly one message, the wrong-password one.
    EXPECT_EQ(dialogs.sources(), QStringList {QLatin1String(st::PasswordWrong)});
    // After the refusal the link stays open: the connect button turns into "Send", the address is
    // locked, and the password field is emptied for a new try.
    EXPECT_EQ(bwtest::shown(connectPage()->ui.connectButton->text()), QStringLiteral("Send"));
    EXPECT_FALSE(connectPage()->ui.ipv4Address->isEnabled());
    EXPECT_TRUE(connectPage()->ui.systemPassword->text().isEmpty());

    connectPage()->ui.systemPassword->setText(QStringLiteral("123456"));
    // This second attempt only sends the password over the same link, so the simulator counts one
    // connection in all.
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(controller().state().sessionUp);
    EXPECT_EQ(sim->connectionsAccepted(), 1);
    EXPECT_EQ(bwtest::shown(connectPage()->ui.connectButton->text()), QStringLiteral("Connect STB"));
    EXPECT_TRUE(connectPage()->ui.disconnectButton->isEnabled());

    ASSERT_TRUE(controller().disconnectStb());
    // Disconnecting finishes at once: status and buttons are checked without waitIdle.
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::Idle));
    EXPECT_FALSE(connectPage()->ui.disconnectButton->isEnabled());
}

TEST_F(SiteFlow, ExportedFileLoadsBackIntoThePages)
{
    connectAndRead();
    sheet().basicPage()->ui.IpAddr->setText(QStringLiteral("10.4.4.4"));
    const QString file = dir.path(QStringLiteral("site.ini"));
    // The queued name is returned by the next file dialog in place of a user's choice.
    dialogs.files.enqueue(file);
    ASSERT_TRUE(controller().exportConfig());
    const QByteArray exported = dir.read(QStringLiteral("site.ini"));
    // The export takes the value edited on the page, not the one read from the STB.
    EXPECT_TRUE(exported.contains("IpAddr=10.4.4.4")) << exported.left(400).toStdString();

    // Both fields are changed after the export, so the load must bring back the file's values.
    sheet().basicPage()->ui.IpAddr->setText(QStringLiteral("1.1.1.1"));
    sheet().vlanPage()->ui.VLANID_Dhcp->setText(QStringLiteral("9"));
    dialogs.files.enqueue(file);
    // Loading runs on the worker, unlike the export, so it needs waitIdle.
    ASSERT_TRUE(controller().loadConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(sheet().basicPage()->ui.IpAddr->text(), QStringLiteral("10.4.4.4"))
        << dialogs.sources().join(QLatin1Char('|')).toStdString();
    // The VLAN page is restored from the same file, not just the basic page.
    EXPECT_EQ(sheet().vlanPage()->ui.VLANID_Dhcp->text(), QStringLiteral("45"));
    EXPECT_TRUE(dialogs.sources().contains(QLatin1String(bw::config::text::ExportDone)));
}

TEST_F(SiteFlow, CancelledFileChoicesAreReported)
{
    connectAndRead();
    // No file is queued, so the dialog returns nothing: export reports ExportFailed and load
    // reports NotChosen.
    ASSERT_TRUE(controller().exportConfig()); // no file chosen
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(bw::config::text::ExportFailed));
    ASSERT_TRUE(controller().loadConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(bw::config::text::NotChosen));
    // Even a cancelled import has already emptied the records.
    EXPECT_TRUE(app->store.activeBasic().text("MacAddr").isEmpty()); // the import cleared the records
}

TEST_F(SiteFlow, LanguageSwitchRelabelsPagesStatusAndMessages)
{
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    // Switches through the menu action, as a user does; settle lets the relabelling run.
    site->chineseAction()->trigger();
    settle();
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QCoreApplication::translate(st::kContext, st::KeepConnect));
    // Guards the check above: if no translation were loaded, both texts would be equal and the
    // first check would pass trivially.
    EXPECT_NE(connectPage()->ui.statusLabel->text(), QLatin1String(st::KeepConnect));
    EXPECT_EQ(bwtest::shown(connectPage()->ui.connectButton->text()), QString::fromUtf8("连接机顶盒"));
    EXPECT_EQ(sheet().basicPage()->ui.MacAddrLabel->text(), QString::fromUtf8("MAC 地址"));
    EXPECT_EQ(sheet().characterPage()->ui.country->itemText(1), QString::fromUtf8("中国"));
    EXPECT_EQ(sheet().characterPage()->ui.Language->itemText(2), QString::fromUtf8("英语"));
    EXPECT_EQ(sheet().wlanPage()->ui.checkMode->itemText(0), QString::fromUtf8("开放系统"));

    ASSERT_TRUE(controller().readConfig());
    ASSERT_TRUE(waitIdle());
    // Message boxes shown after the switch come translated, with the Chinese caption.
    EXPECT_EQ(dialogs.shown.last().text, QCoreApplication::translate("Site", wt::ReadDone));
    EXPECT_EQ(dialogs.shown.last().caption, QString::fromUtf8("信息提示"));

    site->englishAction()->trigger();
    settle();
    // Switching back restores the source texts.
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::KeepConnect));
    EXPECT_EQ(sheet().basicPage()->ui.MacAddrLabel->text(), QStringLiteral("MAC Addr"));
}

TEST_F(SiteFlow, OneOperationAtATimeWhileTheWindowStaysResponsive)
{
    // Delays the simulator's reply under key 64 by 400 ms, so the read is still running when the
    // refusals below are tried.
    sim->editProfile([](stbsim::SimProfile& p) { p.faults.delayMs[64] = 400; });
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(controller().readConfig());
    // While busy, the sheet is disabled and every other operation returns false without starting.
    EXPECT_TRUE(controller().busy());
    EXPECT_FALSE(sheet().isEnabled());
    EXPECT_FALSE(controller().readConfig());
    EXPECT_FALSE(controller().writeConfig());
    EXPECT_FALSE(controller().disconnectStb());
    int ticks = 0;
    // A 20 ms timer counts event-loop turns during the wait; 5 ticks need about 100 ms of the loop
    // running.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    ASSERT_TRUE(waitIdle());
    EXPECT_GE(ticks, 5); // the GUI thread kept running its event loop meanwhile
    EXPECT_TRUE(sheet().isEnabled());
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::ReadDone));
}

TEST_F(SiteFlow, TelnetAndRpcapCaptionsCarryTheNextAction)
{
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    auto& ui = connectPage()->ui;
    // Each call flips the telnet state; the button caption names the next action, not the current
    // one.
    ASSERT_TRUE(controller().telnet());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(bwtest::shown(ui.telnetButton->text()), QStringLiteral("Close Telnet"));
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::TelnetStarted));
    ASSERT_TRUE(controller().telnet());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(bwtest::shown(ui.telnetButton->text()), QStringLiteral("Start Telnet"));
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::TelnetClosed));
    // RPCAP follows the same rule.
    ASSERT_TRUE(controller().rpcap());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(bwtest::shown(ui.rpcapButton->text()), QStringLiteral("Close RPCAP"));
    EXPECT_EQ(dialogs.sources().last(), QLatin1String(wt::RpcapOpened));
}

TEST_F(SiteFlow, ClosingTheWindowEndsTheSessionAndTheNextOpeningStartsEmpty)
{
    connectAndRead();
    ASSERT_TRUE(sheet().basicPage()->ui.writeButton->isEnabled());
    // Answers with 1 any question the window asks while it closes.
    dialogs.answer = 1;
    site->close();
    EXPECT_FALSE(site->isVisible());
    // Closing the window also closes the link to the STB.
    EXPECT_FALSE(app->link.isOpen());
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::Idle));
    EXPECT_TRUE(connectPage()->ui.connectButton->isEnabled());

    // On reopening, the pages are empty and write stays disabled until a new read.
    site->show();
    EXPECT_FALSE(sheet().basicPage()->ui.writeButton->isEnabled());
    EXPECT_FALSE(sheet().basicPage()->ui.networkGroup->isEnabled());
    EXPECT_TRUE(sheet().basicPage()->ui.MacAddr->text().isEmpty()); // the records were cleared
    // The address comes back from InitIP in selfinfo.ini.
    EXPECT_EQ(connectPage()->ui.ipv4Address->text(), QStringLiteral("127.0.0.1"));
}

TEST_F(SiteFlow, VlanSelectorReadsTheVlanRecordAgain)
{
    connectAndRead();
    VlanPage* page = sheet().vlanPage();
    // Choosing Close empties and disables the VLAN fields.
    page->choose(VlanPage::Close);
    EXPECT_TRUE(page->ui.VLANID_Dhcp->text().isEmpty());
    EXPECT_FALSE(page->ui.vlanGroup->isEnabled());
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the user's
    // path.
    page->ui.vlanSelector->setCurrentIndex(VlanPage::Open);
    emit page->ui.vlanSelector->activated(VlanPage::Open); // as the user's choice
    // Choosing Open starts a read of the VLAN record at once, so the controller is busy already.
    ASSERT_TRUE(controller().busy());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(page->ui.VLANID_Dhcp->text(), QStringLiteral("45"));
    EXPECT_EQ(page->ui.VLANPBIT_Dhcp->currentIndex(), 5);
    EXPECT_TRUE(page->ui.vlanGroup->isEnabled());
}
