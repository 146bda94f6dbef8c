// The socket layer on POSIX systems: BSD sockets and poll (addresses: SocketAddress.cpp).
#include "link/Socket.h"
#include "link/SocketPlatform.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bw::net {
namespace {

// Handles on POSIX are descriptors, so the narrowing back to int keeps the value unchanged.
int fdOf(SocketHandle s)
{
    return static_cast<int>(s);
}
int familyOf(Family f)
{
    return f == Family::V6 ? AF_INET6 : AF_INET;
}

// Milliseconds left until `deadline` for poll (-1: no limit).
int pollTimeout(Deadline deadline)
{
    if (deadline == kNoDeadline)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp<long long>(left.count(), 0, 24LL * 3600 * 1000));
}

WaitResult waitFor(SocketHandle s, short events, Deadline deadline)
{
    // kNoSocket and other negative handles fail at once, without calling poll.
    if (s < 0)
        return WaitResult::Error;
    for (;;) {
        pollfd p {fdOf(s), events, 0};
        // The timeout is recomputed on each loop, so retries after EINTR still end at the same
        // deadline.
        const int r = ::poll(&p, 1, pollTimeout(deadline));
        if (r > 0)
            return (p.revents & POLLNVAL) ? WaitResult::Error : WaitResult::Ready;
        if (r == 0)
            return WaitResult::TimedOut;
        if (errno != EINTR)
            return WaitResult::Error;
    }
}

// Both names are checked because they may be different values on some systems.
bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

} // namespace

bool socketsReady()
{
    // POSIX sockets need no start-up, so this never fails here.
    return true;
}

SocketHandle openStream(Family family)
{
    // The socket starts in blocking mode; sends and receives below still do not block because they
    // pass MSG_DONTWAIT, and beginConnect switches the socket itself.
    const int fd = ::socket(familyOf(family), SOCK_STREAM, IPPROTO_TCP);
    return fd < 0 ? kNoSocket : SocketHandle(fd);
}

SocketHandle openDatagram(Family family)
{
    const int fd = ::socket(familyOf(family), SOCK_DGRAM, IPPROTO_UDP);
    return fd < 0 ? kNoSocket : SocketHandle(fd);
}

bool setReuseAddress(SocketHandle s)
{
    const int one = 1;
    return ::setsockopt(fdOf(s), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == 0;
}

bool setNoDelay(SocketHandle s)
{
    const int one = 1;
    return ::setsockopt(fdOf(s), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one) == 0;
}

bool setNonBlocking(SocketHandle s)
{
    const int flags = ::fcntl(fdOf(s), F_GETFL, 0);
    return flags >= 0 && ::fcntl(fdOf(s), F_SETFL, flags | O_NONBLOCK) == 0;
}

bool setReceiveTimeout(SocketHandle s, std::chrono::milliseconds limit)
{
    timeval tv {};
    // 2500 ms gives tv_sec 2 and tv_usec 500000.
    tv.tv_sec = time_t(limit.count() / 1000);
    tv.tv_usec = suseconds_t((limit.count() % 1000) * 1000);
    timeval readBack {};
    socklen_t len = sizeof readBack;
    // The value read back is not compared with the one set; only the success of both calls decides
    // the result.
    return ::setsockopt(fdOf(s), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0
        && ::getsockopt(fdOf(s), SOL_SOCKET, SO_RCVTIMEO, &readBack, &len) == 0;
}

WaitResult waitReadableUntil(SocketHandle s, Deadline deadline)
{
    return waitFor(s, POLLIN, deadline);
}
WaitResult waitWritableUntil(SocketHandle s, Deadline deadline)
{
    return waitFor(s, POLLOUT, deadline);
}

ConnectStart beginConnect(SocketHandle s, const Endpoint& to)
{
    // The socket stays non-blocking after the connect, for the rest of its life.
    if (s < 0 || !setNonBlocking(s))
        return ConnectStart::Failed;
    if (::connect(fdOf(s), reinterpret_cast<const sockaddr*>(to.storage), socklen_t(to.length)) == 0)
        return ConnectStart::Connected;
    // EINPROGRESS is the normal answer of a non-blocking TCP connect; any other errno, such as
    // ECONNREFUSED, fails at once.
    return errno == EINPROGRESS ? ConnectStart::InProgress : ConnectStart::Failed;
}

bool connectSucceeded(SocketHandle s)
{
    int err = 0;
    socklen_t len = sizeof err;
    // Reading SO_ERROR also clears the pending error, so the outcome can be asked only once.
    return ::getsockopt(fdOf(s), SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
}

// Bytes already sent stay sent when this returns false partway.
bool sendAll(SocketHandle s, const uint8_t* data, size_t length, Deadline deadline)
{
    while (length > 0) {
        // MSG_DONTWAIT keeps each send from blocking past the deadline, and MSG_NOSIGNAL turns a
        // closed peer into an EPIPE error instead of SIGPIPE.
        const ssize_t n = ::send(fdOf(s), data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A full send buffer waits for room until the deadline; a timeout or wait error ends
            // the send with false.
            if (wouldBlock() && waitWritableUntil(s, deadline) == WaitResult::Ready)
                continue;
            return false;
        }
        // A partial send advances by the count taken, e.g. 3000 of 5000 bytes leaves 2000 for the
        // next loop.
        data += n;
        length -= size_t(n);
    }
    return true;
}

Received receiveSome(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline)
{
    for (;;) {
        // Data already queued is returned without waiting; the deadline only matters when the
        // queue is empty.
        const ssize_t n = ::recv(fdOf(s), buffer, capacity, MSG_DONTWAIT);
        if (n > 0)
            return {ReceiveStatus::Data, size_t(n)};
        // A zero return is the peer's orderly shutdown; with a capacity of 0, recv also returns 0
        // and this reads as Closed.
        if (n == 0)
            return {ReceiveStatus::Closed, 0};
        if (errno == EINTR)
            continue;
        if (!wouldBlock())
            return {ReceiveStatus::Error, 0};
        // On a timeout or wait error the result is returned; readiness loops back to recv.
        if (const std::optional<Received> ended = waitToReceive(s, deadline))
            return *ended;
    }
}

bool sendDatagram(SocketHandle s, const Endpoint& to, const uint8_t* data, size_t length)
{
    for (;;) {
        const ssize_t n
            = ::sendto(fdOf(s), data, length, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(to.storage), socklen_t(to.length));
        // Only a signal interruption is retried; a short or failed send is reported as false.
        if (n < 0 && errno == EINTR)
            continue;
        return n >= 0 && size_t(n) == length;
    }
}

Received receiveDatagram(SocketHandle s, uint8_t* buffer, size_t capacity, Deadline deadline, Endpoint* from)
{
    for (;;) {
        Endpoint sender;
        socklen_t senderLength = sizeof sender.storage;
        // The sender goes into a local Endpoint first, so `from` is written only when a datagram
        // actually arrived.
        const ssize_t n
            = ::recvfrom(fdOf(s), buffer, capacity, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(sender.storage), &senderLength);
        // A zero-length datagram is Data with 0 bytes, not Closed as on a stream. A datagram
        // larger than `capacity` is cut, and only the copied count is returned.
        if (n >= 0) {
            if (from) {
                sender.length = unsigned(senderLength);
                // The family comes from the received address, because the socket's own family is
                // not known here.
                sender.family
                    = reinterpret_cast<const sockaddr*>(sender.storage)->sa_family == AF_INET6 ? Family::V6 : Family::V4;
                *from = sender;
            }
            return {ReceiveStatus::Data, size_t(n)};
        }
        if (errno == EINTR)
            continue;
        if (!wouldBlock())
            return {ReceiveStatus::Error, 0};
        if (const std::optional<Received> ended = waitToReceive(s, deadline))
            return *ended;
    }
}

void shutdownSocket(SocketHandle s)
{
    // Shutdown wakes a thread blocked in poll or recv on this socket but keeps the descriptor;
    // closeSocket must still follow.
    if (s >= 0)
        ::shutdown(fdOf(s), SHUT_RDWR);
}

void closeSocket(SocketHandle s)
{
    if (s >= 0)
        ::close(fdOf(s));
}

} // namespace bw::net
