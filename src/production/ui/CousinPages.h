#pragma once
// The station's three line pages over the line's configuration: WLAN and Tr069, DRM, and
// videophone. They follow the site pages' pattern (a form and a binding table); their labels
// are Chinese in both languages, as the line's operators know them.
#include "site/ui/ConfigPage.h"
#include "ui_ProductionDrmPage.h"
#include "ui_ProductionImsPage.h"
#include "ui_ProductionWlanPage.h"

namespace bw::production::ui {

class ProductionWlanPage : public site::ui::ConfigPage {
    Q_OBJECT
public:
    ProductionWlanPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::ProductionWlanPage ui;

protected:
    std::span<const site::ui::Binding> bindings() const override;
    // The network list offers the line's access point and takes any typed name.
    void showRules() override;
    void collectRules() override;
    void retranslate() override { }
};

class ProductionDrmPage : public site::ui::ConfigPage {
    Q_OBJECT
public:
    ProductionDrmPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::ProductionDrmPage ui;
    void setConfigEnabled(bool on) override;

protected:
    std::span<const site::ui::Binding> bindings() const override;
    // The provider is the line file's: shown, and only its group is open for editing.
    void showRules() override;
    void retranslate() override { }

private:
    void enableProviderGroup();
    bool m_enabled = true;
};

class ProductionImsPage : public site::ui::ConfigPage {
    Q_OBJECT
public:
    ProductionImsPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::ProductionImsPage ui;

protected:
    std::span<const site::ui::Binding> bindings() const override;
    void retranslate() override { }
};

} // namespace bw::production::ui
