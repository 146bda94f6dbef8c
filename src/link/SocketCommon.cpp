// The platform-free part of the socket layer: deadlines, the probe, host:port text.
#include "link/Socket.h"
#include "link/SocketPlatform.h"

namespace bw::net {

Deadline deadlineAfter(std::chrono::milliseconds wait)
{
    // A negative wait becomes the sentinel that the platform waits treat as no limit; a wait of 0
    // gives a deadline of now, so the wait checks once and returns.
    if (wait.count() < 0)
        return kNoDeadline;
    return std::chrono::steady_clock::now() + wait;
}

std::optional<Received> waitToReceive(SocketHandle s, Deadline deadline)
{
    switch (waitReadableUntil(s, deadline)) {
    // Readable means the receive may be tried again, so the receive loops back to its recv instead
    // of returning.
    case WaitResult::Ready: return std::nullopt;
    case WaitResult::TimedOut: return Received {ReceiveStatus::TimedOut, 0};
    case WaitResult::Error: break;
    }
    return Received {ReceiveStatus::Error, 0};
}

WaitResult waitReadable(SocketHandle s, std::chrono::milliseconds wait)
{
    return waitReadableUntil(s, deadlineAfter(wait));
}
WaitResult waitWritable(SocketHandle s, std::chrono::milliseconds wait)
{
    return waitWritableUntil(s, deadlineAfter(wait));
}

// Combines the two connect halves for callers that can block for the whole wait.
bool connectWithin(SocketHandle s, const Endpoint& to, std::chrono::milliseconds wait)
{
    switch (beginConnect(s, to)) {
    // The connect can finish at once, as it may with a local peer, and then no wait is needed.
    case ConnectStart::Connected: return true;
    case ConnectStart::Failed: return false;
    case ConnectStart::InProgress: break;
    }
    // A writable socket only means the attempt ended; connectSucceeded reads SO_ERROR to tell
    // success from refusal. A timeout returns false without asking.
    return waitWritable(s, wait) == WaitResult::Ready && connectSucceeded(s);
}

bool probeConnect(const Endpoint& to, std::chrono::milliseconds wait)
{
    const SocketHandle s = openStream(to.family);
    if (s == kNoSocket)
        return false;
    // The connect is only tried when address reuse could be set.
    const bool ok = setReuseAddress(s) && connectWithin(s, to, wait);
    // The probe socket is closed on every path once it exists, whether or not the connect worked.
    closeSocket(s);
    return ok;
}

// "[fe80::1]:443" gives host "fe80::1", and "box:5000" gives host "box" with port 5000.
bool splitHostPort(const std::string& text, std::string& host, uint16_t& port)
{
    std::string portText;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos || close + 1 >= text.size() || text[close + 1] != ':')
            return false;
        host = text.substr(1, close - 1);
        portText = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        // Unbracketed text may hold only one colon, so an IPv6 literal must come in brackets.
        if (colon == std::string::npos || text.find(':') != colon)
            return false;
        host = text.substr(0, colon);
        portText = text.substr(colon + 1);
    }
    // The five-character cap keeps the digit loop from overflowing; "99999" passes this check and
    // is refused by the range test below.
    if (host.empty() || portText.empty() || portText.size() > 5)
        return false;
    unsigned value = 0;
    for (char c : portText) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + unsigned(c - '0');
    }
    if (value > 65535)
        return false;
    port = uint16_t(value);
    return true;
}

} // namespace bw::net
