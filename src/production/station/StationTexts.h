/*
 * Collects the station's source texts as constexpr pointers that workflows put into Message
 * values, to be translated later under context "Station". Texts wrapped in QT_TRANSLATE_NOOP are
 * marked for the Qt translation tools; the plain literals are never looked up and show exactly as
 * written. kTranslated holds each marked text and none of the unmarked ones, and stationMessage
 * pairs a text with the context, an icon and its arguments.
 */
#pragma once
// Texts of the configuration station that its workflows show (context "Station"). Chinese
// lives in translations/station_zh_CN.ts.
#include "common/Message.h"

#include <QtGlobal>
#include <array>

namespace bw::production::station_text {

// This must match the literal inside every QT_TRANSLATE_NOOP below, because the macro takes its
// context as a literal while the lookup uses kContext.
inline constexpr const char* kContext = "Station";

// Configure.
inline constexpr const char* VlanReadFail = QT_TRANSLATE_NOOP("Station", "VLANSupplier read failed");
inline constexpr const char* Ipv6NotEffective = QT_TRANSLATE_NOOP("Station", "IPV6 address isn't effective");
inline constexpr const char* NotConsistent
    = QT_TRANSLATE_NOOP("Station", "Config successful, But parameters are not consistent between reading and writing");
inline constexpr const char* FormatFailed = QT_TRANSLATE_NOOP("Station", "Format disk failed, can't be continue to config!");
inline constexpr const char* FormatDone = QT_TRANSLATE_NOOP("Station", "Format disk successful, Start Config!");
inline constexpr const char* SnRecordOpenFail = QT_TRANSLATE_NOOP("Station", "The File of recording SN is failed to open!");
// Takes one argument for %1.
inline constexpr const char* SnRecordWriteFail
    = QT_TRANSLATE_NOOP("Station", "The box is configured, but its SN could not be recorded: %1");
inline constexpr const char* NotConnected = QT_TRANSLATE_NOOP("Station", "No STB is connected, please connect STB first");
inline constexpr const char* Busy = QT_TRANSLATE_NOOP("Station", "A box is being configured, please wait");
inline constexpr const char* SnWrong = QT_TRANSLATE_NOOP("Station", "SN is wrong!");

// Partition upgrade (the line's texts are Chinese in both languages).
inline constexpr const char* MtdChoosePartition = QT_TRANSLATE_NOOP("Station", "Please choose to upgrade partition!");
// From here on, texts without QT_TRANSLATE_NOOP are not extracted for translation and are left out
// of kTranslated.
inline constexpr const char* MtdDoNotUpgrade = "不要升级此分区!";
inline constexpr const char* MtdWaiting = "等待机顶盒是否接受升级！";
inline constexpr const char* MtdSendFailed = "升级MTD失败!";
inline constexpr const char* MtdReceiveFailed = "系统命令接收失败!";
inline constexpr const char* MtdUpgrading = "机顶盒正在升级！";
inline constexpr const char* MtdInfoFailed = "机顶盒升级信息接受失败!";
// Takes two arguments: %1 and %2, in that order.
inline constexpr const char* MtdInfoFileFailed = QT_TRANSLATE_NOOP("Station", "Cannot write the upgrade information file %1: %2");
inline constexpr const char* MtdWarnBoot = "分区1为boot分区，只能升级boot镜像或整体镜像，请确认镜像与机顶盒型号相符！";
inline constexpr const char* MtdWarnSafe = "分区2为safe分区，只能升级safe镜像，请确认镜像与机顶盒型号相符！";
inline constexpr const char* MtdWarnWhole = "此分区用于整体flash升级，请确认镜像与机顶盒型号相符！";
inline constexpr const char* MtdPasswordPrompt = "请输入升级密码:";
inline constexpr const char* UpdateMtd = QT_TRANSLATE_NOOP("Station", "Update MTD");
inline constexpr const char* GetUpgradeInfo = "获取升级信息";

// A text without placeholders needs no args; a text with %1 or %2 needs them in order.
inline Message stationMessage(const char* text, Icon icon, QStringList args = {})
{
    return Message {kContext, text, icon, std::move(args)};
}

// The texts above that need a Chinese translation.
inline constexpr std::array kTranslated {
    VlanReadFail,
    Ipv6NotEffective,
    NotConsistent,
    FormatFailed,
    FormatDone,
    SnRecordOpenFail,
    SnRecordWriteFail,
    NotConnected,
    Busy,
    SnWrong,
    MtdChoosePartition,
    MtdInfoFileFailed,
    UpdateMtd,
};

} // namespace bw::production::station_text
