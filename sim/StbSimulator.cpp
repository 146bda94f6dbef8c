/*
 * Runs the simulated STB's listeners and one thread per accepted connection. start binds every
 * address and then starts an accept thread that polls the listeners together with the read end of
 * a wake pipe. A byte on the pipe makes that thread either apply a presence change or, once
 * m_state.stopping is set, return. Each connection runs SimConnection on the shared SimState,
 * whose mutex also guards the profile that profile() copies and editProfile changes. stop(), which
 * the destructor also calls, wakes and joins every thread and closes every descriptor.
 */
#include "StbSimulator.h"

#include "link/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace stbsim {

StbSimulator::StbSimulator(SimProfile profile)
{
    m_state.profile = std::move(profile);
}

StbSimulator::~StbSimulator() { stop(); }

SimProfile StbSimulator::profile()
{
    std::lock_guard lock(m_state.mutex);
    return m_state.profile;
}

void StbSimulator::editProfile(const std::function<void(SimProfile&)>& edit)
{
    std::lock_guard lock(m_state.mutex);
    edit(m_state.profile);
}

// The wake pipe is made first, so a failure on any later address can call stop() to close it along
// with the listeners already opened.
bool StbSimulator::start(const std::vector<std::string>& listen, std::string& error)
{
    if (::pipe(m_wakePipe) != 0) {
        error = "cannot create the wake pipe";
        return false;
    }
    for (const std::string& text : listen) {
        std::string host;
        uint16_t port = 0;
        if (!bw::net::splitHostPort(text, host, port)) {
            error = "not an address:port: " + text;
            stop();
            return false;
        }
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        // Only numeric addresses are accepted, so no name lookup takes place.
        hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
        addrinfo* res = nullptr;
        if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &res) != 0 || !res) {
            error = "not a numeric address: " + host;
            stop();
            return false;
        }
        const int fd = ::socket(res->ai_family, SOCK_STREAM, IPPROTO_TCP);
        const int one = 1;
        if (fd >= 0) {
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
            // V6-only lets an IPv6 listener and an IPv4 listener use the same port number.
            if (res->ai_family == AF_INET6)
                ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        }
        if (fd < 0 || ::bind(fd, res->ai_addr, res->ai_addrlen) != 0 || ::listen(fd, 16) != 0) {
            error = "cannot listen on " + text + ": " + std::strerror(errno);
            ::freeaddrinfo(res);
            bw::net::closeSocket(fd);
            stop();
            return false;
        }
        ::freeaddrinfo(res);
        // Port 0 lets the system pick a free port, and the bound address tells which one it chose.
        // The address is kept in m_bound so the same ports can be listened on again after a leave.
        sockaddr_storage bound{};
        socklen_t len = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &len);
        const uint16_t actual = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                                            : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
        m_listenFds.push_back(fd);
        m_ports.push_back(actual);
        m_bound.push_back(bound);
    }
    m_acceptThread = std::thread([this] { acceptLoop(); });
    return true;
}

void StbSimulator::acceptLoop()
{
    int nextId = 1;
    // The poll set is rebuilt every round because applyPresence can close or reopen the listeners
    // in m_listenFds.
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({m_wakePipe[0], POLLIN, 0});
        for (int fd : m_listenFds)
            fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // stop() sets this flag before writing to the pipe, so the wake-up it causes ends the loop
        // before the byte is read.
        if (m_state.stopping)
            return;
        // Any other pipe byte is a presence change request, and listeners are not served in that
        // same round.
        if (fds[0].revents) {
            char c;
            [[maybe_unused]] auto r = ::read(m_wakePipe[0], &c, 1);
            applyPresence();
            continue;
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            const int client = ::accept(fds[i].fd, nullptr, nullptr);
            if (client < 0)
                continue;
            const int one = 1;
            ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            ++m_accepted;
            // The descriptor is registered under m_connMutex before its thread starts, so stop()
            // can shut it down. Finished threads are joined here so the list does not keep growing
            // with old connections.
            std::lock_guard lock(m_connMutex);
            m_connFds.push_back(client);
            const int id = nextId++;
            reapFinished();
            auto done = std::make_shared<std::atomic<bool>>(false);
            // The thread owns `client`: after SimConnection returns, it removes the descriptor
            // from m_connFds, closes it, and marks itself done for reapFinished.
            m_connThreads.push_back({std::thread([this, client, id, done] {
                                         SimConnection(m_state, client, id).run();
                                         std::lock_guard guard(m_connMutex);
                                         std::erase(m_connFds, client);
                                         ::close(client);
                                         *done = true;
                                     }),
                                     done});
        }
    }
}

// Joins only threads that have set done, so it never blocks on a live connection. It is called
// with m_connMutex held.
void StbSimulator::reapFinished()
{
    for (auto it = m_connThreads.begin(); it != m_connThreads.end();) {
        if (*it->done) {
            it->thread.join();
            it = m_connThreads.erase(it);
        } else {
            ++it;
        }
    }
}

void StbSimulator::stop()
{
    // The order matters. The flag and stopCv come first so that waiters and the accept loop see
    // the stop. The pipe byte then wakes poll. Connections are shut down only after the accept
    // thread has been joined, so no new connection can be added meanwhile.
    m_state.stopping = true;
    m_state.stopCv.notify_all();
    if (m_wakePipe[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] auto w = ::write(m_wakePipe[1], &c, 1);
    }
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    {
        std::lock_guard lock(m_presenceMutex); // wakes a leave() or arrive() still waiting
        m_presenceCv.notify_all();
    }
    {
        std::lock_guard lock(m_connMutex);
        // shutdown, not close, makes blocked reads in the connection threads return, while each
        // thread still closes its own descriptor.
        for (int fd : m_connFds)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (auto& c : m_connThreads)
        if (c.thread.joinable())
            c.thread.join();
    m_connThreads.clear();
    for (int fd : m_listenFds)
        ::close(fd);
    m_listenFds.clear();
    // The descriptors are reset to -1 so that a second stop(), such as the destructor's after an
    // explicit call, skips the pipe write.
    for (int& fd : m_wakePipe) {
        bw::net::closeSocket(fd);
        fd = -1;
    }
}

} // namespace stbsim
