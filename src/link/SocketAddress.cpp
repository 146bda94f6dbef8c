// Address resolution and comparison: the same calls on POSIX and Winsock, only the headers
// differ.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include "link/Socket.h"
#include "link/SocketPlatform.h"

#include <cstring>

namespace bw::net {
namespace {

int familyOf(Family f)
{
    return f == Family::V6 ? AF_INET6 : AF_INET;
}

} // namespace

bool resolve(const std::string& host, uint16_t port, Family family, Lookup lookup, Endpoint& out)
{
    // On Windows this starts Winsock on first use; if the socket library cannot start, resolution
    // fails before any lookup.
    if (!socketsReady())
        return false;
    // This case skips getaddrinfo and builds the sockaddr_in by hand.
    if (lookup == Lookup::NumericOnly && family == Family::V4) {
        // Only the dotted quad: getaddrinfo would also take the short forms ("10.1", "1").
        sockaddr_in v4 {};
        v4.sin_family = AF_INET;
        v4.sin_port = htons(port);
        if (::inet_pton(AF_INET, host.c_str(), &v4.sin_addr) != 1)
            return false;
        // Zeroing first clears bytes left behind by an earlier, longer address such as a
        // sockaddr_in6.
        std::memset(out.storage, 0, sizeof out.storage);
        std::memcpy(out.storage, &v4, sizeof v4);
        out.length = sizeof v4;
        out.family = family;
        return true;
    }
    addrinfo hints {};
    hints.ai_family = familyOf(family);
    // AI_NUMERICHOST stops a NumericOnly lookup from falling back to name resolution, so only
    // address literals are accepted.
    hints.ai_flags = lookup == Lookup::NumericOnly ? AI_NUMERICHOST : 0;
    addrinfo* result = nullptr;
    // The port goes in as decimal service text, e.g. 8080 becomes "8080", and getaddrinfo stores
    // it in network order.
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &result) != 0 || !result)
        return false;
    // Only the first result is used. If it is larger than the 128-byte storage the call fails,
    // `out` stays unchanged, and the list is still freed.
    const bool fits = result->ai_addrlen <= sizeof out.storage;
    if (fits) {
        std::memset(out.storage, 0, sizeof out.storage);
        std::memcpy(out.storage, result->ai_addr, result->ai_addrlen);
        out.length = unsigned(result->ai_addrlen);
        out.family = family;
    }
    ::freeaddrinfo(result);
    return fits;
}

bool sameHost(const Endpoint& a, const Endpoint& b)
{
    const auto* x = reinterpret_cast<const sockaddr*>(a.storage);
    const auto* y = reinterpret_cast<const sockaddr*>(b.storage);
    if (x->sa_family != y->sa_family)
        return false;
    if (x->sa_family == AF_INET)
        return std::memcmp(&reinterpret_cast<const sockaddr_in*>(x)->sin_addr, &reinterpret_cast<const sockaddr_in*>(y)->sin_addr,
                   sizeof(in_addr))
            == 0;
    if (x->sa_family == AF_INET6)
        return std::memcmp(&reinterpret_cast<const sockaddr_in6*>(x)->sin6_addr,
                   &reinterpret_cast<const sockaddr_in6*>(y)->sin6_addr, sizeof(in6_addr))
            == 0;
    // Addresses of any other family never match, including an Endpoint that was never filled,
    // whose zeroed storage holds neither AF_INET nor AF_INET6.
    return false;
}

} // namespace bw::net
