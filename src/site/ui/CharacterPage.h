#pragma once
// " Character Config ": the STB's character settings, the market cascade
// (country -> province -> operator) and the DCP / ACP switches.
#include "site/ui/ConfigPage.h"

#include "ui_CharacterPage.h"

namespace bw::site::ui {

class CharacterPage : public ConfigPage {
    Q_OBJECT
public:
    CharacterPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::CharacterPage ui;

    // The cascade: a country refills the provinces (China only) and the operators.
    void chooseCountry(int country);

protected:
    std::span<const Binding> bindings() const override;
    void showRules() override;
    void collectRules() override;
    void retranslate() override;

private:
    void fillRunTimeLists();
    void syncDcpCheck();
    void syncAcpCheck();
};

} // namespace bw::site::ui
