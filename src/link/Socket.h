#pragma once
// The socket calls of the link, the board-test link and the auto-connect probe. One interface,
// two implementations: SocketPosix.cpp (Linux, BSD sockets) and SocketWinsock.cpp (Windows,
// Winsock 2); CMake picks one. Everything above this header is platform-free.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bw::net {

// A file descriptor on POSIX, a SOCKET on Windows (INVALID_SOCKET is all ones, i.e. -1 here).
using SocketHandle = std::intptr_t;
inline constexpr SocketHandle kNoSocket = -1;

// Every wait of a whole transfer ends at one deadline, not at a limit per read.
using Deadline = std::chrono::steady_clock::time_point;
inline constexpr Deadline kNoDeadline = Deadline::max();
// A negative wait means no limit.
Deadline deadlineAfter(std::chrono::milliseconds wait);

enum class Family { V4, V6 };

// A resolved socket address (sockaddr_in or sockaddr_in6 inside).
struct Endpoint {
    alignas(8) unsigned char storage[128]{};
    unsigned length = 0;
    Family family = Family::V4;
};

enum class Lookup { NumericOnly, AllowNames };

// Address resolution: `host` (numeric, or a name when allowed) and `port` -> the first address
// of `family`. False when the host does not resolve.
bool resolve(const std::string& host, uint16_t port, Family family, Lookup lookup, Endpoint& out);

// New sockets; kNoSocket on failure. The first call starts the platform's socket library.
SocketHandle openStream(Family family);
SocketHandle openDatagram(Family family);

bool setReuseAddress(SocketHandle s);
bool setNoDelay(SocketHandle s);
bool setNonBlocking(SocketHandle s);
// Sets the receive time limit and reads it back; false when either call fails.
bool setReceiveTimeout(SocketHandle s, std::chrono::milliseconds limit);

enum class WaitResult { Ready, TimedOut, Error };

// Waits until `s` is readable (or writable). A negative wait means no limit.
WaitResult waitReadable(SocketHandle s, std::chrono::milliseconds wait);
WaitResult waitWritable(SocketHandle s, std::chrono::milliseconds wait);
WaitResult waitReadableUntil(SocketHandle s, Deadline deadline);
WaitResult waitWritableUntil(SocketHandle s, Deadline deadline);

// Non-blocking connect bounded by `wait`: true once the peer accepted, false when it refused,
// was not reached in time or the socket failed.
bool connectWithin(SocketHandle s, const Endpoint& to, std::chrono::milliseconds wait);

// The two halves of connectWithin, for callers that wait in slices (a probe that can be
// stopped): start a non-blocking connect; once the socket turns writable, ask how it ended.
enum class ConnectStart { Connected, InProgress, Failed };
ConnectStart beginConnect(SocketHandle s, const Endpoint& to);
bool connectSucceeded(SocketHandle s);

// Sends all bytes by `deadline` (no SIGPIPE); false on error or when the peer stops reading.
bool sendAll(SocketHandle s, const uint8_t* data, size_t length, Deadline deadline = kNoDeadline);

enum class ReceiveStatus { Data, Closed, TimedOut, Error };
struct Received {
    ReceiveStatus status = ReceiveStatus::Error;
    size_t bytes = 0;
};

// Takes what the socket holds (up to `capacity` bytes), waiting until `deadline` only when
// nothing is there yet.
Received receiveSome(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline);

// One datagram to `to`; false unless it was handed to the network whole.
bool sendDatagram(SocketHandle s, const Endpoint& to, const uint8_t* data, size_t length);
// One datagram (cut to `capacity`), waiting until `deadline`; `from` gets its sender.
Received receiveDatagram(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline, Endpoint* from = nullptr);
// True when both name the same host address (the ports may differ).
bool sameHost(const Endpoint& a, const Endpoint& b);

// Ends both directions, so a thread blocked on the socket wakes up.
void shutdownSocket(SocketHandle s);
void closeSocket(SocketHandle s);

// The auto-connect probe: a TCP connect with address reuse, non-blocking, bounded by `wait`;
// the probe socket is closed again. True when the peer accepted.
bool probeConnect(const Endpoint& to, std::chrono::milliseconds wait);

// "host:port", "[v6]:port" -> host and port; false when malformed.
bool splitHostPort(const std::string& text, std::string& host, uint16_t& port);

} // namespace bw::net
