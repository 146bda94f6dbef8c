#pragma once
// The STB's WLAN settings for the WiFi test: read the basic record, set the network name and
// the home page on the production PC's web server, write it, read it back and compare.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "link/StbLink.h"
#include "production/LineData.h"
#include "site/SessionState.h"

#include <QByteArray>

namespace bw::production {

struct WifiSettings {
    QByteArray ssid;
    QByteArray homePage; // a whole URL
};

// The "Switch WIFI" step: the line's WiFi test network and test page.
WifiSettings wifiTestSettings(const LineData& line);
// After a passed WiFi function test: the box's own network and portal.
WifiSettings wifiProductSettings(const LineData& line);

// True when the STB holds `settings` afterwards; false after the failed step's message.
bool SwitchWifi(link::StbLink& link, site::SessionState& state, Reporter& reporter, const WifiSettings& settings,
    Clock& clock = systemClock());

} // namespace bw::production
