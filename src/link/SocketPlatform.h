#pragma once
// What the platform-free socket files need from the POSIX or Winsock implementation.
namespace bw::net {

// True once the platform's socket library can be used (Winsock is started on first use).
bool socketsReady();

} // namespace bw::net
