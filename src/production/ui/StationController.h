#pragma once
// The configuration station's operations behind the page: connect, disconnect, configure,
// format and configure, the maintenance buttons, auto connect and the partition upgrade.
// Exchanges run on a worker thread through one OperationRunner, so a second scan while a
// box is being configured is refused rather than queued.
#include "app/OperationRunner.h"
#include "production/LineData.h"
#include "production/station/AutoConnectProbe.h"
#include "production/station/BoxConfigure.h"
#include "production/station/SnRecord.h"
#include "site/SessionState.h"

#include <QObject>
#include <functional>
#include <optional>

namespace bw::app {
struct AppContext;
}

namespace bw::production::ui {

class ConfigurationPage;

class StationController : public QObject {
    Q_OBJECT
public:
    StationController(app::AppContext& app, ConfigurationPage& page);
    ~StationController() override;

    app::OperationRunner& runner() { return m_runner; }
    site::SessionState& session() { return m_session; }
    SnRecord& snRecord() { return m_snRecord; }
    const LineData& line() const { return m_line; }
    bool busy() const { return m_runner.busy(); }
    bool sessionUp() const { return m_session.sessionUp.load() == 1; }

    // Each returns false when refused (checks, or another operation running).
    bool connectStb(std::function<void()> ended = {});
    void disconnectStb();
    bool configure(bool formatFirst);
    bool reboot();
    bool selfCheck();
    bool shutdown();
    bool telnet();
    bool clearConfig();
    bool updateMtd();

    // Opens the SN record of SN mode Order; false after the message.
    bool openSnRecord();
    void startAutoConnect();
    void stopAutoConnect();
    bool autoConnecting() const { return m_probe.running(); }
    // The box accepted a partition upgrade: "Update MTD" now fetches its information.
    bool mtdUpgrading() const { return m_mtdUpgrading; }
    AutoConnectProbe& probe() { return m_probe; }
    void setProbeTimes(ProbeTimes times) { m_probeTimes = times; }
    // Opens the upgrade information for the operator (default: the desktop's viewer).
    void setFileOpener(std::function<void(const QString&)> open) { m_openFile = std::move(open); }
    // Asks for the upgrade password (default: a dialog); nothing means cancelled.
    void setUpgradePasswordPrompt(std::function<std::optional<QString>()> prompt) { m_upgradePassword = std::move(prompt); }
    // The outcome of the last configure (tests).
    std::optional<BoxResult> lastBox() const { return m_lastBox; }

private:
    StationReporter& reporter();
    void linkDown();
    bool runMaintenance(const std::function<void()>& work);
    void resetMtd();
    std::optional<QString> askUpgradePassword();

    app::AppContext& m_app;
    ConfigurationPage& m_page;
    site::SessionState m_session;
    LineData m_line;
    SnRecord m_snRecord;
    std::unique_ptr<StationReporter> m_reporter;
    app::OperationRunner m_runner;
    AutoConnectProbe m_probe;
    ProbeTimes m_probeTimes;
    std::function<void(const QString&)> m_openFile;
    std::function<std::optional<QString>()> m_upgradePassword;
    std::optional<BoxResult> m_lastBox;
    bool m_mtdUpgrading = false;
};

} // namespace bw::production::ui
