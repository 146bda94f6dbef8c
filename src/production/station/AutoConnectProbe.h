#pragma once
// Auto connect: a thread that knocks at the station's box address (a TCP connect that is
// closed at once) every few seconds. When something answers and no session is open it asks
// for a connect and waits until that connect has ended; when nothing answers while a session
// is open, the box has left and the session is closed. The waits go through the clock and end
// early when the probe is stopped.
#include "common/Clock.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace bw::production {

// One knock: true when a TCP connection to address:port opened within `wait` (IPv4 text
// address). Ends early, returning false, when `stop` is triggered.
bool probeTcp(const QString& address, uint16_t port, std::chrono::milliseconds wait, PauseInterrupt* stop = nullptr);

struct ProbeHooks {
    std::function<bool()> sessionOpen;
    // Starts the connect and returns once it has ended (or the probe is stopping: `stop`).
    std::function<void(PauseInterrupt& stop)> connect;
    // The box left while a session was open.
    std::function<void()> boxLeft;
};

struct ProbeTimes {
    std::chrono::milliseconds connectWait {3000};
    std::chrono::milliseconds beforeConnect {50};
    std::chrono::milliseconds between {3000};
};

class AutoConnectProbe {
public:
    explicit AutoConnectProbe(Clock& clock = systemClock())
        : m_clock(clock)
    {
    }
    ~AutoConnectProbe() { stop(); }
    AutoConnectProbe(const AutoConnectProbe&) = delete;
    AutoConnectProbe& operator=(const AutoConnectProbe&) = delete;

    // Starts the thread (a running probe is stopped first).
    void start(const QString& address, uint16_t port, ProbeHooks hooks, ProbeTimes times = {});
    // Ends the thread: the running wait is cut short, then joined.
    void stop();
    bool running() const { return m_thread.joinable(); }
    int knocks() const { return m_knocks.load(); }

private:
    void loop(QString address, uint16_t port, ProbeHooks hooks, ProbeTimes times);

    Clock& m_clock;
    PauseInterrupt m_stop;
    std::thread m_thread;
    std::atomic<int> m_knocks {0};
};

} // namespace bw::production
