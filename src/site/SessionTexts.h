/*
 * Holds every text the session workflows show, as English source strings under the "Session"
 * translation context. QT_TRANSLATE_NOOP only marks a string for extraction into the translation
 * file and yields it unchanged, so each constant stays English; a caller pairs it with kContext in
 * a Message and translation happens when it is shown. Because the source string is the lookup key,
 * changing any character, even a trailing space or a misspelling, leaves that text untranslated
 * until the .ts file matches it again.
 */
#pragma once
// Every text the session workflows show (context "Session"); Chinese in
// translations/session_zh_CN.ts.
#include <QtGlobal>

namespace bw::site::session_text {

// Must equal the context literal written inside every QT_TRANSLATE_NOOP below; the extraction tool
// reads those literals, not this constant, so the two are kept equal by hand.
inline constexpr const char* kContext = "Session";

// Status line of the site connect page.
inline constexpr const char* Idle = QT_TRANSLATE_NOOP("Session", "Empty, No Connect.");
// SiteSession::connect shows Connecting, SendingCode and WaitingAttestation in this order;
// WaitingAttestation appears once the password is out and stays until the answer arrives.
inline constexpr const char* Connecting = QT_TRANSLATE_NOOP("Session", "Busy, Connecting……");
inline constexpr const char* SendingCode = QT_TRANSLATE_NOOP("Session", "Busy, Sending SystemCode……");
inline constexpr const char* WaitingAttestation = QT_TRANSLATE_NOOP("Session", "Busy, Waiting Attestation……");
// sessionStatusText picks this or Idle from sessionUp alone, so a page relabelled while the link
// is open but sessionUp is 0 shows Idle.
inline constexpr const char* KeepConnect = QT_TRANSLATE_NOOP("Session", "Busy, Keep Connect.");
// The production page shows its idle text in Chinese in both languages.
inline constexpr const char* ProductionIdle = "空闲，未连接.";

// Captions.
inline constexpr const char* ConnectStb = QT_TRANSLATE_NOOP("Session", "Connect STB");
// Replaces ConnectStb on the connect button while a wrong-password retry is pending; ConnectStb
// returns when the login ends either way.
inline constexpr const char* Send = QT_TRANSLATE_NOOP("Session", "Send");

// Site connect messages.
inline constexpr const char* BadIpv4 = QT_TRANSLATE_NOOP("Session", "Please input the avail IPV4 Addr,Please !");
inline constexpr const char* BadIpv6 = QT_TRANSLATE_NOOP("Session", "Please input the avail IPV6 Addr,Please !");
inline constexpr const char* NoPassword = QT_TRANSLATE_NOOP("Session", "Input the SystemPassword ,Please !");
// Shown for a password with any character outside 1 to 9; unlike NoPassword, the field is left as
// typed.
inline constexpr const char* BadPassword = QT_TRANSLATE_NOOP("Session", "The SystemPassword error, please input again !");
inline constexpr const char* ConnectFailed
    = QT_TRANSLATE_NOOP("Session", "Connect failed, Please check if inputting ip exist or STB electriferous!");
inline constexpr const char* PasswordSendFailed = QT_TRANSLATE_NOOP("Session", "Sending the SystemPassWord is failed !");
inline constexpr const char* PasswordAnswerFailed = QT_TRANSLATE_NOOP("Session", "Receiving system cmd is failed !");
// Shown when the STB answers 1; the link stays open and the next connect sends the password again
// on it.
inline constexpr const char* PasswordWrong = QT_TRANSLATE_NOOP("Session", "System Password may be error, Please input again !");
inline constexpr const char* KeyVersionSendFailed
    = QT_TRANSLATE_NOOP("Session", "Sending info of the encryption key version is Failed!!!  ");
inline constexpr const char* KeyVersionReceiveFailed
    = QT_TRANSLATE_NOOP("Session", "Receiving info of encryption key version is Failed!!!  ");
inline constexpr const char* KeyVersionNewer = QT_TRANSLATE_NOOP("Session", "Don't support encryption version of STB!!!  ");
inline constexpr const char* TypeSendFailed = QT_TRANSLATE_NOOP("Session", "Send info of STB Type is failed !");
inline constexpr const char* TypeHeaderFailed = QT_TRANSLATE_NOOP("Session",
    "Receiving info of STB Type is error,  the STB type is unknow, the default is Normal type!  Please "
    "Carefully with reading or writing the config of STB !");
// Each Label text goes into the STB type label while its paired message is shown as a dialog, so
// the two appear together.
inline constexpr const char* TypeHeaderLabel = QT_TRANSLATE_NOOP(
    "Session", "unknow, the default is Normal type! Please Carefully with reading or writing the config of STB! ");
// Shown when the STB announces a zero-length type text; the link is closed only when the page
// language is Chinese.
inline constexpr const char* TypeEmpty = QT_TRANSLATE_NOOP("Session",
    "Reading the info of STB Type is failed, the file may not be exist , the connected STB Type is unknow, "
    "the default is Normal type! Please Carefully with reading or writing the config of STB !");
inline constexpr const char* TypeEmptyLabel = QT_TRANSLATE_NOOP(
    "Session", "unknow, the default is normal type! Please carefully with reading or writing the config of STB! ");
inline constexpr const char* TypeReceiveFailed
    = QT_TRANSLATE_NOOP("Session", "Reading the info of STB Type is failed, the default is normal type !");
inline constexpr const char* TypeReceiveLabel = QT_TRANSLATE_NOOP("Session", "unknow, the default is Normal type!   ");
// %1 is filled with the type text decoded from GBK, and the message carries the Information icon
// instead of Error.
inline constexpr const char* TypeIs = QT_TRANSLATE_NOOP("Session", "The connected STB Type is : %1\r\n");

// Production connect.
inline constexpr const char* ProBadAddress = QT_TRANSLATE_NOOP("Session", "Please input effective IP address!");
inline constexpr const char* ProNoPassword = QT_TRANSLATE_NOOP("Session", "Please input password!");
inline constexpr const char* ProBadPassword = QT_TRANSLATE_NOOP("Session", "Error password, please input again!");
inline constexpr const char* ProNoHardwareType = QT_TRANSLATE_NOOP("Session", "Please import STB HardWare Type!");
inline constexpr const char* ProNoEncryption = QT_TRANSLATE_NOOP("Session", "Tool does not support STB encryption mode");
inline constexpr const char* ProTypeUnknown
    = QT_TRANSLATE_NOOP("Session", "Unknown, Please read or write Configuration from stb carefully! ");
inline constexpr const char* ProTypeReceiveFailed
    = QT_TRANSLATE_NOOP("Session", "Unknown, The system default for common version");
inline constexpr const char* ProTypeMismatch = QT_TRANSLATE_NOOP("Session", "STB Hardware Type imported is wrong!");

// Board-test connect.
inline constexpr const char* BoardTypeUnknown
    = QT_TRANSLATE_NOOP("Session", "Unknown! Please read or write Configuration from stb carefully! ");
inline constexpr const char* BoardTypeReceiveFailed = QT_TRANSLATE_NOOP("Session", "Unknown! ");

// Lists all 36 texts marked with QT_TRANSLATE_NOOP above, in declaration order; ProductionIdle and
// the upgrade log lines are unmarked and stay out. A newly marked text has to be added here by
// hand.
inline constexpr const char* kAll[] = {
    Idle,
    Connecting,
    SendingCode,
    WaitingAttestation,
    KeepConnect,
    ConnectStb,
    Send,
    BadIpv4,
    BadIpv6,
    NoPassword,
    BadPassword,
    ConnectFailed,
    PasswordSendFailed,
    PasswordAnswerFailed,
    PasswordWrong,
    KeyVersionSendFailed,
    KeyVersionReceiveFailed,
    KeyVersionNewer,
    TypeSendFailed,
    TypeHeaderFailed,
    TypeHeaderLabel,
    TypeEmpty,
    TypeEmptyLabel,
    TypeReceiveFailed,
    TypeReceiveLabel,
    TypeIs,
    ProBadAddress,
    ProNoPassword,
    ProBadPassword,
    ProNoHardwareType,
    ProNoEncryption,
    ProTypeUnknown,
    ProTypeReceiveFailed,
    ProTypeMismatch,
    BoardTypeUnknown,
    BoardTypeReceiveFailed,
};

// Log lines of the upgrade workers (English in every language: the log is read by the line).
inline constexpr const char* UpConnectFailed = "Error: PC send TCP link request to STB failed";
// These carry no QT_TRANSLATE_NOOP mark, so the extraction tool never sees them and kAll does not
// list them.
inline constexpr const char* UpPasswordSendFailed = "Error: PC send System password request to STB failed";
inline constexpr const char* UpPasswordWrong = "Error: STB system password authentication failed";
inline constexpr const char* UpPasswordAnswerWrong
    = "Error: STB system password authentication response message command mistakes";
inline constexpr const char* UpTypeSendFailed = "Error: PC send for STB type of command failed";
inline constexpr const char* UpTypeEmpty = "Error: STB return hardware model and software version number content is empty";
inline constexpr const char* UpTypeReceiveFailed
    = "Error: Receiving STB hardware model and software version number content failed";

} // namespace bw::site::session_text
