/*
 * Shows the VLAN selector and the seven VLAN ID and priority rows. The selector's choice is kept
 * in the store's flags: VlanMode holds the three-way choice and VlanOn is 1 only for Open. VlanOn
 * decides whether bindings() hands the rows to ConfigPage, so the IDs are shown and collected only
 * while VLAN is open. choose() reacts to the user and writes the flags, showRules() turns the
 * flags back into the selector, and collectRules() stores the selector index as VLanSupplier. The
 * ID group is enabled only when the page itself is enabled and the selector reads Open;
 * m_pageEnabled remembers the first half.
 */
#include "site/ui/VlanPage.h"

#include "app/AppContext.h"

#include <QComboBox>
#include <QLineEdit>

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

// Seven pairs, one per traffic kind, all in the Vlan record: each ID converts as a number and each
// priority as its list index.
const Binding kRows[] = {
    {"VLANID_Other", K::Vlan, "VLANID_Other", Conv::Number},
    {"VLANPBIT_Other", K::Vlan, "VLANPBIT_Other", Conv::Index},
    {"VLANID_Dhcp", K::Vlan, "VLANID_Dhcp", Conv::Number},
    {"VLANPBIT_Dhcp", K::Vlan, "VLANPBIT_Dhcp", Conv::Index},
    {"VLANID_Unicast", K::Vlan, "VLANID_Unicast", Conv::Number},
    {"VLANPBIT_Unicast", K::Vlan, "VLANPBIT_Unicast", Conv::Index},
    {"VLANID_Multicast", K::Vlan, "VLANID_Multicast", Conv::Number},
    {"VLANPBIT_Multicast", K::Vlan, "VLANPBIT_Multicast", Conv::Index},
    {"VLANID_Appup", K::Vlan, "VLANID_Appup", Conv::Number},
    {"VLANPBIT_Appup", K::Vlan, "VLANPBIT_Appup", Conv::Index},
    {"VLANID_Tr069", K::Vlan, "VLANID_Tr069", Conv::Number},
    {"VLANPBIT_Tr069", K::Vlan, "VLANPBIT_Tr069", Conv::Index},
    {"VLANID_Drm", K::Vlan, "VLANID_Drm", Conv::Number},
    {"VLANPBIT_Drm", K::Vlan, "VLANPBIT_Drm", Conv::Index},
};

} // namespace

VlanPage::VlanPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    // The page starts blank and with the ID group disabled, until showRules() or choose() sets the
    // state from the flags.
    clearValues();
    setVlanControlsEnabled(false);
    // activated is emitted only for a choice made by the user, so the setCurrentIndex calls in
    // showRules() and choose() do not call choose() again.
    connect(ui.vlanSelector, &QComboBox::activated, this, &VlanPage::choose);
}

// The IDs and priorities belong to the page only while VLAN is open.
std::span<const Binding> VlanPage::bindings() const
{
    // With VlanOn 0 the empty span leaves the Vlan record untouched on collect; the tests check
    // that an ID of 45 survives a collect under Close.
    return m_app.store.flags.VlanOn == 1 ? std::span<const Binding>(kRows) : std::span<const Binding>();
}

std::span<const Binding> VlanPage::allBindings() const
{
    return kRows;
}

void VlanPage::clearValues()
{
    // findChildren searches recursively, so every ID field and priority list inside the group is
    // reset, including nested ones.
    for (QLineEdit* id : ui.vlanGroup->findChildren<QLineEdit*>())
        id->clear();
    for (QComboBox* priority : ui.vlanGroup->findChildren<QComboBox*>())
        priority->setCurrentIndex(0);
}

void VlanPage::setVlanControlsEnabled(bool on)
{
    // Both conditions must hold: after setConfigEnabled(false), a later choose(Open) still leaves
    // the group disabled.
    ui.vlanGroup->setEnabled(on && m_pageEnabled);
}

void VlanPage::setConfigEnabled(bool on)
{
    m_pageEnabled = on;
    ui.selectorGroup->setEnabled(on);
    // The selector's current index, not the flags, decides here; index -1 or Default keeps the
    // group disabled.
    setVlanControlsEnabled(on && ui.vlanSelector->currentIndex() == Open);
}

void VlanPage::choose(int selector)
{
    auto& flags = store().flags;
    // Moves the selector too, so a direct call such as choose(Close) leaves the combo in step with
    // the flags.
    ui.vlanSelector->setCurrentIndex(selector);
    flags.VlanMode = selector;
    flags.VlanOn = selector == Open ? 1 : 0;
    setVlanControlsEnabled(selector == Open);
    // Open returns before clearValues(), so the fields keep their contents while the VLAN record
    // is requested.
    if (selector == Open) {
        emit vlanReadRequested();
        return;
    }
    // Default and Close blank the fields; since VlanOn is now 0, bindings() is empty and these
    // blanks are never collected.
    clearValues();
}

void VlanPage::showRules()
{
    const auto& flags = store().flags;
    if (flags.VlanOn == 1) {
        ui.vlanSelector->setCurrentIndex(Open);
    } else {
        clearValues();
        // With VlanOn 0 any VlanMode other than Close, for example 0 or 5, shows as Default.
        ui.vlanSelector->setCurrentIndex(flags.VlanMode == Close ? Close : Default);
    }
    setVlanControlsEnabled(flags.VlanOn == 1);
}

void VlanPage::collectRules()
{
    // qMax turns an unselected selector (-1) into 0; Close stores 2 and Open stores 1.
    store().activeBasic().setInteger("VLanSupplier", qMax(0, ui.vlanSelector->currentIndex()));
}

void VlanPage::retranslate()
{
    ui.retranslateUi(this);
}

} // namespace bw::site::ui
