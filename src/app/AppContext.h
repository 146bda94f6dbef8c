#pragma once
// What the process holds once and the windows share: the language, the STB link and its
// shared state, the settings file, the login password store and the dialogs. The program
// creates one in main(); GUI tests create their own over a scratch folder.
#include "app/Dialogs.h"
#include "app/PasswordStore.h"
#include "app/ToolSettings.h"
#include "app/UserMemory.h"
#include "common/Clock.h"
#include "common/Language.h"
#include "config/ConfigStore.h"
#include "config/RecordWire.h"
#include "config/ToolSettings.h"
#include "hdcp/HdcpState.h"
#include "link/CommandCatalogue.h"
#include "link/LinkContext.h"
#include "link/StbLink.h"

#include <QDir>

namespace bw::app {

enum class ToolMode { None = 0, Site = 1, Production = 2 };

struct AppContext {
    AppContext(
        LanguageSwitch& languageSwitch, Dialogs& dialogBoxes, PasswordStore& passwordStore, const QString& workingDirectory)
        : language(languageSwitch)
        , dialogs(dialogBoxes)
        , passwords(passwordStore)
        , settings(QDir(workingDirectory).filePath(QLatin1String(kToolSettingsFile)))
        , snLogPath(QDir(workingDirectory).filePath(QLatin1String(kSnLogFile)))
        , hdcp(hdcp::initialHdcpState(settings.path()))
    {
        config::registerRecordConversions(linkContext);
        if (const auto secret = config::readKeyV3Secret(settings.path()))
            linkContext.setKeyV3Secret(*secret);
    }

    bool chinese() const { return language.current() == Language::Chinese; }

    LanguageSwitch& language; // LanguageFlag
    Dialogs& dialogs;
    PasswordStore& passwords;
    ToolSettings settings;
    // Geometry, last addresses and folders; the program stores them per user, tests in a file.
    UserMemory memory;
    QString snLogPath;
    ToolMode toolMode = ToolMode::None;
    link::LinkContext linkContext;
    link::StbLink link {linkContext};
    config::ConfigStore store;
    // The HDCP dialog's key table connection and switch ("Set HDCP").
    hdcp::HdcpState hdcp;
    // Fixed pauses (the write's 2 s and 3 s, the keep-alive's 10 s); tests pass a fast clock.
    Clock* clock = &systemClock();
    // The STB's management port for IPv4 connects (a simulator may listen elsewhere).
    uint16_t stbPort = link::kManagementPort;
};

} // namespace bw::app
