// A box that leaves the station and arrives again: the listeners close (connects are refused,
// as when nothing answers at the address) and reopen on the same ports.
#include "StbSimulator.h"

#include "link/Socket.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace stbsim {

namespace {

socklen_t addressLength(const sockaddr_storage& a)
{
    // bind needs the exact structure size for the family, and any family other than IPv6 is
    // treated as IPv4.
    return a.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

} // namespace

void StbSimulator::leave()
{
    setPresence(false);
}

void StbSimulator::arrive()
{
    setPresence(true);
}

void StbSimulator::setPresence(bool present)
{
    std::unique_lock lock(m_presenceMutex);
    // With no wake pipe open, or while stopping, nothing is requested and the call returns at
    // once.
    if (m_wakePipe[1] < 0 || m_state.stopping)
        return;
    m_wantPresent = present;
    // Taking the round count before waking the loop means the wait ends only after applyPresence
    // has handled this request, whether it succeeded or not.
    const uint64_t round = m_presenceRounds;
    const char c = 'p';
    // If the wake byte cannot be written, the call returns without waiting, while m_wantPresent
    // keeps the new value.
    if (::write(m_wakePipe[1], &c, 1) != 1)
        return;
    m_presenceCv.wait(lock, [&] { return m_presenceRounds != round || m_state.stopping; });
}

bool StbSimulator::listenAgain()
{
    for (const sockaddr_storage& a : m_bound) {
        const int fd = ::socket(a.ss_family, SOCK_STREAM, IPPROTO_TCP);
        const int one = 1;
        if (fd < 0)
            return false;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // V6ONLY keeps an IPv6 socket from also taking the IPv4 port of the same number.
        if (a.ss_family == AF_INET6)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&a), addressLength(a)) != 0 || ::listen(fd, 16) != 0) {
            bw::net::closeSocket(fd);
            // Sockets opened before the failure stay in m_listenFds, and applyPresence closes
            // them.
            return false;
        }
        m_listenFds.push_back(fd);
    }
    return true;
}

void StbSimulator::applyPresence()
{
    const bool want = m_wantPresent;
    if (want != m_present) {
        if (!want) {
            for (int fd : m_listenFds)
                ::close(fd);
            m_listenFds.clear();
            // Shutting down open client sockets makes a blocked reader see end of stream. The
            // descriptors are not closed here.
            std::lock_guard lock(m_connMutex);
            for (int fd : m_connFds)
                ::shutdown(fd, SHUT_RDWR);
        } else if (!listenAgain()) {
            for (int fd : m_listenFds)
                ::close(fd);
            m_listenFds.clear();
            std::lock_guard lock(m_presenceMutex);
            ++m_presenceRounds; // stays away; the next arrive() tries again
            m_presenceCv.notify_all();
            return;
        }
    }
    std::lock_guard lock(m_presenceMutex);
    // m_present changes only when the switch worked, but the round is bumped in every outcome so
    // setPresence returns.
    m_present = want;
    ++m_presenceRounds;
    m_presenceCv.notify_all();
}

} // namespace stbsim
