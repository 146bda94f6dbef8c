#pragma once
// " WLAN And NetManage Congfig ": WLAN access, STUN and the network-management server.
// "Work Mode" decides the "Check Mode" entries, and "Check Mode" the "Encrypt Mode" entries.
#include "site/ui/ConfigPage.h"

#include "ui_WlanPage.h"

namespace bw::site::ui {

class WlanPage : public ConfigPage {
    Q_OBJECT
public:
    WlanPage(app::AppContext& app, QWidget* parent = nullptr);
    Ui::WlanPage ui;

    // Refill "Check Mode" for the chosen work mode (nothing chosen afterwards), and so on down.
    void workModeChanged();
    // Refill "Encrypt Mode" for the chosen check mode and show the key hint that applies.
    void checkModeChanged();

protected:
    std::span<const Binding> bindings() const override;
    void showRules() override;
    void collectRules() override;
    void retranslate() override;

private:
    struct Entry {
        const char* name; // translated ("Site") unless it reads the same in both languages
        int value;
        bool translated;
    };
    std::vector<Entry> checkModes() const;
    std::vector<Entry> encryptions() const;
    static void fill(QComboBox* box, const std::vector<Entry>& entries);
};

} // namespace bw::site::ui
