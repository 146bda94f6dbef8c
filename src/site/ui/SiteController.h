#pragma once
// The site tool's operations behind the sheet's buttons and selectors: connect, disconnect,
// read, write, load, export, the single-record selectors and the maintenance commands. Each
// exchange runs on a worker thread through one OperationRunner: while it runs the window
// shows its busy state and every other operation is refused.
#include "app/OperationRunner.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"
#include "site/Maintenance.h"
#include "site/SessionState.h"
#include "site/SiteSession.h"
#include "site/ui/CompareDialog.h"
#include "site/ui/SiteReporter.h"

#include <QObject>
#include <QPointer>
#include <atomic>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class SiteSheet;

class SiteController : public QObject {
    Q_OBJECT
public:
    SiteController(app::AppContext& app, SiteSheet& sheet);
    ~SiteController() override;

    app::OperationRunner& runner() { return m_runner; }
    SessionState& state() { return m_state; }
    SiteReporter& reporter() { return m_reporter; }
    bool busy() const { return m_runner.busy(); }

    // Each returns false when it was refused because another operation is running.
    bool connectStb();
    bool disconnectStb();
    bool readConfig();
    bool writeConfig();
    bool loadConfig();
    bool exportConfig();
    // "Compare with STB": reads the STB aside and shows what "Write Config" would change.
    bool compareWithStb();
    CompareDialog* compareDialog() const { return m_compareDialog; }
    bool readIpv6(int ipVersion);
    bool readVlan();
    bool readVideoPhone();
    bool readSip();
    bool selfCheck();
    bool restart();
    bool telnet();
    bool rpcap();

    // Outcome of the last write (tests, scripts).
    WriteOutcome lastWrite() const { return m_lastWrite.load(); }

private:
    // Collects the pages, runs `read` on the worker, then shows `page` again.
    bool selectorRead(std::function<bool(ConfigReader&)> read);
    void relabelConnectPage();
    // "STB Mode:": plain or enciphered (with its key version) while the link is open.
    void showLinkMode();

    app::AppContext& m_app;
    SiteSheet& m_sheet;
    SessionState m_state;
    SiteReporter m_reporter;
    SiteSession m_session;
    Maintenance m_maintenance;
    ConfigReader m_reader;
    ConfigWriter m_writer;
    app::OperationRunner m_runner;
    std::atomic<WriteOutcome> m_lastWrite {WriteOutcome::NotStarted};
    QPointer<CompareDialog> m_compareDialog;
};

} // namespace bw::site::ui
