#pragma once
// "Connect STB" of the board-test station: empties the station's local files, checks the page
// before a manual run, and the scan fields' own behaviour while the operator types.
#include "common/Reporter.h"
#include "production/FunctionConfig.h"
#include "production/ScanRules.h"

#include <QString>
#include <functional>

namespace bw::production {

struct PrepareInput {
    QString workDir;
    FunctionConfig functions;
    bool iniImported = false;
    QString connectIp;
    QString brand;
    QString process;
    QByteArray password; // the line ini's system password
    QByteArray presetType; // the line ini's hardware type
    int processNum = 0; // processes of the line's process configuration
    std::function<void()> clearArp; // the PC's address cache (unset: nothing to clear)
};

// The page field a refusal concerns.
enum class PrepareField { None, ConnectIp, Brand, Process, ScanBarcode };

struct PrepareResult {
    bool ok = false;
    PrepareField focus = PrepareField::None; // ScanBarcode when ready
};

// PrepareStation: files, function selection, ini, address, brand and process, the address
// cache, password and hardware type, process range. Shows the first refusal.
PrepareResult PrepareStation(const PrepareInput& input, MessageSink& sink);

// "Scan Barcode" changed: at 12, 18 or 32 characters the MAC field takes its last 12.
void onBarcodeEdited(ScanFields& fields);
// The SN mode changed: Fixed fills the product SN with zeros and locks it, Order opens and
// clears it.
void onSnModeChanged(ScanFields& fields, SnMode mode);

} // namespace bw::production
