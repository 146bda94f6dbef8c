// The socket layer on Windows: Winsock 2 and select (addresses: SocketAddress.cpp). Sockets are switched to
// non-blocking mode when they are made, so every send and receive can keep its deadline.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>
#include <ws2tcpip.h>

#include "link/Socket.h"
#include "link/SocketPlatform.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace bw::net {
namespace {

// Winsock handles are SOCKET values; kNoSocket (-1) converts to INVALID_SOCKET, whose bits are all
// ones.
SOCKET sockOf(SocketHandle s)
{
    return static_cast<SOCKET>(s);
}
int familyOf(Family f)
{
    return f == Family::V6 ? AF_INET6 : AF_INET;
}

// Winsock must be started once per process before the first socket call; it stays up until
// the process ends.
bool startWinsock()
{
    // call_once makes concurrent first calls wait for a single WSAStartup; the outcome, success or
    // failure, is kept and never retried.
    static std::once_flag once;
    static bool started = false;
    std::call_once(once, [] {
        WSADATA data {};
        // WSAStartup returns 0 on success and requests Winsock version 2.2.
        started = ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    });
    return started;
}

bool wouldBlock()
{
    const int e = ::WSAGetLastError();
    // Winsock reports a pending non-blocking connect as WSAEWOULDBLOCK, not as POSIX's
    // EINPROGRESS, so beginConnect relies on this test.
    return e == WSAEWOULDBLOCK || e == WSAEINPROGRESS;
}

// select with one socket. A failed non-blocking connect shows in the exception set; it
// counts as ready so that the caller reads SO_ERROR.
WaitResult waitFor(SocketHandle s, bool write, Deadline deadline)
{
    if (s == kNoSocket)
        return WaitResult::Error;
    // The sets are rebuilt on every loop because select overwrites them with its result.
    for (;;) {
        fd_set main;
        fd_set failed;
        FD_ZERO(&main);
        FD_ZERO(&failed);
        FD_SET(sockOf(s), &main);
        // The exception set is watched for every wait, so a connect failure surfaces as readiness
        // and SO_ERROR reports it.
        FD_SET(sockOf(s), &failed);
        timeval tv {};
        timeval* limit = nullptr;
        // No deadline leaves the limit pointer null, which makes select wait with no limit.
        if (deadline != kNoDeadline) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
            // 2.5 s left gives tv_sec 2 and tv_usec 500000; a passed deadline gives 0, so select
            // only checks once. The one-day cap keeps the values within long.
            const long long us = std::clamp<long long>(left.count(), 0, 24LL * 3600 * 1000000);
            tv.tv_sec = long(us / 1000000);
            tv.tv_usec = long(us % 1000000);
            limit = &tv;
        }
        // Windows ignores select's first argument, so 0 is passed. A positive count does not tell
        // whether the socket landed in the main set or the exception set.
        const int r = ::select(0, write ? nullptr : &main, write ? &main : nullptr, &failed, limit);
        if (r > 0)
            return WaitResult::Ready;
        if (r == 0)
            return WaitResult::TimedOut;
        // Only an interrupted call is retried; the remaining time is recomputed from the deadline
        // on the next loop.
        if (::WSAGetLastError() != WSAEINTR)
            return WaitResult::Error;
    }
}

SocketHandle openSocket(Family family, int type, int protocol)
{
    if (!startWinsock())
        return kNoSocket;
    const SOCKET s = ::socket(familyOf(family), type, protocol);
    if (s == INVALID_SOCKET)
        return kNoSocket;
    const SocketHandle handle = static_cast<SocketHandle>(s);
    // A socket that cannot be made non-blocking is closed rather than returned, so every socket
    // from this file is non-blocking and sends and receives can keep their deadlines.
    if (!setNonBlocking(handle)) {
        ::closesocket(s);
        return kNoSocket;
    }
    return handle;
}

// Windows takes send and receive lengths as int.
int chunk(size_t length)
{
    // Lengths are capped at 1 GiB so the int never overflows: a 3 GiB send goes out over at least
    // three calls through the loop in sendAll.
    return int(std::min<size_t>(length, 1 << 30));
}

} // namespace

bool socketsReady()
{
    // On Windows this both starts Winsock and reports whether that worked.
    return startWinsock();
}

SocketHandle openStream(Family family)
{
    return openSocket(family, SOCK_STREAM, IPPROTO_TCP);
}
SocketHandle openDatagram(Family family)
{
    return openSocket(family, SOCK_DGRAM, IPPROTO_UDP);
}

bool setReuseAddress(SocketHandle s)
{
    const BOOL one = TRUE;
    // Winsock takes option values as a char pointer, hence the cast of the BOOL.
    return ::setsockopt(sockOf(s), SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one) == 0;
}

bool setNoDelay(SocketHandle s)
{
    const BOOL one = TRUE;
    return ::setsockopt(sockOf(s), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&one), sizeof one) == 0;
}

bool setNonBlocking(SocketHandle s)
{
    u_long on = 1;
    // FIONBIO with a nonzero value switches the socket to non-blocking mode.
    return ::ioctlsocket(sockOf(s), FIONBIO, &on) == 0;
}

bool setReceiveTimeout(SocketHandle s, std::chrono::milliseconds limit)
{
    // Winsock takes the limit as whole milliseconds in a DWORD; a negative limit becomes 0, which
    // Winsock treats as no time limit.
    const DWORD ms = DWORD(std::max<long long>(0, limit.count()));
    DWORD readBack = 0;
    int len = sizeof readBack;
    return ::setsockopt(sockOf(s), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&ms), sizeof ms) == 0
        && ::getsockopt(sockOf(s), SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<char*>(&readBack), &len) == 0;
}

WaitResult waitReadableUntil(SocketHandle s, Deadline deadline)
{
    return waitFor(s, false, deadline);
}
WaitResult waitWritableUntil(SocketHandle s, Deadline deadline)
{
    return waitFor(s, true, deadline);
}

ConnectStart beginConnect(SocketHandle s, const Endpoint& to)
{
    // Setting non-blocking again is harmless for sockets from openSocket, which already are.
    if (s == kNoSocket || !setNonBlocking(s))
        return ConnectStart::Failed;
    if (::connect(sockOf(s), reinterpret_cast<const sockaddr*>(to.storage), int(to.length)) == 0)
        return ConnectStart::Connected;
    // A pending connect shows as would-block; any other error fails at once.
    return wouldBlock() ? ConnectStart::InProgress : ConnectStart::Failed;
}

bool connectSucceeded(SocketHandle s)
{
    int err = 0;
    int len = sizeof err;
    // The result is true only when the option could be read and holds no error; a refused connect
    // leaves an error code there.
    return ::getsockopt(sockOf(s), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&err), &len) == 0 && err == 0;
}

bool sendAll(SocketHandle s, const uint8_t* data, size_t length, Deadline deadline)
{
    while (length > 0) {
        // send may take only part of the chunk; the loop advances by what was taken.
        const int n = ::send(sockOf(s), reinterpret_cast<const char*>(data), chunk(length), 0);
        if (n == SOCKET_ERROR) {
            // Winsock raises no SIGPIPE, so no flag is needed. A full buffer waits for room until
            // the deadline, and any other error returns false.
            if (wouldBlock() && waitWritableUntil(s, deadline) == WaitResult::Ready)
                continue;
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

Received receiveSome(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline)
{
    for (;;) {
        // The socket is non-blocking, so recv returns at once, with an error when nothing is
        // queued; capacity is capped by chunk.
        const int n = ::recv(sockOf(s), reinterpret_cast<char*>(buffer), chunk(capacity), 0);
        if (n > 0)
            return {ReceiveStatus::Data, size_t(n)};
        if (n == 0)
            return {ReceiveStatus::Closed, 0};
        // Any error other than would-block, such as a reset connection, ends the receive.
        if (!wouldBlock())
            return {ReceiveStatus::Error, 0};
        if (const std::optional<Received> ended = waitToReceive(s, deadline))
            return *ended;
    }
}

bool sendDatagram(SocketHandle s, const Endpoint& to, const uint8_t* data, size_t length)
{
    // One attempt only: a datagram that would block, or that goes out short, returns false without
    // waiting.
    const int n = ::sendto(sockOf(s), reinterpret_cast<const char*>(data), chunk(length), 0,
        reinterpret_cast<const sockaddr*>(to.storage), int(to.length));
    return n != SOCKET_ERROR && size_t(n) == length;
}

Received receiveDatagram(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline, Endpoint* from)
{
    for (;;) {
        Endpoint sender;
        int senderLength = sizeof sender.storage;
        const int n = ::recvfrom(sockOf(s), reinterpret_cast<char*>(buffer), chunk(capacity), 0,
            reinterpret_cast<sockaddr*>(sender.storage), &senderLength);
        // A datagram larger than the buffer arrives cut, as on POSIX.
        const bool cut = n == SOCKET_ERROR && ::WSAGetLastError() == WSAEMSGSIZE;
        // A cut datagram counts as data: its first `capacity` bytes are in the buffer, matching
        // POSIX behaviour.
        if (n >= 0 || cut) {
            if (from) {
                sender.length = unsigned(senderLength);
                sender.family
                    = reinterpret_cast<const sockaddr*>(sender.storage)->sa_family == AF_INET6 ? Family::V6 : Family::V4;
                *from = sender;
            }
            // For a cut datagram n is SOCKET_ERROR, so the byte count is the full capacity
            // instead.
            return {ReceiveStatus::Data, cut ? capacity : size_t(n)};
        }
        // An ICMP "port unreachable" for an earlier datagram is not this receive's failure.
        if (::WSAGetLastError() == WSAECONNRESET)
            continue;
        // The error is read again for the would-block test; nothing between the calls changes it.
        if (!wouldBlock())
            return {ReceiveStatus::Error, 0};
        // A timeout or wait error ends the receive; readiness loops back to recvfrom.
        if (const std::optional<Received> ended = waitToReceive(s, deadline))
            return *ended;
    }
}

void shutdownSocket(SocketHandle s)
{
    // SD_BOTH ends sending and receiving, waking a thread blocked on the socket; the handle stays
    // valid until closeSocket.
    if (s != kNoSocket)
        ::shutdown(sockOf(s), SD_BOTH);
}

void closeSocket(SocketHandle s)
{
    // kNoSocket is ignored, so a handle that was never opened can be passed safely.
    if (s != kNoSocket)
        ::closesocket(sockOf(s));
}

} // namespace bw::net
