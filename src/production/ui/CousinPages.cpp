#include "production/ui/CousinPages.h"

#include "app/AppContext.h"

namespace bw::production::ui {

namespace {

using site::ui::Binding;
using site::ui::Conv;
using K = config::RecordKind;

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

const Binding kDrmRows[] = {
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
};

const Binding kImsRows[] = {
    {"AudioOut", K::VideoPhone, "AudioOut", Conv::Index},
    {"CallRate", K::VideoPhone, "CallRate", Conv::Number},
    {"CallPort", K::VideoPhone, "CallPort", Conv::Number},
    {"Hint", K::VideoPhone, "Hint", Conv::Index},
    {"SendVideo", K::VideoPhone, "SendVideo", Conv::Check},
    {"LinkTest", K::VideoPhone, "LinkTest", Conv::Check},
    {"CallIp", K::VideoPhone, "CallIp", Conv::Check},
    {"VideoBitRate", K::VideoPhone, "VideoBitRate", Conv::Number},
    {"Brightness", K::VideoPhone, "Brightness", Conv::Number},
    {"Whiteness", K::VideoPhone, "Whiteness", Conv::Number},
    {"Contrast", K::VideoPhone, "Contrast", Conv::Number},
    {"Saturation", K::VideoPhone, "Saturation", Conv::Number},
};

} // namespace

ProductionWlanPage::ProductionWlanPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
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
    if (!ap.isEmpty())
        ui.AccessPoint->addItem(ap);
    ui.AccessPoint->setEditText(ap);
}

void ProductionWlanPage::collectRules()
{
    store().activeBasic().setText("AccessPoint", ui.AccessPoint->currentText().trimmed().toLatin1().left(31));
}

ProductionDrmPage::ProductionDrmPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    ui.DRMSupplier->setEnabled(false);
    enableProviderGroup();
}

std::span<const Binding> ProductionDrmPage::bindings() const
{
    return kDrmRows;
}

void ProductionDrmPage::showRules()
{
    const int supplier = store().drmSupplier;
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
    return kImsRows;
}

} // namespace bw::production::ui
