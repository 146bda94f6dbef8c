#pragma once
// The keep-alive thread of the site session: while the link's ConnectedFlag is 1 it sends
// KeepAlive (4120, header only, no answer) and pauses for the period; the first one goes out
// at once. The link's transaction lock keeps it out of every other exchange.
#include "common/Clock.h"
#include "link/StbLink.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace bw::site {

class KeepAlive {
public:
    static constexpr std::chrono::milliseconds kPeriod {10000};

    KeepAlive(link::StbLink& link, Clock& clock, std::chrono::milliseconds period = kPeriod);
    ~KeepAlive();
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

    // Starts the thread (stopping a previous one first).
    void start();
    // Wakes the thread from its pause and waits for it to end.
    void stop();
    // Takes effect at the next start.
    void setPeriod(std::chrono::milliseconds period) { m_period = period; }
    bool running() const { return m_running.load(); }
    int sent() const { return m_sent.load(); }

private:
    void run();
    bool sendOne();

    link::StbLink& m_link;
    Clock& m_clock;
    std::chrono::milliseconds m_period;
    PauseInterrupt m_interrupt;
    std::thread m_thread;
    std::atomic<bool> m_running {false};
    std::atomic<int> m_sent {0};
};

} // namespace bw::site
