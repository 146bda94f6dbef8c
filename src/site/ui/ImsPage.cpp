/*
 * Binds the IMS tab: two selector combos in the basic record, plus the videophone and SIP records.
 * The two "open" check boxes are not table rows. showRules sets them from the store's flags, and
 * their toggles drive enableGroups together with the page-wide flag from setConfigEnabled. User
 * choices in the selectors raise read requests for the controller.
 */
#include "site/ui/ImsPage.h"

#include "app/AppContext.h"

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

const Binding kRows[] = {
    {"VPHSupplier", K::Basic, "VPHSupplier", Conv::Index},
    {"TVMSSupplier", K::Basic, "TVMSSupplier", Conv::Index},
    {"VPUserName", K::VideoPhone, "VPUserName", Conv::Text},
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
    {"VPUserNo", K::Sip, "VPUserNo", Conv::Text},
    {"VPPassWord", K::Sip, "VPPassWord", Conv::Text},
    {"ProxySvrAddr", K::Sip, "ProxySvrAddr", Conv::Text},
    {"ProxySvrPort", K::Sip, "ProxySvrPort", Conv::Number},
    {"RegSvrAddr", K::Sip, "RegSvrAddr", Conv::Text},
    {"RegSvrPort", K::Sip, "RegSvrPort", Conv::Number},
    {"GroupSvrAddr", K::Sip, "GroupSvrAddr", Conv::Text},
    {"GroupSvrPort", K::Sip, "GroupSvrPort", Conv::Number},
};

// Rows 3 to 14: AudioOut to Saturation.
constexpr size_t kCallRowsFrom = 3;
// videoPhoneCallRows depends on this slice, so inserting or moving a row inside kRows shifts what
// it returns.
constexpr size_t kCallRows = 12;

} // namespace

std::span<const Binding> videoPhoneCallRows()
{
    return std::span<const Binding>(kRows).subspan(kCallRowsFrom, kCallRows);
}

ImsPage::ImsPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    connect(ui.openVideoPhone, &QCheckBox::toggled, this, &ImsPage::enableGroups);
    connect(ui.openSoftDa, &QCheckBox::toggled, this, &ImsPage::enableGroups);
    // activated is emitted only for user choices, so showing a stored value does not start a read.
    connect(ui.VPHSupplier, &QComboBox::activated, this, [this](int index) {
        if (index == 1 || index == 2)
            emit videoPhoneReadRequested();
    });
    connect(ui.TVMSSupplier, &QComboBox::activated, this, [this](int index) {
        // currentIndex() is -1 or 0 when the videophone selector has nothing or entry 0; in that
        // case the SIP record is read on its own.
        if (index >= 1 && ui.VPHSupplier->currentIndex() <= 0)
            emit sipReadRequested();
    });
    // Sets the groups for the initial check states, as toggled fires only on changes.
    enableGroups();
}

std::span<const Binding> ImsPage::bindings() const
{
    return kRows;
}

void ImsPage::enableGroups()
{
    ui.selectorGroup->setEnabled(m_pageEnabled);
    ui.videoPhoneGroup->setEnabled(m_pageEnabled && ui.openVideoPhone->isChecked());
    // An unchecked box disables its group even on an enabled page.
    ui.sipGroup->setEnabled(m_pageEnabled && ui.openSoftDa->isChecked());
}

void ImsPage::setConfigEnabled(bool on)
{
    m_pageEnabled = on;
    enableGroups();
}

void ImsPage::showRules()
{
    const auto& flags = store().flags;
    // Each setChecked that changes the state emits toggled, which re-runs enableGroups.
    ui.openVideoPhone->setChecked(flags.g_iStbType == 1);
    // Example: g_iStbType 1 opens both groups, while SipOn 1 alone opens only the SIP group.
    ui.openSoftDa->setChecked(flags.g_iStbType == 1 || flags.SipOn == 1);
}

void ImsPage::retranslate()
{
    ui.retranslateUi(this);
}

} // namespace bw::site::ui
