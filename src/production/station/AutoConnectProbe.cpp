/*
 * Knocks at the box with a non-blocking TCP connect and drives the auto-connect thread from the
 * results. probeTcp polls in slices of at most 100 ms so that a stop is seen quickly. The thread
 * loop asks the hooks whether a session is open, then either asks for a connect or reports that
 * the box left. One PauseInterrupt is shared by stop(), the knock, the clock pauses and the
 * connect hook. Triggering it ends any wait and lets stop() join the thread.
 */
#include "production/station/AutoConnectProbe.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bw::production {

bool probeTcp(const QString& address, uint16_t port, std::chrono::milliseconds wait, PauseInterrupt* stop)
{
    // A probe that is already stopping opens no socket.
    if (stop && stop->triggered())
        return false;
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    // Only a numeric IPv4 text is accepted; anything else gives false without a socket.
    if (::inet_pton(AF_INET, address.trimmed().toLatin1().constData(), &to.sin_addr) != 1)
        return false;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP);
    if (fd < 0)
        return false;
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    bool open = false;
    // A non-blocking connect can succeed at once, for example to a local address.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
        open = true;
    } else if (errno == EINPROGRESS) {
        // Wait for writability in short slices so that a stop is noticed promptly.
        const auto deadline = std::chrono::steady_clock::now() + wait;
        // A timed-out slice (poll returns 0) loops until the deadline or a stop.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || (stop && stop->triggered()))
                break;
            pollfd p {fd, POLLOUT, 0};
            // With 250 ms left the slices are 100, 100 and 50 ms.
            const int r = ::poll(&p, 1, int(std::min<int64_t>(left.count(), 100)));
            // An interrupted poll is retried. Any other poll error ends the knock as closed.
            if (r < 0 && errno != EINTR)
                break;
            if (r > 0) {
                int error = 0;
                socklen_t len = sizeof error;
                // Writability only means the attempt finished; SO_ERROR tells whether it
                // connected. A refused port therefore gives false.
                open = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) == 0 && error == 0;
                break;
            }
        }
    }
    ::close(fd);
    return open;
}

void AutoConnectProbe::start(const QString& address, uint16_t port, ProbeHooks hooks, ProbeTimes times)
{
    // The old thread is joined before the interrupt is reset. Otherwise the new loop would start
    // with a triggered stop and end at once.
    stop();
    m_stop.reset();
    // The thread captures this; stop(), also called by the destructor, joins it before the object
    // goes away.
    m_thread = std::thread([this, address, port, hooks = std::move(hooks), times] { loop(address, port, hooks, times); });
}

void AutoConnectProbe::stop()
{
    m_stop.trigger();
    if (m_thread.joinable())
        m_thread.join();
}

void AutoConnectProbe::loop(QString address, uint16_t port, ProbeHooks hooks, ProbeTimes times)
{
    while (!m_stop.triggered()) {
        const bool answered = probeTcp(address, port, times.connectWait, &m_stop);
        // Every finished knock is counted, including one cut short by a stop.
        ++m_knocks;
        if (m_stop.triggered())
            break;
        // Without a sessionOpen hook the loop treats the session as closed.
        const bool session = hooks.sessionOpen && hooks.sessionOpen();
        if (answered && !session) {
            // A pause that returns false ends the loop, as does the stop check above.
            if (!m_clock.pause(times.beforeConnect, &m_stop))
                break;
            if (hooks.connect)
                hooks.connect(m_stop);
        } else if (!answered && session && hooks.boxLeft) {
            hooks.boxLeft();
        }
        if (!m_clock.pause(times.between, &m_stop))
            break;
    }
}

} // namespace bw::production
