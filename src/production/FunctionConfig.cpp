/*
 * Converts a FunctionConfig to and from its 20-byte testId value, one byte per option with 1 for
 * chosen. It also checks a selection before it is kept. fromTestId accepts any length, so shorter
 * stored values still load.
 */
#include "production/FunctionConfig.h"

#include "production/BoardTestTexts.h"
#include "production/TestFrame.h"

namespace bw::production {

// Bytes: 0 Config, 1 reboot Check, 2 Switch WIFI, 3 open (1) or close (0) WiFi, 4 Web Audio/Video,
// 5 STB Test, 6-17 items 1-12, 18 New, 19 ShutDown.
QByteArray FunctionConfig::toTestId() const
{
    QByteArray b(kSize, '\0');
    const bool flags[] = {config, rebootCheck, switchWifi, openWifi, webAudioVideo, stbTest};
    for (int i = 0; i < 6; ++i)
        b[i] = char(flags[i]);
    for (int i = 0; i < kItemCount; ++i)
        b[6 + i] = char(items[size_t(i)]);
    b[18] = char(keyByKey);
    b[19] = char(shutDown);
    return b;
}

FunctionConfig FunctionConfig::fromTestId(const QByteArray& bytes)
{
    // Bytes past the end read as unchosen. An empty value therefore gives every option false
    // except openWifi, which defaults to true below 4 bytes.
    auto at = [&](int i) { return i < bytes.size() && bytes[i] != 0; };
    FunctionConfig c;
    c.config = at(0);
    c.rebootCheck = at(1);
    c.switchWifi = at(2);
    c.openWifi = bytes.size() > 3 ? at(3) : true;
    c.webAudioVideo = at(4);
    c.stbTest = at(5);
    for (int i = 0; i < kItemCount; ++i)
        c.items[size_t(i)] = at(6 + i);
    c.keyByKey = at(18);
    c.shutDown = at(19);
    return c;
}

bool FunctionConfig::anyItem() const
{
    for (bool on : items)
        if (on)
            return true;
    return false;
}

std::optional<Message> checkFunctionConfig(const FunctionConfig& config)
{
    // The WiFi conflict is checked first, so a selection that breaks both rules shows only that
    // warning.
    if (config.switchWifi && config.item(kWifiItem))
        return Message {boardtexts::kContext, boardtexts::kWifiBoth, Icon::Warning};
    if (config.keyByKey && !config.item(kPanelKeyItem))
        return Message {boardtexts::kContext, boardtexts::kNewNeedsKeys, Icon::Warning};
    return std::nullopt;
}

} // namespace bw::production
