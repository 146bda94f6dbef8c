#pragma once
// What the platform-free socket files and the POSIX and Winsock implementations need from
// each other.
#include "link/Socket.h"

#include <optional>

namespace bw::net {

// True once the platform's socket library can be used (Winsock is started on first use).
bool socketsReady();

// After a receive found nothing to read yet: waits for data until `deadline`. Nothing when a
// receive may be tried again, else what the receive returns (timed out, or an error).
std::optional<Received> waitToReceive(SocketHandle s, Deadline deadline);

} // namespace bw::net
