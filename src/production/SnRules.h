#pragma once
// The SN and MAC rules of the configuration page.
#include "production/CheckResult.h"
#include "production/LineData.h"
#include "production/StbType.h"

#include <functional>

namespace bw::production {

// SN mode General: 1 accepted, -1 refused (SN focused). No message of its own.
CheckResult CheckSnBarcode(const QString& sn, const HardwareTypeTable& types, const QByteArray& stbTypeString);
// SN modes Fixed and Order: 1 or -1 (SN focused). No message of its own.
CheckResult CheckFixedOrOrderSn(const QString& sn, SnMode mode);
// 1 or -1 (MAC focused). No message of its own.
CheckResult CheckConfigMac(const QString& mac);

// The configuration page's fields that CheckConfigSerial reads and rewrites.
struct ConfigFields {
    QString sn;
    QString mac;
    QString mac2;
    QString nextSn;
};

// The page settings CheckConfigSerial reads. `mode` comes from OtherSettings::GSN (through the
// "SN Mode" combo), `doubleMac` from the "Enable Double MAC" checkbox (OtherSettings::DMAC at
// import), `checkContinuity` from the protected continuity checkbox.
struct ConfigSerialSettings {
    SnMode mode = SnMode::General;
    bool checkContinuity = false;
    bool doubleMac = false;
};

// Asks a Yes/No question; true for Yes.
using AskYesNo = std::function<bool(const Message&)>;

// Runs before every configuration: 0 the configuration may go on, -1 it must stop. Rewrites
// the MAC fields into colon form on success and clears MAC2 on a malformed MAC.
CheckResult CheckConfigSerial(ConfigFields& fields, const ConfigSerialSettings& settings,
                              const HardwareTypeTable& types, const QByteArray& stbTypeString,
                              const AskYesNo& ask);

} // namespace bw::production
