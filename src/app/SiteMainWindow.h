#pragma once
// The site tool's main window: the menu (about, language), the sheet of seven pages and
// the exit button. Each opening clears the configuration and reads the settings file again.
#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace bw::site::ui {
class SiteSheet;
}

namespace bw::app {

struct AppContext;

class SiteMainWindow : public QDialog {
    Q_OBJECT
public:
    explicit SiteMainWindow(AppContext& app, QWidget* parent = nullptr);

    site::ui::SiteSheet* sheet() const { return m_sheet; }
    QAction* chineseAction() const { return m_chinese; }
    QAction* englishAction() const { return m_english; }
    QAction* aboutAction() const { return m_about; }
    QPushButton* exitButton() const { return m_exit; }
    // The status line at the bottom: what the last operation is doing or did.
    QLabel* statusLine() const { return m_statusLine; }

    // Title-bar close and Escape: asks first; yes closes the link and the window.
    void reject() override;
    // The exit button: asks first; yes closes the link and ends the program.
    void exitTool();
    void showAbout();

signals:
    void exitProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relabel();
    // While an exchange runs: the sheet accepts no input, a busy bar moves, closing waits.
    void setBusy(bool busy);

    AppContext& m_app;
    site::ui::SiteSheet* m_sheet;
    QMenu* m_aboutMenu;
    QMenu* m_languageMenu;
    QAction* m_about;
    QAction* m_chinese;
    QAction* m_english;
    QPushButton* m_exit;
    QProgressBar* m_busy;
    QLabel* m_statusLine;
};

} // namespace bw::app
