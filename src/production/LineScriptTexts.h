#pragma once
// Every text of the line scripts (upgrades, process-log transfers, reboot check), context
// "LineScripts"; Chinese in translations/linescripts_zh_CN.ts. Texts given only in Chinese
// stay Chinese in both languages and are not marked.
#include <QtGlobal>
#include <array>

namespace bw::production::script_text {

inline constexpr const char* kContext = "LineScripts";

#define BW_LS(name, text) inline constexpr const char* name = QT_TRANSLATE_NOOP("LineScripts", text)

// Running a script
BW_LS(kStartFailed, "Script %1 could not be started: %2");
BW_LS(kTimedOut, "Script %1 did not finish within %2 seconds and was stopped");
BW_LS(kCancelled, "Script %1 was cancelled by the operator");
BW_LS(kCrashed, "Script %1 ended abnormally: %2");
BW_LS(kExitStatus, "Script %1 ended with exit status %2");

// Telnet before an upgrade
BW_LS(kTelnetSendFailed, "Error: Sending Telnet cmd is Failed");
BW_LS(kTelnetReceiveFailed, "Receiving System Telnet cmd is Failed");
BW_LS(kTelnetStartFailed, "Ftp upload of starting Telnet Failed");
BW_LS(kTelnetCloseFailed, "Ftp upload of closing Telnet Failed");
BW_LS(kTelnetUnknown, "Telnet param can not be identified");

// Upgrade result file
BW_LS(kResultMissing, "Upgrade Result file does not exist!");
BW_LS(kResultUnopenable, "Upgrade result file open failure!");
BW_LS(kResultEmpty, "Upgrade Result file is empty!");
BW_LS(kResultAnomaly, "Error: upgrade result file content anomaly, the upgrade failed!");

// Status line of the upgrades
BW_LS(kUpgrading, "Upgrading, please wait...");
BW_LS(kUpgradePassed, "Upgrade succeeded");
BW_LS(kUpgradeFailed, "Upgrade failed");

// Reboot check
BW_LS(kStbFileMissing, "stb.cfg file does not exist!");
BW_LS(kReportFileFailed, "File open or creat failure");
BW_LS(kStoredConfigFailed, "STB back readparameter check failure: \r\n");
BW_LS(kStoredConfigUnreadable, "The configuration fetched from the STB or the imported ini file could not be read");
BW_LS(kMacDiffers, "The MAC read back from the STB differs from the scanned MAC");
BW_LS(kStbIdDiffers, "The STB ID read back from the STB differs from the scanned barcode");
BW_LS(kSnDiffers, "The SN read back from the STB differs from the scanned product SN");

#undef BW_LS

inline constexpr std::array kAll = {
    kStartFailed,
    kTimedOut,
    kCancelled,
    kCrashed,
    kExitStatus,
    kTelnetSendFailed,
    kTelnetReceiveFailed,
    kTelnetStartFailed,
    kTelnetCloseFailed,
    kTelnetUnknown,
    kResultMissing,
    kResultUnopenable,
    kResultEmpty,
    kResultAnomaly,
    kUpgrading,
    kUpgradePassed,
    kUpgradeFailed,
    kStbFileMissing,
    kReportFileFailed,
    kStoredConfigFailed,
    kStoredConfigUnreadable,
    kMacDiffers,
    kStbIdDiffers,
    kSnDiffers,
};

// Entries of the stored-configuration report (Chinese in both languages).
inline constexpr const char* kNotSupported = "参数不被STB支持";
inline constexpr const char* kBadFormat = "STB参数格式不对";
inline constexpr const char* kNamePartOf = "参数名是STB参数名";
inline constexpr const char* kNamePartOfEnd = "的字串";
inline constexpr const char* kValueDiffers = "参数值校验失败";

} // namespace bw::production::script_text
