#pragma once
// Small POSIX socket helpers shared by the link and the simulator.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

struct sockaddr;

namespace bw::net {

enum class WaitResult { Ready, TimedOut, Error };

// Waits until `fd` is readable (or writable). A negative wait means no limit.
WaitResult waitReadable(int fd, std::chrono::milliseconds wait);
WaitResult waitWritable(int fd, std::chrono::milliseconds wait);

// Sends all bytes (no SIGPIPE); false on error.
bool sendAll(int fd, const uint8_t* data, size_t length);

// Non-blocking connect bounded by `wait`; returns 0 or -1 (errno is kept).
int connectWithin(int fd, const ::sockaddr* addr, unsigned addrLen, std::chrono::milliseconds wait);

void closeSocket(int fd);

// "host:port", "[v6]:port" -> host and port; false when malformed.
bool splitHostPort(const std::string& text, std::string& host, uint16_t& port);

} // namespace bw::net
