/*
 * Runs the WLAN page's three dependent lists and binds its plain fields through kRows. The work
 * mode index maps through kWorkModes to the stored WLAN_RFMode, and indexes from kNModesFrom on
 * pick the N variants of the lists. workModeChanged() refills "Check Mode" and then calls
 * checkModeChanged(), which refills "Encrypt Mode" from the check mode and shows the matching key
 * hint, so a change at the top always rebuilds everything below it. Each encryption entry carries
 * its stored value as item data. showRules() and collectRules() handle the three mode fields by
 * hand, setting each level before refilling the next one.
 */
#include "site/ui/WlanPage.h"

#include "app/AppContext.h"
#include "site/ui/SiteUiTexts.h"

#include <QSignalBlocker>

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

// Position in the "Work Mode" list to the stored WLAN_RFMode: index 3 stores 5, and a stored 4
// matches no entry, so it shows as nothing chosen.
constexpr int kWorkModes[] = {1, 2, 3, 5, 6}; // "B/G Mixed", "11G Only", "11B Only", "B/G/N Mixed", "11N Only"
// Work mode indexes 3 and 4 ("B/G/N Mixed", "11N Only").
constexpr int kNModesFrom = 3; // the N modes list WPA-PSK and WPA2-PSK apart

// Every row lives in the Basic record except the IPv6 ACS address, which is read from and written
// to the Ipv6 record.
const Binding kRows[] = {
    {"UsingWLAN", K::Basic, "UsingWLAN", Conv::Check},
    {"AccessPoint", K::Basic, "AccessPoint", Conv::Text},
    {"WLAN_EncryKeyId", K::Basic, "WLAN_EncryKeyId", Conv::Index},
    {"EncryptionKey", K::Basic, "EncryptionKey", Conv::Text},
    {"WLAN_Channel", K::Basic, "WLAN_Channel", Conv::Number},
    {"STUNServAddr", K::Basic, "STUNServAddr", Conv::Text},
    {"STUNServPort", K::Basic, "STUNServPort", Conv::Number},
    {"ACSAddress", K::Basic, "ACSAddress", Conv::Text},
    {"Ipv6ACSAddress", K::Ipv6, "Ipv6ACSAddress", Conv::Text},
    {"ACSUserName", K::Basic, "ACSUserName", Conv::Text},
    {"ACSPassword", K::Basic, "ACSPassword", Conv::Text},
    {"Version", K::Basic, "Version", Conv::Text},
};

} // namespace

WlanPage::WlanPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    // With no work mode chosen, workModeChanged() fills the non-N check modes, leaves none chosen,
    // and so leaves "Encrypt Mode" empty.
    ui.workMode->setCurrentIndex(-1);
    workModeChanged();
    connect(ui.workMode, &QComboBox::activated, this, &WlanPage::workModeChanged);
    connect(ui.checkMode, &QComboBox::activated, this, &WlanPage::checkModeChanged);
}

std::span<const Binding> WlanPage::bindings() const
{
    return kRows;
}

std::vector<WlanPage::Entry> WlanPage::checkModes() const
{
    // Entry values equal their positions, which collectRules() relies on when it stores the check
    // mode index as WLAN_AuthMode.
    if (ui.workMode->currentIndex() >= kNModesFrom)
        return {{kOpenSystem, 0, true}, {kSharedKey, 1, true}, {"WPA-PSK", 2, false}, {"WPA2-PSK", 3, false}};
    return {{kOpenSystem, 0, true}, {kSharedKey, 1, true}, {"WPA-PSK/WPA2-PSK", 2, false}};
}

std::vector<WlanPage::Entry> WlanPage::encryptions() const
{
    // The values are what EncryptionMethod stores (Aes is 4, Auto is 6); showRules() finds them
    // with findData, so they need not match positions.
    const Entry disable {kDisable, 0, true}, wep {"Wep", 1, false}, tkip {"Tkip", 2, false}, aes {"Aes", 4, false},
        automatic {kAuto, 6, true};
    const bool nMode = ui.workMode->currentIndex() >= kNModesFrom;
    switch (ui.checkMode->currentIndex()) {
    case 0: return {disable, wep};
    case 1: return {wep};
    // Only the non-N combined "WPA-PSK/WPA2-PSK" entry offers Auto, in front of Tkip and Aes.
    case 2: return nMode ? std::vector<Entry> {tkip, aes} : std::vector<Entry> {automatic, tkip, aes};
    case 3: return {tkip, aes};
    // No check mode chosen (-1) gives an empty list.
    default: return {};
    }
}

void WlanPage::fill(QComboBox* box, const std::vector<Entry>& entries)
{
    // Blocks the box's signals while it is cleared and refilled, so listeners see none of the
    // intermediate index changes.
    const QSignalBlocker block(box);
    box->clear();
    for (const Entry& e : entries)
        box->addItem(e.translated ? siteText(e.name) : QString::fromLatin1(e.name), e.value);
    // The fill always leaves nothing chosen; callers that want a selection set it afterwards.
    box->setCurrentIndex(-1);
}

void WlanPage::workModeChanged()
{
    fill(ui.checkMode, checkModes());
    // The check mode is now unset, so the encryption list is refilled for -1, which leaves it
    // empty.
    checkModeChanged();
}

void WlanPage::checkModeChanged()
{
    fill(ui.encryptMode, encryptions());
    const int check = ui.checkMode->currentIndex();
    const bool wpa = check >= 2;
    // Open System and Shared Key show the 0–31 hint, the WPA modes the 8–31 hint, and an unset
    // check mode (-1) shows neither.
    ui.keyHint0to31->setVisible(check == 0 || check == 1);
    ui.keyHint8to31->setVisible(wpa);
}

void WlanPage::showRules()
{
    const config::Record& basic = store().activeBasic();
    int work = -1;
    // The loop has no break, so the last match wins; a WLAN_RFMode not in kWorkModes leaves -1.
    for (int i = 0; i < int(std::size(kWorkModes)); ++i) {
        if (kWorkModes[i] == basic.integer("WLAN_RFMode"))
            work = i;
    }
    ui.workMode->setCurrentIndex(work);
    workModeChanged();
    const int64_t auth = basic.integer("WLAN_AuthMode");
    // The bound depends on the list just filled: WLAN_AuthMode 3 is WPA2-PSK under an N mode but
    // has no entry under a non-N mode (three entries), so it shows as -1.
    ui.checkMode->setCurrentIndex(auth >= 0 && auth < ui.checkMode->count() ? int(auth) : -1);
    // Must follow the check mode selection so the encryption list matches it; findData below then
    // returns -1 when the stored value is absent.
    checkModeChanged();
    // The stored method is shown only when the current list carries it.
    ui.encryptMode->setCurrentIndex(ui.encryptMode->findData(int(basic.integer("EncryptionMethod"))));
}

void WlanPage::collectRules()
{
    config::Record& basic = store().activeBasic();
    const int work = ui.workMode->currentIndex();
    const int check = ui.checkMode->currentIndex();
    const int encrypt = ui.encryptMode->currentIndex();
    // A partial choice stores 0 in all three fields; for example a work mode with no check mode
    // chosen writes 0, 0, 0.
    const bool complete = work >= 0 && check >= 0 && encrypt >= 0;
    basic.setInteger("WLAN_RFMode", complete ? kWorkModes[work] : 0);
    basic.setInteger("WLAN_AuthMode", complete ? check : 0);
    // Stores the entry's value, not its position: Aes at position 1 of the N list stores 4.
    basic.setInteger("EncryptionMethod", complete ? ui.encryptMode->currentData().toInt() : 0);
}

void WlanPage::retranslate()
{
    // The indexes are read before the refills, because fill() resets each list to nothing chosen;
    // the same work and check mode rebuild the lists in the same order, so restoring by index
    // picks the same entries.
    const int check = ui.checkMode->currentIndex();
    const int encrypt = ui.encryptMode->currentIndex();
    ui.retranslateUi(this);
    fill(ui.checkMode, checkModes());
    ui.checkMode->setCurrentIndex(check);
    fill(ui.encryptMode, encryptions());
    ui.encryptMode->setCurrentIndex(encrypt);
}

} // namespace bw::site::ui
