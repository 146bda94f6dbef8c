#pragma once
// Every text the configuration subsystem shows, in context "Config". The English text is the
// source; the Chinese lives in translations/config_zh_CN.ts.
#include "common/Message.h"

#include <QCoreApplication>

namespace bw::config::text {

inline constexpr const char* kContext = "Config";

// Caption of the note box of the messages below.
inline constexpr const char* NoteInfo = QT_TRANSLATE_NOOP("Config", "Note Info");

// Import and export of the parameter ini file.
inline constexpr const char* PathTooLong = QT_TRANSLATE_NOOP("Config", "Error: the file path name is too long");
inline constexpr const char* NotIni = QT_TRANSLATE_NOOP("Config", "Error: must be ini file");
inline constexpr const char* NotConfiguration = QT_TRANSLATE_NOOP("Config", "Import ini file not STB's configuration file");
inline constexpr const char* BasicInvalid = QT_TRANSLATE_NOOP(
    "Config", "The imported basic parameters below are invalid , please correct them and then import again !\r\n \r\n");
inline constexpr const char* RecordsInvalid = QT_TRANSLATE_NOOP(
    "Config", "The imported parameters below are invalid , please correct it and then import them again !\r\n \r\n");
inline constexpr const char* ImportDone = QT_TRANSLATE_NOOP("Config", "Import configuration parameters ini file success");
inline constexpr const char* NotChosen = QT_TRANSLATE_NOOP("Config", "Import parameters ini file not chosen");
inline constexpr const char* ExportDone = QT_TRANSLATE_NOOP("Config", "Export parameters successful!");
inline constexpr const char* ExportFailed = QT_TRANSLATE_NOOP("Config", "Export parameters ini file create failure");

// Production import and the line ini check, by failed step (the comma is the full-width one).
inline constexpr const char* LineBasicIncorrect = QT_TRANSLATE_NOOP(
    "Config", "The following Basic configuration parameters are incorrect，please input again after checking\r\n \r\n");
inline constexpr const char* LineIpv6Incorrect
    = QT_TRANSLATE_NOOP("Config", "The following parameters are incorrect，please input again after checking\r\n \r\n");
inline constexpr const char* LineAcsIncorrect
    = QT_TRANSLATE_NOOP("Config", "The following ACS parameters are incorrect，please input again after checking\r\n \r\n");
inline constexpr const char* LineVlanIncorrect
    = QT_TRANSLATE_NOOP("Config", "The following VLAN parameters are incorrect，please input again after checking\r\n \r\n");
inline constexpr const char* LineVideoPhoneIncorrect = QT_TRANSLATE_NOOP(
    "Config", "The following VideoPhone parameters are incorrect，please input again after checking\r\n \r\n");
inline constexpr const char* LineUnicomIncorrect
    = QT_TRANSLATE_NOOP("Config", "The following Unicom parameters are incorrect，please input again after checking\r\n \r\n");

// Scan of the file.
inline constexpr const char* OpenFail = QT_TRANSLATE_NOOP("Config", "Import ini file open fail!");
inline constexpr const char* ContentEmpty = QT_TRANSLATE_NOOP("Config", "Import ini file content is empty!");
inline constexpr const char* NoValue
    = QT_TRANSLATE_NOOP("Config", "Error: import ini file configuration items<%1>don't have value");
inline constexpr const char* NameWrong
    = QT_TRANSLATE_NOOP("Config", "Error: import ini file configuration items name<%1>is wrong");

// Value rules.
inline constexpr const char* GsnDmac = QT_TRANSLATE_NOOP("Config", "When GSN value is 0, then DMAC value must be 0");
inline constexpr const char* MacEmpty = QT_TRANSLATE_NOOP("Config", "Import ini file of the Mac Address can't be empty");
inline constexpr const char* ColourKeyLength = QT_TRANSLATE_NOOP("Config", "Transparent color parameter value Length wrong");
inline constexpr const char* ColourKeyPrefix
    = QT_TRANSLATE_NOOP("Config", "Transparent color parameter value must be 0x beginning");
inline constexpr const char* ColourKeyHex
    = QT_TRANSLATE_NOOP("Config", "Transparent color parameter value content must for hexadecimal");

inline constexpr const char* kAll[] = {
    NoteInfo,
    PathTooLong,
    NotIni,
    NotConfiguration,
    BasicInvalid,
    RecordsInvalid,
    ImportDone,
    NotChosen,
    ExportDone,
    ExportFailed,
    LineBasicIncorrect,
    LineIpv6Incorrect,
    LineAcsIncorrect,
    LineVlanIncorrect,
    LineVideoPhoneIncorrect,
    LineUnicomIncorrect,
    OpenFail,
    ContentEmpty,
    NoValue,
    NameWrong,
    GsnDmac,
    MacEmpty,
    ColourKeyLength,
    ColourKeyPrefix,
    ColourKeyHex,
};

// A message of this subsystem; `detail` (an error list) follows the text as it stands.
Message message(const char* source, Icon icon, const QStringList& args = {}, const QString& detail = {});
// The text in the current language, as GBK bytes (for lines put into ImportErrorText).
QByteArray translatedBytes(const char* source);

} // namespace bw::config::text
