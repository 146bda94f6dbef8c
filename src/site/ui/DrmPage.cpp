/*
 * Binds the DRM tab's provider groups to their own records and keeps only the chosen provider's
 * group enabled. The supplier combo is not a table row: showRules selects it from the store's
 * drmSupplier, and its index change drives enableProviderGroup. That function also honours the
 * page-wide flag set by setConfigEnabled. collectRules copies the store's supplier into the active
 * basic record. Every row of the table goes through show and collect, whether its group is enabled
 * or not.
 */
#include "site/ui/DrmPage.h"

#include "app/AppContext.h"

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

// The provider entries are the DRMSupplier values 0..7; 2, 3, 5, 6, 7 have a tail.
const Binding kRows[] = {
    {"CA_EMMSVRAddr", K::Irdrm, "CA_EMMSVRAddr", Conv::Text},
    {"CA_EMMSVRPort", K::Irdrm, "CA_EMMSVRPort", Conv::Number},
    {"CA_DProxySVRAddr", K::Irdrm, "CA_DProxySVRAddr", Conv::Text},
    {"CA_DProxySVRPort", K::Irdrm, "CA_DProxySVRPort", Conv::Number},
    {"CA_SProxySVRAddr", K::Irdrm, "CA_SProxySVRAddr", Conv::Text},
    {"CA_SProxySVRPort", K::Irdrm, "CA_SProxySVRPort", Conv::Number},
    {"CA_PIN", K::Irdrm, "CA_PIN", Conv::Text},
    {"CA_Company", K::Vmdrm, "CA_Company", Conv::Text},
    {"CA_VCISVRAddr", K::Vmdrm, "CA_VCISVRAddr", Conv::Text},
    {"CA_VCISVRPort", K::Vmdrm, "CA_VCISVRPort", Conv::Number},
    {"pVksAddrAndPort", K::Vmdrm, "pVksAddrAndPort", Conv::Text},
    {"CA_WV_AUTH_SVRAddr", K::Wvdrm, "CA_WV_AUTH_SVRAddr", Conv::Text},
    {"CA_WV_AUTO_AUTH_SVRAddr", K::Wvdrm, "CA_WV_AUTO_AUTH_SVRAddr", Conv::Text},
    {"CA_WV_EMMG_SVRAddr", K::Wvdrm, "CA_WV_EMMG_SVRAddr", Conv::Text},
    {"CA_AutoReg", K::Smdrm, "CA_AutoReg", Conv::Check},
    {"CA_SVRAddr", K::Smdrm, "CA_SVRAddr", Conv::Text},
    {"CA_SMParams", K::Smdrm, "CA_SMParams", Conv::Text},
    {"SVR_Num", K::Icasdrm, "SVR_Num", Conv::Index},
    {"CAS_SVRAddr1", K::Icasdrm, "CAS_SVRAddr1", Conv::Text},
    {"CAS_SVRAddr2", K::Icasdrm, "CAS_SVRAddr2", Conv::Text},
    {"CAS_SVRAddr3", K::Icasdrm, "CAS_SVRAddr3", Conv::Text},
    {"CAS_SVRAddr4", K::Icasdrm, "CAS_SVRAddr4", Conv::Text},
    {"CAS_SVRAddr5", K::Icasdrm, "CAS_SVRAddr5", Conv::Text},
    {"CAS_SVRAddr6", K::Icasdrm, "CAS_SVRAddr6", Conv::Text},
    {"CAS_SVRAddr7", K::Icasdrm, "CAS_SVRAddr7", Conv::Text},
    {"CAS_SVRAddr8", K::Icasdrm, "CAS_SVRAddr8", Conv::Text},
};

// With 26 rows, drmProviderRowsWithoutIcas keeps the first 17. The ICAS rows must stay last in
// kRows and this count must match them.
constexpr size_t kIcasRows = 9; // SVR_Num and the eight server addresses close the table

} // namespace

std::span<const Binding> drmProviderRowsWithoutIcas()
{
    return std::span<const Binding>(kRows).first(std::size(kRows) - kIcasRows);
}

DrmPage::DrmPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    connect(ui.DRMSupplier, &QComboBox::currentIndexChanged, this, &DrmPage::enableProviderGroup);
    // Sets the groups once for the form's initial index, since the signal fires only on later
    // changes.
    enableProviderGroup();
}

std::span<const Binding> DrmPage::bindings() const
{
    return kRows;
}

int DrmPage::chosenSupplier() const
{
    // No selection gives index -1, which becomes 0 here, so no provider group is enabled.
    return qMax(0, ui.DRMSupplier->currentIndex());
}

void DrmPage::enableProviderGroup()
{
    const int supplier = chosenSupplier();
    // Entries 0, 1 and 4 match no group below, so choosing one of them leaves every provider group
    // disabled.
    ui.providerGroup->setEnabled(m_pageEnabled);
    ui.irdetoGroup->setEnabled(m_pageEnabled && supplier == 2);
    ui.verimatrixGroup->setEnabled(m_pageEnabled && supplier == 3);
    ui.widevineGroup->setEnabled(m_pageEnabled && supplier == 5);
    ui.securemediaGroup->setEnabled(m_pageEnabled && supplier == 6);
    ui.icasGroup->setEnabled(m_pageEnabled && supplier == 7);
}

void DrmPage::setConfigEnabled(bool on)
{
    // The flag is kept so that a later supplier change does not re-enable groups on a disabled
    // page.
    m_pageEnabled = on;
    enableProviderGroup();
}

void DrmPage::showRules()
{
    const int64_t supplier = store().drmSupplier;
    // An out-of-range stored supplier clears the selection (-1). The resulting index change
    // re-runs enableProviderGroup, which treats -1 as 0.
    ui.DRMSupplier->setCurrentIndex(supplier >= 0 && supplier < ui.DRMSupplier->count() ? int(supplier) : -1);
}

// The sheet applies the chosen provider before any page is collected (see SiteSheet);
// here only the record field follows.
void DrmPage::collectRules()
{
    // Writes the store's drmSupplier, not the combo's current index.
    store().activeBasic().setInteger("DRMSupplier", store().drmSupplier);
}

void DrmPage::retranslate()
{
    ui.retranslateUi(this);
}

} // namespace bw::site::ui
