#include "site/KeepAlive.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"

#include <array>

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
    stop();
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
    // The keep-alive builds its header in a buffer of its own under the transaction lock:
    // the link's staging area is rewritten by the exchange thread right after it releases the
    // lock (the header it has just received), so it cannot be shared with this thread.
    std::array<uint8_t, link::kHeaderSize> header {};
    storeBe16(header.data(), link::cmd::KeepAlive);
    link::TransactionSemaphore& lock = m_link.context().transactionSemaphore;
    lock.acquire();
    const bool sent = m_link.isOpen() && m_link.SendFrame(link::kHeaderPiece, header.data(), uint32_t(header.size())) == 0;
    lock.release();
    return sent;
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
