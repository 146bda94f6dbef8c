/*
 * Drives the scripts that move a box's process log. The download fetches it in mode 0. The upload
 * appends this station's line, sends it in mode 1 step 0, prepares telnet again, fetches it back
 * in step 1, waits, and at the last process extends the batch log. UploadProcessLog then has
 * StationLogs compare the local and returned copies. Each failure is shown through the context's
 * reporter before false is returned.
 */
#include "production/ProcessLogTransfer.h"

#include <QFile>

namespace bw::production {

namespace {

constexpr std::chrono::milliseconds kAfterUpload {2000};

// Shows the message if there is one; true means there was nothing to show, so callers chain it as
// a success test.
bool shown(LineScriptContext& ctx, const std::optional<Message>& problem)
{
    if (problem)
        ctx.reporter.show(*problem);
    return !problem;
}

bool transfer(LineScriptContext& ctx, const StationTransfer& station, int mode, int step)
{
    const TransferWords words {mode, station.controlFtAging, step, station.connectIp, station.process};
    return runLineScript(ctx, script::kTransfer, transferWords(words, ctx.line, ctx.workDir()), ExitPolicy::ExitShownGoOn);
}

bool emptyFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

} // namespace

bool DownloadProcessLog(LineScriptContext& ctx, const StationTransfer& station)
{
    emptyFile(ctx.workFile("ProcessLog.txt"));
    if (!runLineScript(
            ctx, script::kTelnetPrepare, telnetPrepareWords(0, station.connectIp, ctx.line), ExitPolicy::ExitShownGoOn))
        return false;
    return TransferProcessLog(ctx, station, 0, false);
}

bool TransferProcessLog(LineScriptContext& ctx, const StationTransfer& station, int mode, bool failed)
{
    if (mode == 1) {
        if (!station.logs
            || !shown(ctx, station.logs->AppendProcessResult(station.brand, station.barcode, station.process, failed)))
            return false;
        // What comes back must be this upload's copy, never an older one.
        QFile::remove(ctx.workFile("ProcessLog2.txt"));
    }
    if (!transfer(ctx, station, mode, 0))
        return false;
    if (mode != 1)
        return true;
    if (!runLineScript(ctx, script::kTelnetPrepare, telnetPrepareWords(1, station.connectIp, ctx.line), ExitPolicy::ExitShownGoOn)
        || !transfer(ctx, station, mode, 1))
        return false;
    ctx.clock.pause(kAfterUpload, ctx.runner.cancel());
    // Only the last process copies the returned lines into the batch log; logs is non-null here
    // because mode 1 checked it above.
    if (station.config && station.process == station.config->processNum)
        return shown(ctx, station.logs->AppendBatchLines(*station.config));
    return true;
}

bool UploadProcessLog(LineScriptContext& ctx, const StationTransfer& station, bool failed)
{
    if (!TransferProcessLog(ctx, station, 1, failed))
        return false;
    return shown(ctx, station.logs->CompareProcessLogCopies());
}

} // namespace bw::production
