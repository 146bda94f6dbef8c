/*
 * Three line pages built on ConfigPage, each handing it a binding table of fields to records. The
 * WLAN page adds its access-point list and the DRM page locks the provider and opens only that
 * provider's group. The videophone page uses the shared table alone.
 */
#include "production/ui/CousinPages.h"

#include "app/AppContext.h"
#include "site/ui/DrmPage.h"
#include "site/ui/ImsPage.h"

namespace bw::production::ui {

namespace {

using site::ui::Binding;
using site::ui::Conv;
using K = config::RecordKind;

// The list position picks the stored value: position 3 stores 4.
constexpr int kEncryptions[] = {0, 1, 2, 4, 6}; // "Disable", "Wep", "Tkip", "Aes", "Auto"

const Binding kWlanRows[] = {
    {"UsingWLAN", K::Basic, "UsingWLAN", Conv::Check},
    {"EncryptionMethod", K::Basic, "EncryptionMethod", Conv::ValueList, kEncryptions},
    {"EncryptionKey", K::Basic, "EncryptionKey", Conv::Text},
    {"ACSAddress", K::Basic, "ACSAddress", Conv::Text},
    {"ACSUserName", K::Basic, "ACSUserName", Conv::Text},
    {"ACSPassword", K::Basic, "ACSPassword", Conv::Text},
    {"Version", K::Basic, "Version", Conv::Text},
};

} // namespace

ProductionWlanPage::ProductionWlanPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    // Editable so any network name can be typed, not just the stored one.
    ui.AccessPoint->setEditable(true);
}

std::span<const Binding> ProductionWlanPage::bindings() const
{
    return kWlanRows;
}

void ProductionWlanPage::showRules()
{
    const QString ap = QString::fromLatin1(store().activeBasic().text("AccessPoint"));
    ui.AccessPoint->clear();
    // An empty stored name adds no item and leaves the edit text blank.
    if (!ap.isEmpty())
        ui.AccessPoint->addItem(ap);
    ui.AccessPoint->setEditText(ap);
}

void ProductionWlanPage::collectRules()
{
    // Trimmed, in Latin-1 and cut to 31 bytes: a 40-character name keeps its first 31.
    store().activeBasic().setText("AccessPoint", ui.AccessPoint->currentText().trimmed().toLatin1().left(31));
}

ProductionDrmPage::ProductionDrmPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    // The provider comes from the line file and is not chosen here.
    ui.DRMSupplier->setEnabled(false);
    enableProviderGroup();
}

std::span<const Binding> ProductionDrmPage::bindings() const
{
    return site::ui::drmProviderRowsWithoutIcas();
}

void ProductionDrmPage::showRules()
{
    const int supplier = store().drmSupplier;
    // An out-of-range supplier shows no selection, and then no group is open.
    ui.DRMSupplier->setCurrentIndex(supplier >= 0 && supplier < ui.DRMSupplier->count() ? supplier : -1);
    enableProviderGroup();
}

void ProductionDrmPage::setConfigEnabled(bool on)
{
    m_enabled = on;
    enableProviderGroup();
}

void ProductionDrmPage::enableProviderGroup()
{
    const int supplier = ui.DRMSupplier->currentIndex();
    // Only the group matching the supplier's index opens, and only while the page is enabled.
    ui.irdetoGroup->setEnabled(m_enabled && supplier == 2);
    ui.verimatrixGroup->setEnabled(m_enabled && supplier == 3);
    ui.widevineGroup->setEnabled(m_enabled && supplier == 5);
    ui.securemediaGroup->setEnabled(m_enabled && supplier == 6);
}

ProductionImsPage::ProductionImsPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
}

std::span<const Binding> ProductionImsPage::bindings() const
{
    return site::ui::videoPhoneCallRows();
}

} // namespace bw::production::ui
