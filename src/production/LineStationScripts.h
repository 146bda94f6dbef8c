#pragma once
// The board-test station's script steps on the line scripts: the process-log download and
// upload of the transfers and the reboot check with its restart.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "production/LineData.h"
#include "production/ProcessConfig.h"
#include "production/ProcessLogTransfer.h"
#include "production/StationLogs.h"
#include "production/StationScripts.h"

#include <atomic>
#include <functional>

namespace bw::production {

class LineStationScripts : public StationScripts {
public:
    // `processConfig` gives the station's process configuration at the time of the call.
    LineStationScripts(const LineData& line, QString workDir, StationLogs& logs, Reporter& reporter, Clock& clock,
        std::function<const ProcessConfig*()> processConfig);

    bool downloadProcessLog(const ScriptedBox& box) override;
    bool uploadProcessLog(const ScriptedBox& box, bool failed) override;
    RebootOutcome rebootCheck(link::StbLink& link, const ScriptedBox& box) override;
    bool rebootPending() const override { return m_pending.load(); }

    // Ends a running script from another thread (the page's disconnect).
    void cancel() { m_cancel.trigger(); }

private:
    StationTransfer transfer(const ScriptedBox& box) const;

    const LineData& m_line;
    QString m_workDir;
    StationLogs& m_logs;
    Reporter& m_reporter;
    Clock& m_clock;
    std::function<const ProcessConfig*()> m_processConfig;
    PauseInterrupt m_cancel;
    std::atomic<bool> m_pending {false};
};

} // namespace bw::production
