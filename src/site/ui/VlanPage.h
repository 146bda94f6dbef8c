#pragma once
// " VLAN Config ": the VLAN selector ("Default", "Open", "Close" = VLanSupplier 0, 1, 2) and
// the seven VLAN IDs with their priorities.
#include "site/ui/ConfigPage.h"

#include "ui_VlanPage.h"

namespace bw::site::ui {

class VlanPage : public ConfigPage {
    Q_OBJECT
public:
    enum Selector { Default = 0, Open = 1, Close = 2 };

    VlanPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::VlanPage ui;

    // The user's choice in the selector: sets VlanMode/VlanOn, enables or clears the controls;
    // "Open" asks for the VLAN record (vlanReadRequested).
    void choose(int selector);
    void setConfigEnabled(bool on) override;

signals:
    void vlanReadRequested();

protected:
    std::span<const Binding> bindings() const override;
    std::span<const Binding> allBindings() const override;
    void showRules() override;
    void collectRules() override;
    void retranslate() override;

private:
    void clearValues();
    void setVlanControlsEnabled(bool on);
    bool m_pageEnabled = true;
};

} // namespace bw::site::ui
