#pragma once
// " Additional Features ": the configuration station. The operator connects to the box in
// front of the station (or lets auto connect do it), scans the SN and MAC, and the box is
// checked, keyed, written, read back and recorded; the status picture shows the outcome.
// The page holds the form, the keyboard and field rules; StationController runs the work.
#include "production/StbType.h"
#include "ui_ConfigurationPage.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace bw::app {
struct AppContext;
}

namespace bw::production::ui {

class StationController;

class ConfigurationPage : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationPage(app::AppContext& app, QWidget* parent = nullptr);
    ~ConfigurationPage() override;
    Ui::ConfigurationPage ui;
    // Set on the telnet button while it offers to close the box's telnet service.
    static constexpr const char* kCloseCaption = "closeCaption";

    StationController& controller() { return *m_controller; }
    SnMode snMode() const { return SnMode(ui.snMode->currentIndex()); }

    // After the line file's import: the preset type, SN mode, double MAC and the hidden
    // auto-increase flags; in SN mode Order the SN record is opened.
    void applyLineImport();
    // A new visit of the window: no line file yet.
    void forgetLine();
    // The protected check boxes ask this first (default: the login dialog).
    void setLoginCheck(std::function<bool()> login) { m_login = std::move(login); }

    // "Line Config": after the login, the WLAN, DRM and videophone pages over the line's
    // configuration. True when the operator took the edits.
    bool openLineConfig();
    // Looks after the session went up or down.
    void showConnected();
    void showDisconnected();
    // After a box: ready for the next one.
    void showBoxDone();
    // Whether the connected box is one of the format-and-shutdown types.
    void setFormatShutdownType(bool on) { m_formatShutdownType = on; }
    // The maintenance and configure buttons by the rules of the connected type.
    void enableActions(bool connected);
    // Gives the buttons their Alt keys again after a caption changed (language, box state).
    void markMnemonics();

signals:
    void linkChanged(bool up);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool filterKey(QLineEdit* field, QKeyEvent* key);
    void enterPressed(QLineEdit* field);
    void snEdited(const QString& text);
    void macEdited(const QString& text);
    void snFocusLost();
    void protectedToggle(QCheckBox* box, bool wanted);
    void showDoubleMac(bool on);

    app::AppContext& m_app;
    std::unique_ptr<StationController> m_controller;
    std::function<bool()> m_login;
    bool m_formatShutdownType = false;
    bool m_checkingSn = false;
};

} // namespace bw::production::ui
