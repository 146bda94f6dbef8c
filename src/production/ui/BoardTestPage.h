#pragma once
// " Overall Test ": the board-test station. A scan runs the station sequence on a worker; the
// page shows the box's fields, the STB ID, a result picture per test item and panel key, the
// status picture and the progress over the selected items.
#include "app/OperationRunner.h"
#include "production/BoardTestLink.h"
#include "production/FunctionConfig.h"
#include "production/LineData.h"
#include "production/ProcessConfig.h"
#include "production/StationLogs.h"
#include "production/StationSequence.h"
#include "site/SessionState.h"
#include "ui_BoardTestPage.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace bw::app {
struct AppContext;
}

namespace bw::production::ui {

class ItemResultMark;
class StatusPicture;
class BoardTestReporter;

class BoardTestPage : public QWidget {
    Q_OBJECT
public:
    // `login` asks for the login password (true when it was right).
    BoardTestPage(app::AppContext& app, std::function<bool()> login, QWidget* parent = nullptr);
    ~BoardTestPage() override;
    Ui::BoardTestPage ui;

    // The line scripts the sequence drives (tests give their own).
    void setScripts(std::unique_ptr<StationScripts> scripts);
    // Ports of the box's services (a simulator may listen elsewhere).
    void setPorts(uint16_t management, uint16_t test, uint16_t start);
    // The start waits of the test link (tests: zero).
    void setTestLinkTimings(const TestLinkTimings& timings);

    const FunctionConfig& functions() const { return m_functions; }
    void setFunctions(const FunctionConfig& functions);
    bool running() const { return m_runner.busy(); }
    void waitForIdle() { m_runner.waitForIdle(); }
    ItemResultMark* itemMark(int item) const { return m_items[size_t(item - 1)]; }
    ItemResultMark* keyMark(int key) const { return m_keys[size_t(key - 1)]; }
    StatusPicture* statusPicture() const { return m_status; }
    StationOutcome lastOutcome() const { return m_lastOutcome; }

    // The buttons and the scan field.
    void scan();
    bool prepare();
    void disconnectStb();
    void check();
    void configureItems();
    void configureProcess();
    void startNextBatch();
    void chooseLog();

    // What the sequence's reporter shows on the widgets (GUI thread).
    void showScanFields(const ScanFields& fields);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildResultRows();
    void relabel();
    void resetForNextScan();
    StationInput stationInput() const;
    void setBusy(bool busy);

    app::AppContext& m_app;
    std::function<bool()> m_login;
    FunctionConfig m_functions;
    std::optional<ProcessConfig> m_process;
    std::optional<LineData> m_line;
    StationLogs m_logs;
    std::unique_ptr<StationScripts> m_scripts;
    std::unique_ptr<BoardTestLink> m_testLink;
    std::unique_ptr<BoardTestReporter> m_reporter;
    std::unique_ptr<StationSequence> m_sequence;
    app::OperationRunner m_runner;
    StatusPicture* m_status = nullptr;
    std::array<QLabel*, 12> m_captions {};
    std::array<ItemResultMark*, 12> m_items {};
    std::array<ItemResultMark*, 8> m_keys {};
    QLabel* m_keysCaption = nullptr;
    int m_phase = int(ScanPhase::Barcode);
    StationInput m_input;
    site::SessionState m_sessionState;
    StationOutcome m_lastOutcome = StationOutcome::Failed;
    uint16_t m_managementPort = 10042;
    uint16_t m_testPort = kBoardTestPort;
    uint16_t m_startPort = kBoardStartPort;
};

} // namespace bw::production::ui
