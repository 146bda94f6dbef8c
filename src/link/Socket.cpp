/*
 * Wraps POSIX socket calls on plain file descriptors. waitFor polls one descriptor for one event
 * under a millisecond limit, and sendAll pushes a buffer out over as many send calls as it takes.
 * connectWithin bounds a connect in time by switching the descriptor to non-blocking mode only for
 * the attempt. splitHostPort parses "host:port" or "[v6]:port" text.
 */
#include "link/Socket.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bw::net {
namespace {

WaitResult waitFor(int fd, short events, std::chrono::milliseconds wait)
{
    if (fd < 0)
        return WaitResult::Error;
    // The deadline is fixed once, so retries after EINTR share the original wait instead of each
    // starting a fresh one.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        int timeoutMs = -1;
        // A negative wait keeps poll's -1, which means no limit; otherwise the time left is
        // recomputed for each poll call.
        if (wait.count() >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // A deadline already passed gives 0, so poll only checks the current state once.
            timeoutMs = int(std::max<long long>(0, left.count()));
        }
        pollfd p{fd, events, 0};
        const int r = ::poll(&p, 1, timeoutMs);
        // POLLNVAL means the descriptor is not open, which is an error rather than readiness;
        // other revents bits such as POLLHUP count as ready and are left for the next call to
        // report.
        if (r > 0)
            return (p.revents & POLLNVAL) ? WaitResult::Error : WaitResult::Ready;
        if (r == 0)
            return WaitResult::TimedOut;
        // Only a signal interruption is retried; any other poll failure ends the wait.
        if (errno != EINTR)
            return WaitResult::Error;
    }
}

} // namespace

WaitResult waitReadable(int fd, std::chrono::milliseconds wait) { return waitFor(fd, POLLIN, wait); }
WaitResult waitWritable(int fd, std::chrono::milliseconds wait) { return waitFor(fd, POLLOUT, wait); }

bool sendAll(int fd, const uint8_t* data, size_t length)
{
    while (length > 0) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE
        // that would end the process.
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                // EAGAIN only arises on a non-blocking socket; the wait here has no limit, so a
                // peer that stops reading keeps the caller here.
                if (waitWritable(fd, std::chrono::milliseconds(-1)) != WaitResult::Ready)
                    return false;
                continue;
            }
            return false;
        }
        data += n;
        length -= size_t(n);
    }
    return true;
}

int connectWithin(int fd, const ::sockaddr* addr, unsigned addrLen, std::chrono::milliseconds wait)
{
    const int flags = ::fcntl(fd, F_GETFL, 0);
    // The original flags are kept so that the blocking mode can be restored after the attempt.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0)
        return -1;
    int rc = ::connect(fd, addr, addrLen);
    // A non-blocking connect normally returns EINPROGRESS; an immediate success (rc 0) or any
    // other error skips the wait.
    if (rc < 0 && errno == EINPROGRESS) {
        if (waitWritable(fd, wait) != WaitResult::Ready) {
            // ETIMEDOUT is also reported when the wait failed rather than timed out.
            errno = ETIMEDOUT;
            rc = -1;
        } else {
            int err = 0;
            socklen_t len = sizeof err;
            // Writability alone does not show success: a refused connect also makes the socket
            // writable, so SO_ERROR gives the outcome, e.g. ECONNREFUSED.
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) < 0 || err != 0) {
                errno = err ? err : errno;
                rc = -1;
            } else {
                rc = 0;
            }
        }
    }
    // errno is saved because the fcntl restoring the flags may overwrite it, and the caller needs
    // the connect's error.
    const int saved = errno;
    ::fcntl(fd, F_SETFL, flags);
    errno = saved;
    // Any failure, including one from connect itself, is reported as -1 with errno describing it.
    return rc < 0 ? -1 : 0;
}

void closeSocket(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

bool splitHostPort(const std::string& text, std::string& host, uint16_t& port)
{
    std::string portText;
    // A bracketed host is an IPv6 literal: "[::1]:80" gives host "::1" and port text "80". A text
    // without ":" after the bracket, such as "[::1]", is refused.
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return false;
        host = text.substr(1, close - 1);
        portText = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        // Without brackets only one colon is allowed, so a bare IPv6 address like "::1:80" is
        // refused rather than split.
        if (colon == std::string::npos || text.find(':') != colon)
            return false;
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    // Capping the port text at five characters keeps the loop below from overflowing; six or more
    // digits are refused before parsing.
    if (host.empty() || portText.empty() || portText.size() > 5)
        return false;
    unsigned value = 0;
    for (char c : portText) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + unsigned(c - '0');
    }
    // Five digits can still exceed the port range: "65536" parses to 65536 and is refused here.
    // "0" is accepted.
    if (value > 65535)
        return false;
    port = uint16_t(value);
    return true;
}

} // namespace bw::net
