#pragma once
// The process log that travels inside each box: fetched from the box before the station
// order is checked, returned with this station's result line afterwards, and compared with
// what the box then holds. The scripts move the files; this drives them in order.
#include "production/LineScripts.h"
#include "production/ProcessConfig.h"
#include "production/StationLogs.h"

namespace bw::production {

// The station's part in a transfer.
struct StationTransfer {
    QString connectIp; // the board-test page's "Connect IP"
    int process = 0; // this station's process number
    bool controlFtAging = false; // "Control FTtest and Aging board"
    QByteArray brand;
    QByteArray barcode; // the scanned barcode taken when the test started
    const ProcessConfig* config = nullptr;
    StationLogs* logs = nullptr;
};

// "xTelnetNew.py" 0, then the download (mode 0). The local "ProcessLog.txt" is emptied first,
// so a box without a log is never judged by the previous box's. False after showing why.
bool DownloadProcessLog(LineScriptContext& ctx, const StationTransfer& station);

// Mode 0: fetch the box's log. Mode 1: append this station's result line (`failed`), send
// the log, telnet again, fetch it back as "ProcessLog2.txt", wait 2000 ms, and at the last
// process add the returned lines to the batch log. False after showing why.
bool TransferProcessLog(LineScriptContext& ctx, const StationTransfer& station, int mode, bool failed);

// The upload (mode 1) followed by the comparison of the local and the returned copy.
bool UploadProcessLog(LineScriptContext& ctx, const StationTransfer& station, bool failed);

} // namespace bw::production
