#include "production/station/AutoConnectProbe.h"

#include "link/Socket.h"

#include <algorithm>

namespace bw::production {

bool probeTcp(const QString& address, uint16_t port, std::chrono::milliseconds wait, PauseInterrupt* stop)
{
    if (stop && stop->triggered())
        return false;
    net::Endpoint to;
    if (!net::resolve(address.trimmed().toStdString(), port, net::Family::V4, net::Lookup::NumericOnly, to))
        return false;
    const net::SocketHandle socket = net::openStream(net::Family::V4);
    if (socket == net::kNoSocket)
        return false;
    net::setReuseAddress(socket);
    bool open = false;
    const net::ConnectStart started = net::beginConnect(socket, to);
    if (started == net::ConnectStart::Connected) {
        open = true;
    } else if (started == net::ConnectStart::InProgress) {
        // Wait for writability in short slices so that a stop is noticed promptly.
        const net::Deadline deadline = net::deadlineAfter(wait);
        while (!(stop && stop->triggered())) {
            const auto now = std::chrono::steady_clock::now();
            if (now >= deadline)
                break;
            const net::WaitResult w = net::waitWritableUntil(socket, std::min(deadline, now + std::chrono::milliseconds(100)));
            if (w == net::WaitResult::Error)
                break;
            if (w == net::WaitResult::Ready) {
                open = net::connectSucceeded(socket);
                break;
            }
        }
    }
    net::closeSocket(socket);
    return open;
}

void AutoConnectProbe::start(const QString& address, uint16_t port, ProbeHooks hooks, ProbeTimes times)
{
    stop();
    m_stop.reset();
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
        ++m_knocks;
        if (m_stop.triggered())
            break;
        const bool session = hooks.sessionOpen && hooks.sessionOpen();
        if (answered && !session) {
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
