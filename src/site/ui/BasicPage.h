#pragma once
// " Basic Config ": network, IPv6, servers, product and operation settings, and the four
// buttons "Read Config", "Write Config", "Load Config", "Export Config".
#include "site/ui/ConfigPage.h"

#include "ui_BasicPage.h"

namespace bw::site::ui {

class BasicPage : public ConfigPage {
    Q_OBJECT
public:
    BasicPage(app::AppContext& app, QWidget* parent = nullptr);
    void setConfigEnabled(bool on) override;
    Ui::BasicPage ui;
    QPushButton* compareButton; // "Compare with STB": usable whenever "Write Config" is

signals:
    void readRequested();
    void writeRequested();
    void loadRequested();
    void exportRequested();
    void compareRequested();
    void ipVersionChosen(int index);

protected:
    std::span<const Binding> bindings() const override;
    void showRules() override;
    void collectRules() override;
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markMnemonics();
    void fillTimeZones();
};

} // namespace bw::site::ui
