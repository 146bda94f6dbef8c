/*
 * Sends the keep-alive command from its own thread while the link reports connected, pausing the
 * set period between sends. start and stop bracket that thread, and the shared interrupt lets stop
 * end a pause early instead of waiting out the period.
 */
#include "site/KeepAlive.h"

#include "link/CommandCatalogue.h"

namespace bw::site {

KeepAlive::KeepAlive(link::StbLink& link, Clock& clock, std::chrono::milliseconds period)
    : m_link(link)
    , m_clock(clock)
    , m_period(period)
{
}

KeepAlive::~KeepAlive()
{
    stop();
}

void KeepAlive::start()
{
    // Stopping first means a joinable std::thread is never assigned over, which would terminate
    // the program.
    stop();
    // stop has just triggered the interrupt, so it is re-armed here or the new thread's first
    // pause would end at once.
    m_interrupt.reset();
    m_running = true;
    m_thread = std::thread([this] { run(); });
}

void KeepAlive::stop()
{
    m_interrupt.trigger();
    if (m_thread.joinable())
        m_thread.join();
    m_running = false;
}

bool KeepAlive::sendOne()
{
    // SendCommand takes the transaction lock and, for the keep-alive alone, frees it again.
    return m_link.isOpen() && m_link.SendCommand(link::cmd::KeepAlive, 0, nullptr) == 0;
}

void KeepAlive::run()
{
    while (m_link.context().connectedFlag.load() == 1) {
        if (sendOne())
            ++m_sent;
        if (!m_clock.pause(m_period, &m_interrupt))
            break;
    }
    m_running = false;
}

} // namespace bw::site
