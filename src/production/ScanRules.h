#pragma once
// The barcode, MAC and product SN rules of the board-test page.
#include "production/CheckResult.h"
#include "production/LineData.h"
#include "production/StbType.h"

namespace bw::production {

// What the rules know of the connected box.
struct BoxIdentity {
    const HardwareTypeTable& types;
    QByteArray stbTypeString; // the reply as received
    QByteArray stbTypeName;   // StbTypeName(stbTypeString)
};

// SN mode General, board-test page: 1 or -1 (barcode cleared and focused).
CheckResult CheckStbId(const QString& barcode, const BoxIdentity& box);
// 1 or -1; untitled messages, barcode cleared and focused.
CheckResult CheckBarcodeMac(const QString& barcode, SnMode mode);
// 1 or -1 (MAC cleared and focused). The 17-character colon form counts only while a reboot
// check waits for the restarted box.
CheckResult CheckScannedMac(const QString& mac, bool rebootCheckPending);
// 1 accepted, 0 refused. Clearing and focusing is the caller's (it differs by caller).
CheckResult CheckProductSn(const QString& sn, const BoxIdentity& box);
// The MAC the STB reports (colon form) against the page's MAC field: 1 or 0.
CheckResult CheckStbMacFromSerial(const QString& stbMac, const QString& macField);

// The scan phase of the board-test page.
enum class ScanPhase : int { Barcode = 1, ProductSn = 2 };

// The board-test fields CheckScanBarcode reads and rewrites.
struct ScanFields {
    QString barcode;
    QString mac;
    QString mac2;
    QString productSn;
    bool productSnEnabled = true;
};

// Settings of the scan check: `mode` from OtherSettings::GSN, `dmac` from OtherSettings::DMAC.
struct ScanSettings {
    SnMode mode = SnMode::General;
    int dmac = 0;
    bool rebootCheckPending = false;
};

// After a scan: 0 accepted, -1 refused. Applies the clearing, rewriting and enabling the
// rules describe to `fields`; the result names the field to focus and the message to show.
CheckResult CheckScanBarcode(ScanFields& fields, int phase, const ScanSettings& settings, const BoxIdentity& box);

} // namespace bw::production
