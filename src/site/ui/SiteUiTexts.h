#pragma once
// Texts of the site tool's sheet and pages that are set from code (context "Site"): tab
// captions, status texts, option lists built at run time. The pages' own labels live in
// their Designer forms. Chinese lives in translations/siteui_zh_CN.ts.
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

inline constexpr std::array kTabCaptions{tab::connect, tab::basic, tab::character, tab::wlan, tab::vlan, tab::drm, tab::ims};

inline QString siteText(const char* source) { return QCoreApplication::translate(kSiteContext, source); }

} // namespace bw::site::ui
