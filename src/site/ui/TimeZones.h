#pragma once
// The 79 zone entries of the basic page's "TimeZone" list: UTC, the positive offsets, then the
// negative ones; the stored value is the index.
#include <array>

namespace bw::site::ui {

extern const std::array<const char*, 79> kTimeZones;

} // namespace bw::site::ui
