#pragma once
// What a write tells about records it did not send (context "SiteWrite"). Chinese in
// translations/sitecore_zh_CN.ts.
#include <QtGlobal>

namespace bw::site::write_text {

inline constexpr const char* kContext = "SiteWrite";

// Followed by the records, one "  SIP\r\n" line each.
inline constexpr const char* NotWritten = QT_TRANSLATE_NOOP(
    "SiteWrite", "These changed records were not written, since the STB's supplier settings do not take them:\r\n");

inline constexpr const char* kAll[] = {NotWritten};

} // namespace bw::site::write_text
