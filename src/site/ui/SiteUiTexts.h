#pragma once
// Texts of the site tool's sheet and pages that code sets (context "Site"): tab captions,
// option lists built at run time, the pages' own messages. The pages' labels live in their
// Designer forms (contexts named after the page classes). Chinese lives in
// translations/siteui_zh_CN.ts.
#include "common/Message.h"

#include <QCoreApplication>
#include <array>

namespace bw::site::ui {

inline constexpr const char* kSiteContext = "Site";

namespace tab {
inline constexpr const char* connect = QT_TRANSLATE_NOOP("Site", " Connect And Self Check ");
inline constexpr const char* basic = QT_TRANSLATE_NOOP("Site", " Basic Config ");
inline constexpr const char* character = QT_TRANSLATE_NOOP("Site", " Character Config ");
inline constexpr const char* wlan = QT_TRANSLATE_NOOP("Site", " WLAN And NetManage Congfig ");
inline constexpr const char* vlan = QT_TRANSLATE_NOOP("Site", " VLAN Config ");
inline constexpr const char* drm = QT_TRANSLATE_NOOP("Site", " DRM Config ");
inline constexpr const char* ims = QT_TRANSLATE_NOOP("Site", " IMS ");
} // namespace tab

inline constexpr std::array kTabCaptions {tab::connect, tab::basic, tab::character, tab::wlan, tab::vlan, tab::drm, tab::ims};

namespace msg {
// %1: the field's label.
inline constexpr const char* enterInteger = QT_TRANSLATE_NOOP("Site", "%1: please enter an integer.");
// The status after "Load Config" without a session.
inline constexpr const char* loadedOffline = QT_TRANSLATE_NOOP("Site",
    "Configuration loaded for review and export only: no STB is connected. Connect, then read or load it again to write.");
} // namespace msg

// The connect page's "STB Mode:" label: how the link to the STB runs.
inline constexpr const char* kPlainLink = QT_TRANSLATE_NOOP("Site", "Plain link");
inline constexpr const char* kEncipheredLink = QT_TRANSLATE_NOOP("Site", "Enciphered link, key version %1");

// "Language" of the character page; the stored value is the index. Translated with the
// disambiguation "language" (the country list has "Vietnam", "English" ... too).
inline constexpr const char* kLanguageDisambiguation = "language";
inline constexpr std::array kLanguages {
    QT_TRANSLATE_NOOP("Site", "Chinese"),
    QT_TRANSLATE_NOOP("Site", "Spanish"),
    QT_TRANSLATE_NOOP("Site", "English"),
    QT_TRANSLATE_NOOP("Site", "French"),
    QT_TRANSLATE_NOOP("Site", "Russian"),
    QT_TRANSLATE_NOOP("Site", "Vietnam"),
    QT_TRANSLATE_NOOP("Site", "Greek"),
    QT_TRANSLATE_NOOP("Site", "Estonian"),
    QT_TRANSLATE_NOOP("Site", "Turkish"),
    QT_TRANSLATE_NOOP("Site", "Belorussian"),
    QT_TRANSLATE_NOOP("Site", "Kazakh"),
    QT_TRANSLATE_NOOP("Site", "Indonesian"),
    QT_TRANSLATE_NOOP("Site", "Azeri"),
    QT_TRANSLATE_NOOP("Site", "Persian"),
    QT_TRANSLATE_NOOP("Site", "Burmese"),
    QT_TRANSLATE_NOOP("Site", "Bulgarian"),
    QT_TRANSLATE_NOOP("Site", "Uzbekistan"),
    QT_TRANSLATE_NOOP("Site", "German"),
    QT_TRANSLATE_NOOP("Site", "Italian"),
    QT_TRANSLATE_NOOP("Site", "Romanian"),
};

// "Auto Sleep time": the first entry, then "%1 Hour" for 1 to 23.
inline constexpr const char* kSleepDisabled = QT_TRANSLATE_NOOP("Site", "0 Hour（disabled）");
inline constexpr const char* kSleepHours = QT_TRANSLATE_NOOP("Site", "%1 Hour");

// WLAN lists (the WPA names read the same in both languages).
inline constexpr const char* kOpenSystem = QT_TRANSLATE_NOOP("Site", "Open System");
inline constexpr const char* kSharedKey = QT_TRANSLATE_NOOP("Site", "Shared Key");
inline constexpr const char* kDisable = QT_TRANSLATE_NOOP("Site", "Disable");
inline constexpr const char* kAuto = QT_TRANSLATE_NOOP("Site", "Auto");

// The market cascade.
inline constexpr std::array kCountries {
    QT_TRANSLATE_NOOP("Site", "Other Country"),
    QT_TRANSLATE_NOOP("Site", "China"),
    QT_TRANSLATE_NOOP("Site", "Vietnam"),
    QT_TRANSLATE_NOOP("Site", "White Russian"),
    QT_TRANSLATE_NOOP("Site", "Russia"),
    QT_TRANSLATE_NOOP("Site", "Singapore"),
    QT_TRANSLATE_NOOP("Site", "America"),
    QT_TRANSLATE_NOOP("Site", "Indonesia"),
    QT_TRANSLATE_NOOP("Site", "Venezuela"),
    QT_TRANSLATE_NOOP("Site", "Bulgarian"),
    QT_TRANSLATE_NOOP("Site", "Paraguay"),
    QT_TRANSLATE_NOOP("Site", "Kyrgyzstan"),
    QT_TRANSLATE_NOOP("Site", "Azerbaijan"),
    QT_TRANSLATE_NOOP("Site", "English"),
    QT_TRANSLATE_NOOP("Site", "Kazakhstan"),
    QT_TRANSLATE_NOOP("Site", "Nigeria"),
    QT_TRANSLATE_NOOP("Site", "Columbia"),
    QT_TRANSLATE_NOOP("Site", "Myanmar"),
    QT_TRANSLATE_NOOP("Site", "Georgia"),
    QT_TRANSLATE_NOOP("Site", "Equatorial Guinea"),
    QT_TRANSLATE_NOOP("Site", "Estonia"),
    QT_TRANSLATE_NOOP("Site", "Portugal"),
    QT_TRANSLATE_NOOP("Site", "Uzbekistan"),
    QT_TRANSLATE_NOOP("Site", "Switzerland"),
    QT_TRANSLATE_NOOP("Site", "Moldova"),
};
inline constexpr std::array kProvinces {
    QT_TRANSLATE_NOOP("Site", "Other Province"),
    QT_TRANSLATE_NOOP("Site", "Beijing"),
    QT_TRANSLATE_NOOP("Site", "Tianjin"),
    QT_TRANSLATE_NOOP("Site", "Hebei"),
    QT_TRANSLATE_NOOP("Site", "Shanxi"),
    QT_TRANSLATE_NOOP("Site", "Inner Mongolia"),
    QT_TRANSLATE_NOOP("Site", "Liaoning"),
    QT_TRANSLATE_NOOP("Site", "Jilin"),
    QT_TRANSLATE_NOOP("Site", "Heilongjiang"),
    QT_TRANSLATE_NOOP("Site", "Shanghai"),
    QT_TRANSLATE_NOOP("Site", "Jiangsu"),
    QT_TRANSLATE_NOOP("Site", "Zhejiang"),
    QT_TRANSLATE_NOOP("Site", "Anhui"),
    QT_TRANSLATE_NOOP("Site", "Fujian"),
    QT_TRANSLATE_NOOP("Site", "Jiangxi"),
    QT_TRANSLATE_NOOP("Site", "Shandong"),
    QT_TRANSLATE_NOOP("Site", "Henan"),
    QT_TRANSLATE_NOOP("Site", "Hubei"),
    QT_TRANSLATE_NOOP("Site", "Hunan"),
    QT_TRANSLATE_NOOP("Site", "Guangdong"),
    QT_TRANSLATE_NOOP("Site", "Guangxi"),
    QT_TRANSLATE_NOOP("Site", "Hainan"),
    QT_TRANSLATE_NOOP("Site", "Chongqing"),
    QT_TRANSLATE_NOOP("Site", "Sichuan"),
    QT_TRANSLATE_NOOP("Site", "Guizhou"),
    QT_TRANSLATE_NOOP("Site", "Yunnan"),
    QT_TRANSLATE_NOOP("Site", "Tibet"),
    QT_TRANSLATE_NOOP("Site", "Shaanxi"),
    QT_TRANSLATE_NOOP("Site", "Gansu"),
    QT_TRANSLATE_NOOP("Site", "Qinghai"),
    QT_TRANSLATE_NOOP("Site", "Ningxia"),
    QT_TRANSLATE_NOOP("Site", "Xinjiang"),
    QT_TRANSLATE_NOOP("Site", "Taiwan"),
};
inline constexpr const char* kUnknownOperator = QT_TRANSLATE_NOOP("Site", "Unknown Operator");
inline constexpr std::array kOperatorNames {
    QT_TRANSLATE_NOOP("Site", "China Telecom"),
    QT_TRANSLATE_NOOP("Site", "China Unicom"),
    QT_TRANSLATE_NOOP("Site", "China Mobile"),
    QT_TRANSLATE_NOOP("Site", "Telecom"),
    QT_TRANSLATE_NOOP("Site", "Kazakhtelecom"),
};

inline QString siteText(const char* source, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate(kSiteContext, source, disambiguation);
}

} // namespace bw::site::ui
