#pragma once
// Empties the host's ARP / neighbour cache before a production connect, so that a box that
// has just taken over the line's fixed address is reached at its own MAC, not the last box's.
#include <chrono>
#include <string>

namespace bw::platform {

// Returns an empty string when the cache was flushed, else the reason (the caller goes on
// either way: a stale entry only delays the connect). Never waits longer than `limit`.
std::string flushArpCache(std::chrono::milliseconds limit);

} // namespace bw::platform
