#pragma once
// The production window's boot upgrade ("Upgrade") and whole-flash upgrade ("升级版本"): each
// runs on a worker with both buttons disabled, the status picture (shown from the first upgrade
// on) and a status line for working/passed/failed, and a cancel button that stops the script.
#include "app/OperationRunner.h"
#include "common/Clock.h"
#include "production/BootUpgrade.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace bw::production::ui {
class StatusPicture;
}

namespace bw::app {

struct AppContext;

class UpgradeController : public QObject {
    Q_OBJECT
public:
    UpgradeController(AppContext& app, QWidget* window, QPushButton* boot, QPushButton* flash, QPushButton* cancel,
        QLabel* status, production::ui::StatusPicture* picture);
    ~UpgradeController() override;

    // Starts an upgrade unless one runs; false when it did not start.
    bool start(production::UpgradeKind kind);
    bool running() const { return m_runner.busy(); }
    void waitForIdle() { m_runner.waitForIdle(); }
    // What runs before each upgrade to forget the previous box's hardware address (tests: none).
    void setArpFlush(std::function<void()> flush) { m_arpFlush = std::move(flush); }
    // The state the label shows.
    production::UpgradeState state() const { return m_state; }

signals:
    void finished(bool passed);

private:
    void showState(production::UpgradeState state);

    AppContext& m_app;
    QWidget* m_window;
    QPushButton* m_boot;
    QPushButton* m_flash;
    QPushButton* m_cancel;
    QLabel* m_status;
    production::ui::StatusPicture* m_picture;
    OperationRunner m_runner;
    PauseInterrupt m_cancelled;
    std::function<void()> m_arpFlush;
    production::UpgradeState m_state = production::UpgradeState::Passed;
};

} // namespace bw::app
