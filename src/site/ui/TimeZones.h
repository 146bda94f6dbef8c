#pragma once
// The 79 zone entries of the basic page's "TimeZone" list: UTC, the positive offsets, then the
// negative ones; the stored value is the index. The Chinese window shows the cities in Chinese
// (context "TimeZone").
#include <array>

namespace bw::site::ui {

inline constexpr const char* kTimeZoneContext = "TimeZone";
extern const std::array<const char*, 79> kTimeZones;

} // namespace bw::site::ui
