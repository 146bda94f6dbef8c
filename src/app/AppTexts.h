/*
 * Holds every user-visible text of the application shell as an untranslated English source marked
 * with QT_TRANSLATE_NOOP, so the translation tools extract each one under the "App" context while
 * the code keeps plain English keys. appText looks a source up in the current language through
 * QCoreApplication::translate, and message wraps a source with an icon into a Message for a
 * MessageSink. kAppTexts collects the sources that must have a Chinese entry.
 */
#pragma once
// Every text of the application shell (context "App"): window titles, captions, buttons and
// messages of the tool choice, the two main windows, the login and the start-up.
// Chinese lives in translations/app_zh_CN.ts.
#include "common/Message.h"

#include <QtGlobal>
#include <array>

namespace bw::app {

// Must equal the literal "App" written in every QT_TRANSLATE_NOOP, because the extractor files
// entries under that literal while appText looks them up under this constant; if the two differ,
// every lookup misses and the English source is shown.
inline constexpr const char* kAppContext = "App";

namespace text {
// Tool choice
inline constexpr const char* toolChoiceTitle = QT_TRANSLATE_NOOP("App", "KELDA STB Configuration Tool v7.3.6");
// Each source text is also its lookup key, so changing a word here also requires changing the
// matching entry in the translation file, or that text reverts to English.
inline constexpr const char* productionTool = QT_TRANSLATE_NOOP("App", "Production Configuration Tool");
inline constexpr const char* siteTool = QT_TRANSLATE_NOOP("App", "Site Configuration Tool");
inline constexpr const char* chineseButton = QT_TRANSLATE_NOOP("App", "Chinese");
// Site main window
inline constexpr const char* siteTitle = QT_TRANSLATE_NOOP("App", "KELDA Boxwright v7.3.6");
inline constexpr const char* aboutMenu = QT_TRANSLATE_NOOP("App", "About");
inline constexpr const char* aboutItem = QT_TRANSLATE_NOOP("App", "About Local Cfg Tool");
inline constexpr const char* languageMenu = QT_TRANSLATE_NOOP("App", "Language");
// The menu's "Chinese" item reads differently from the tool-choice button: disambiguation "menu".
inline constexpr const char* chineseItem = "Chinese";
inline constexpr const char* menuDisambiguation = "menu";
inline constexpr const char* exitButton = QT_TRANSLATE_NOOP("App", "Exit");
// Production main window
inline constexpr const char* productionTitle = QT_TRANSLATE_NOOP("App", "KELDA Linewright v7.3.9");
inline constexpr const char* configFile = QT_TRANSLATE_NOOP("App", "Config File: ");
inline constexpr const char* browse = QT_TRANSLATE_NOOP("App", "Browse");
inline constexpr const char* close = QT_TRANSLATE_NOOP("App", "Close");
inline constexpr const char* upgrade = QT_TRANSLATE_NOOP("App", "Upgrade");
// The whole-flash upgrade button reads the same in both languages.
inline constexpr const char* upgradeVersion = "升级版本";
inline constexpr const char* setHdcp = QT_TRANSLATE_NOOP("App", "Set HDCP");
inline constexpr const char* login = QT_TRANSLATE_NOOP("App", "Login");
// The leading and trailing spaces belong to the key; trimming them here or in the translation file
// breaks the match.
inline constexpr const char* overallTest = QT_TRANSLATE_NOOP("App", " Overall Test ");
inline constexpr const char* additionalFeatures = QT_TRANSLATE_NOOP("App", " Additional Features ");
inline constexpr const char* stationPagesMissing = QT_TRANSLATE_NOOP("App", "The station pages of this tab are not built yet.");
inline constexpr const char* notBuiltYet
    = QT_TRANSLATE_NOOP("App", "Not available yet: this function comes with the production station pages.");
// The ";;" separates the filters of a Qt file dialog, so a translation must keep both the
// separator and the patterns in brackets.
inline constexpr const char* parameterFiles = QT_TRANSLATE_NOOP("App", "Parameter files (*.ini);;All files (*)");
// Password dialog
inline constexpr const char* passwordTitle = QT_TRANSLATE_NOOP("App", "Password Verify");
inline constexpr const char* loginPassword = QT_TRANSLATE_NOOP("App", "Login Password");
inline constexpr const char* oldPassword = QT_TRANSLATE_NOOP("App", "Old Password");
inline constexpr const char* newPassword = QT_TRANSLATE_NOOP("App", "New Password");
inline constexpr const char* newPasswordAgain = QT_TRANSLATE_NOOP("App", "New Password Again");
// The trailing space is part of the key, just as in overallTest.
inline constexpr const char* ok = QT_TRANSLATE_NOOP("App", "OK ");
inline constexpr const char* cancel = QT_TRANSLATE_NOOP("App", "Cancel");
inline constexpr const char* modifyPassword = QT_TRANSLATE_NOOP("App", "Modify Password");
inline constexpr const char* twelveCharacters = QT_TRANSLATE_NOOP("App", "12 Characters");
} // namespace text

namespace msg {
inline constexpr const char* loadDllFailed = QT_TRANSLATE_NOOP("App", "Error: Load dll Failed !");
inline constexpr const char* aboutSite = QT_TRANSLATE_NOOP("App", "It can be used in sites to config stb. ");
inline constexpr const char* exitSite = QT_TRANSLATE_NOOP("App", "Are you sure to exit? ");
// The doubled spaces are part of the key and must match the translation file exactly.
inline constexpr const char* quitSite = QT_TRANSLATE_NOOP("App", "Quit  the  Site  Tool ?");
inline constexpr const char* closeProduction = QT_TRANSLATE_NOOP("App", "Close Production configuration tool? ");
inline constexpr const char* errorPassword = QT_TRANSLATE_NOOP("App", "Error Password!");
inline constexpr const char* oldPasswordWrong = QT_TRANSLATE_NOOP("App", "Old Password is wrong !");
inline constexpr const char* newPasswordInconsistent
    = QT_TRANSLATE_NOOP("App", "New password is Inconsistent, Please input again!");
inline constexpr const char* passwordModified = QT_TRANSLATE_NOOP("App", "Modify password successfully  !");
} // namespace msg

// The texts above that must have a Chinese translation ("English" and other texts that read
// the same in both languages are left out).
inline constexpr std::array kAppTexts {
    text::toolChoiceTitle,
    text::productionTool,
    text::siteTool,
    text::chineseButton,
    text::siteTitle,
    text::aboutMenu,
    text::aboutItem,
    text::languageMenu,
    text::exitButton,
    text::productionTitle,
    text::configFile,
    text::browse,
    text::close,
    text::upgrade,
    text::setHdcp,
    text::login,
    text::overallTest,
    text::additionalFeatures,
    text::stationPagesMissing,
    text::notBuiltYet,
    text::parameterFiles,
    text::passwordTitle,
    text::loginPassword,
    text::oldPassword,
    text::newPassword,
    text::newPasswordAgain,
    text::ok,
    text::cancel,
    text::modifyPassword,
    text::twelveCharacters,
    msg::loadDllFailed,
    msg::aboutSite,
    msg::exitSite,
    msg::quitSite,
    msg::closeProduction,
    msg::errorPassword,
    msg::oldPasswordWrong,
    msg::newPasswordInconsistent,
    msg::passwordModified,
};

// The text in the current language.
inline QString appText(const char* source, const char* disambiguation = nullptr)
{
    // Without a translation for this context, source and disambiguation, translate returns the
    // source itself, so an untranslated text still shows in English.
    return QCoreApplication::translate(kAppContext, source, disambiguation);
}

// Stores the untranslated source under the App context together with the icon, and leaves the last
// field default-constructed.
inline Message message(const char* source, Icon icon)
{
    return Message {kAppContext, source, icon, {}};
}

} // namespace bw::app
