#pragma once
// The production tool's main window: the line's parameter file ("Config File: ", "Browse"),
// the login, the boot and whole-flash upgrades, "Set HDCP", and the sheet with the station tabs. LoggedIn lives
// with one visit of this window.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bw::production::ui {
class ConfigurationPage;
}

namespace bw::app {

struct AppContext;
class ProductionSheet;
class UpgradeController;

class ProductionMainWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProductionMainWindow(AppContext& app, QWidget* parent = nullptr);

    bool loggedIn() const { return m_loggedIn; }
    ProductionSheet* sheet() const { return m_sheet; }
    production::ui::ConfigurationPage* configurationPage() const { return m_configurationPage; }
    QLineEdit* configFileField() const { return m_configFile; }
    UpgradeController* upgrades() const { return m_upgrades; }

    // Opens the password dialog; true (and LoggedIn) when the password was right.
    bool login();
    // "Browse": after a login, the user picks the line's parameter file, which is imported
    // as the line's configuration and reference.
    void browse();
    // "Set HDCP": after a login, the HDCP dialog (key table, key import, the HDCP step switch).
    void setHdcp();
    // Title-bar close, Escape and "Close": asks first; yes stores "CfgFile" and closes.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relabel();

    AppContext& m_app;
    bool m_loggedIn = false;
    QLabel* m_configLabel;
    QLineEdit* m_configFile;
    QPushButton* m_browse;
    QPushButton* m_close;
    QPushButton* m_upgrade;      // boot upgrade
    QPushButton* m_upgradeFlash; // whole-flash upgrade
    QPushButton* m_cancelUpgrade;
    QLabel* m_upgradeStatus;
    UpgradeController* m_upgrades;
    QPushButton* m_setHdcp;
    QPushButton* m_login;
    ProductionSheet* m_sheet;
    production::ui::ConfigurationPage* m_configurationPage;
};

} // namespace bw::app
