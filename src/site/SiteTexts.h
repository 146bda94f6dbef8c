#pragma once
// Every text the site workflows show (context "Site"): maintenance, reading, writing.
// Chinese in translations/site_zh_CN.ts.
#include <QtGlobal>

namespace bw::site::site_text {

inline constexpr const char* kContext = "Site";

// ---- Maintenance: toggle captions
inline constexpr const char* StartTelnet = QT_TRANSLATE_NOOP("Site", "Start Telnet");
inline constexpr const char* CloseTelnet = QT_TRANSLATE_NOOP("Site", "Close Telnet");
inline constexpr const char* OpenRpcap = QT_TRANSLATE_NOOP("Site", "Open RPCAP");
inline constexpr const char* CloseRpcap = QT_TRANSLATE_NOOP("Site", "Close RPCAP");

// ---- Restart, shutdown, clear configuration, format disk
inline constexpr const char* Restarted = QT_TRANSLATE_NOOP("Site", "Remote STB is restarted already !");
inline constexpr const char* RestartSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the cmd of restart is failed !");
inline constexpr const char* RecvFailedSite = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is failed !");
inline constexpr const char* ProRestartSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the Cmd of Restart is Failed ");
inline constexpr const char* RecvFailedPro = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is Failed !");
inline constexpr const char* BoardRestartRefused = QT_TRANSLATE_NOOP("Site", "STB response restart command, but failure to restart");
inline constexpr const char* BoardRestartNoAnswer = QT_TRANSLATE_NOOP("Site", "STB don't return correct restart response message!");
inline constexpr const char* BoardRestartSendFailed = QT_TRANSLATE_NOOP("Site", "PC send restart command is failed !");
inline constexpr const char* ShutDown = QT_TRANSLATE_NOOP("Site", "Remote STB is shutdown already !");
inline constexpr const char* ShutdownSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the cmd of shutdown is Failed ");
inline constexpr const char* Cleared = QT_TRANSLATE_NOOP("Site", "Clear Config successfully，STB reboot already!");
inline constexpr const char* ClearSendFailed = QT_TRANSLATE_NOOP("Site", "Sending ClearConfig cmd is Failed !");
inline constexpr const char* RecvSystemFailedPro = QT_TRANSLATE_NOOP("Site", "Receiving System cmd is Failed !");
inline constexpr const char* Formatting = QT_TRANSLATE_NOOP("Site", "Formating disk, Please wait");
inline constexpr const char* FormatFailed = QT_TRANSLATE_NOOP("Site", "Format disk failed, can't be continue to config!");
inline constexpr const char* FormatSendFailed = QT_TRANSLATE_NOOP("Site", "Sending format disk cmd failed!");
inline constexpr const char* FormatRecvFailed = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is Failed!");

// ---- Telnet (site, then production wording)
inline constexpr const char* TelnetStarted = QT_TRANSLATE_NOOP("Site", "Starting Telnet successful !");
inline constexpr const char* TelnetStartFailed = QT_TRANSLATE_NOOP("Site", "Starting Telnet failed !");
inline constexpr const char* TelnetAlreadyStarted = QT_TRANSLATE_NOOP("Site", "Telnet is started already !");
inline constexpr const char* TelnetClosed = QT_TRANSLATE_NOOP("Site", "Closing Telnet successful! ");
inline constexpr const char* TelnetCloseFailed = QT_TRANSLATE_NOOP("Site", "Closing Telnet failed !");
inline constexpr const char* TelnetAlreadyClosed = QT_TRANSLATE_NOOP("Site", "Telnet is closed already !");
inline constexpr const char* TelnetUnknown = QT_TRANSLATE_NOOP("Site", "Telnet param can`t be identified!");
inline constexpr const char* TelnetSendFailed = QT_TRANSLATE_NOOP("Site", "Sending TELNET cmd is failed !");
inline constexpr const char* RecvSystemFailedSite = QT_TRANSLATE_NOOP("Site", "Receiving System cmd is failed !");
inline constexpr const char* ProTelnetStarted = QT_TRANSLATE_NOOP("Site", "Starting Telnet Successful !!");
inline constexpr const char* ProTelnetStartFailed = QT_TRANSLATE_NOOP("Site", "Starting Telnet Failed !");
inline constexpr const char* ProTelnetClosed = QT_TRANSLATE_NOOP("Site", "Closing Telnet Successful!");
inline constexpr const char* ProTelnetCloseFailed = QT_TRANSLATE_NOOP("Site", "Closing Telnet Failed !");
inline constexpr const char* ProTelnetSendFailed = QT_TRANSLATE_NOOP("Site", "Sending Telnet cmd is Failed !");

// ---- RPCAP
inline constexpr const char* RpcapOpened = QT_TRANSLATE_NOOP("Site", "Open RPCAP function successful");
inline constexpr const char* RpcapOpenFailed = QT_TRANSLATE_NOOP("Site", "Open RPCAP function fail");
inline constexpr const char* RpcapAlreadyOpen = QT_TRANSLATE_NOOP("Site", "Already Open RPCAP function");
inline constexpr const char* RpcapClosed = QT_TRANSLATE_NOOP("Site", "Close RPCAP function successful");
inline constexpr const char* RpcapCloseFailed = QT_TRANSLATE_NOOP("Site", "Close RPCAP function fail");
inline constexpr const char* RpcapAlreadyClosed = QT_TRANSLATE_NOOP("Site", "Already Close RPCAP function");
inline constexpr const char* RpcapUnknown
    = QT_TRANSLATE_NOOP("Site", "STB return RPCAP command response message parameter value is wrong");
inline constexpr const char* RpcapSendFailed = QT_TRANSLATE_NOOP("Site", "Send Open RPCAP function command failure");
inline constexpr const char* RpcapRecvFailed
    = QT_TRANSLATE_NOOP("Site", "Open RPCAP function command failure Response receiving failure");

// ---- Self check and production check
inline constexpr const char* SelfCheckSendFailed = QT_TRANSLATE_NOOP("Site", "Send Self Check is failed !");
inline constexpr const char* SelfCheckNotRun = QT_TRANSLATE_NOOP("Site", "Processing Self Check is failed !");
inline constexpr const char* SelfCheckRecvFailed = QT_TRANSLATE_NOOP("Site", "Receiving Self Check is failed !");
inline constexpr const char* SelfCheckDone = QT_TRANSLATE_NOOP("Site", "Receiving Self Check is successful !");
inline constexpr const char* NoUsbDevice = QT_TRANSLATE_NOOP("Site", "Null");
inline constexpr const char* NoSmartCard = QT_TRANSLATE_NOOP("Site", "No device");
inline constexpr const char* UsbCheckError = QT_TRANSLATE_NOOP("Site", "Check USB Error!");
inline constexpr const char* ProUsbCheckError = QT_TRANSLATE_NOOP("Site", "Error detection of USB");
inline constexpr const char* NetTypeUnknown = QT_TRANSLATE_NOOP("Site", "Incomprehension");
inline constexpr const char* SnWrong = QT_TRANSLATE_NOOP("Site", "SN is wrong, Please check");
inline constexpr const char* SnLengthWrong = QT_TRANSLATE_NOOP("Site", "The length of SN isn't right");
inline constexpr const char* SnCheckFailed = QT_TRANSLATE_NOOP("Site", "Checking SN failed");

inline constexpr const char* kMaintenance[] = {
    StartTelnet, CloseTelnet, OpenRpcap, CloseRpcap, Restarted, RestartSendFailed, RecvFailedSite,
    ProRestartSendFailed, RecvFailedPro, BoardRestartRefused, BoardRestartNoAnswer, BoardRestartSendFailed, ShutDown,
    ShutdownSendFailed, Cleared, ClearSendFailed, RecvSystemFailedPro, Formatting, FormatFailed, FormatSendFailed,
    FormatRecvFailed, TelnetStarted, TelnetStartFailed, TelnetAlreadyStarted, TelnetClosed, TelnetCloseFailed,
    TelnetAlreadyClosed, TelnetUnknown, TelnetSendFailed, RecvSystemFailedSite, ProTelnetStarted, ProTelnetStartFailed,
    ProTelnetClosed, ProTelnetCloseFailed, ProTelnetSendFailed, RpcapOpened, RpcapOpenFailed, RpcapAlreadyOpen,
    RpcapClosed, RpcapCloseFailed, RpcapAlreadyClosed, RpcapUnknown, RpcapSendFailed, RpcapRecvFailed,
    SelfCheckSendFailed, SelfCheckNotRun, SelfCheckRecvFailed, SelfCheckDone, NoUsbDevice, NoSmartCard, UsbCheckError,
    ProUsbCheckError, NetTypeUnknown, SnWrong, SnLengthWrong, SnCheckFailed,
};

} // namespace bw::site::site_text
