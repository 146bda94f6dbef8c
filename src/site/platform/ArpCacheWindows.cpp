#include "site/platform/ArpCache.h"

#include "common/platform/SystemError.h"

#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>

namespace bw::platform {

// The IP helper flushes the neighbour tables of every interface for IPv4 and IPv6 at once, in
// the process (no "arp -d" console). It needs an administrator; without one the call fails.
std::string flushArpCache(std::chrono::milliseconds)
{
    const DWORD status = FlushIpNetTable2(AF_UNSPEC, 0);
    return status == NO_ERROR ? std::string() : systemErrorText(status);
}

} // namespace bw::platform
