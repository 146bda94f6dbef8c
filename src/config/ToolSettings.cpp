/*
 * Loads the settings file and returns its Cipher/KeyV3Secret text, or nothing when the file fails
 * to load or lacks the key.
 */
#include "config/ToolSettings.h"

#include "config/IniFile.h"

namespace bw::config {

std::optional<std::string> readKeyV3Secret(const QString& settingsPath)
{
    IniFile settings;
    if (!settings.load(settingsPath) || !settings.hasKey("Cipher", "KeyV3Secret"))
        return std::nullopt;
    const QByteArray secret = settings.readText("Cipher", "KeyV3Secret", "", 17);
    return secret.toStdString();
}

} // namespace bw::config
