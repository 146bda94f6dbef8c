#pragma once
// " IMS ": the videophone selector (VPHSupplier) and the SIP selector (TVMSSupplier), the
// videophone record and the SIP record. "Open VideoPhone" and "Open SoftDA" enable their
// groups.
#include "site/ui/ConfigPage.h"

#include "ui_ImsPage.h"

namespace bw::site::ui {

class ImsPage : public ConfigPage {
    Q_OBJECT
public:
    ImsPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::ImsPage ui;

    void setConfigEnabled(bool on) override;

signals:
    // "VP" or "IMS" chosen: read the videophone and SIP records.
    void videoPhoneReadRequested();
    // SIP entry 1..3 chosen while the videophone selector is "none": read the SIP record.
    void sipReadRequested();

protected:
    std::span<const Binding> bindings() const override;
    void showRules() override;
    void retranslate() override;

private:
    void enableGroups();
    bool m_pageEnabled = true;
};

// The videophone record's call and camera rows (the station's videophone page shows these).
std::span<const Binding> videoPhoneCallRows();

} // namespace bw::site::ui
