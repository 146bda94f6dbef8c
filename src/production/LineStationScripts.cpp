/*
 * Adapts the station's script steps to the line-script workflows. Each step resets the shared
 * cancel, builds a fresh LineScriptContext whose runner uses the station's working directory, and
 * calls the process-log transfer or the reboot-check function. m_pending links two calls of
 * rebootCheck: while it is false the reboot is started, and while it is true the check script
 * runs.
 */
#include "production/LineStationScripts.h"

#include "production/ProcessLogTransfer.h"
#include "production/RebootCheck.h"

namespace bw::production {

LineStationScripts::LineStationScripts(const LineData& line, QString workDir, StationLogs& logs, Reporter& reporter, Clock& clock,
    std::function<const ProcessConfig*()> processConfig)
    : m_line(line)
    , m_workDir(std::move(workDir))
    , m_logs(logs)
    , m_reporter(reporter)
    , m_clock(clock)
    , m_processConfig(std::move(processConfig))
{
}

// The process configuration is fetched through the callback at each call, so the transfer sees the
// station's current configuration; with no callback it is null. The barcode is converted to
// Latin-1 bytes.
StationTransfer LineStationScripts::transfer(const ScriptedBox& box) const
{
    StationTransfer t;
    t.connectIp = box.connectIp;
    t.process = box.process;
    t.controlFtAging = box.controlFtAging;
    t.brand = box.brand;
    t.barcode = box.barcode.toLatin1();
    t.config = m_processConfig ? m_processConfig() : nullptr;
    t.logs = &m_logs;
    return t;
}

bool LineStationScripts::downloadProcessLog(const ScriptedBox& box)
{
    // The cancel is reset before the new context is built, and that context's runner takes it as
    // its cancel.
    m_cancel.reset();
    LineScriptContext ctx {m_line, LineScriptContext::runnerFor(m_line, m_workDir, &m_cancel), m_reporter, m_clock};
    return DownloadProcessLog(ctx, transfer(box));
}

bool LineStationScripts::uploadProcessLog(const ScriptedBox& box, bool failed)
{
    m_cancel.reset();
    LineScriptContext ctx {m_line, LineScriptContext::runnerFor(m_line, m_workDir, &m_cancel), m_reporter, m_clock};
    return UploadProcessLog(ctx, transfer(box), failed);
}

RebootOutcome LineStationScripts::rebootCheck(link::StbLink& link, const ScriptedBox& box)
{
    // StartRebootCheck receives m_pending, and this call answers Restarted or Failed. A later call
    // that finds m_pending true copies the box fields and runs RunRebootCheck instead.
    if (!m_pending.load())
        return StartRebootCheck(link, m_reporter, m_pending) ? RebootOutcome::Restarted : RebootOutcome::Failed;
    m_cancel.reset();
    LineScriptContext ctx {m_line, LineScriptContext::runnerFor(m_line, m_workDir, &m_cancel), m_reporter, m_clock};
    RebootCheckBox checked;
    checked.macField = box.mac;
    checked.barcode = box.barcode;
    checked.productSn = box.productSn;
    checked.mode = box.mode;
    checked.stbTypeString = box.stbTypeString;
    checked.iniPath = box.iniPath;
    return RunRebootCheck(link, ctx, checked, m_pending) ? RebootOutcome::Passed : RebootOutcome::Failed;
}

} // namespace bw::production
