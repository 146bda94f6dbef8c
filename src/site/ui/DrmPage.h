#pragma once
// " DRM Config ": the DRM provider (DRMSupplier, which selects the basic record's layout) and
// one group per provider, each bound to the tail of its own layout. Only the chosen
// provider's group is enabled.
#include "site/ui/ConfigPage.h"

#include "ui_DrmPage.h"

namespace bw::site::ui {

class DrmPage : public ConfigPage {
    Q_OBJECT
public:
    DrmPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::DrmPage ui;

    // The provider chosen on the page (DRMSupplier); 0 when none is chosen.
    int chosenSupplier() const;
    void setConfigEnabled(bool on) override;

protected:
    std::span<const Binding> bindings() const override;
    void showRules() override;
    void collectRules() override;
    void retranslate() override;

private:
    void enableProviderGroup();
    bool m_pageEnabled = true;
};

// The rows of the Irdeto, Verimatrix, Widevine and Securemedia groups (the station's DRM page
// has these groups and no ICAS group).
std::span<const Binding> drmProviderRowsWithoutIcas();

} // namespace bw::site::ui
