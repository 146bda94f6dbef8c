/*
 * PauseInterrupt is a flag guarded by a mutex and signalled through a condition variable. trigger
 * sets it and wakes every waiter, reset clears it, and waitFor sleeps until the flag is set or the
 * time runs out. SystemClock waits the real duration. FastClock records each duration it is asked
 * for and waits only its configured real pause.
 */
#include "common/Clock.h"

#include <thread>

namespace bw {

void PauseInterrupt::trigger()
{
    {
        std::lock_guard lock(m_mutex);
        m_triggered = true;
    }
    m_cv.notify_all();
}

void PauseInterrupt::reset()
{
    std::lock_guard lock(m_mutex);
    m_triggered = false;
}

bool PauseInterrupt::triggered() const
{
    std::lock_guard lock(m_mutex);
    return m_triggered;
}

bool PauseInterrupt::waitFor(std::chrono::milliseconds real)
{
    std::unique_lock lock(m_mutex);
    // An interrupt triggered earlier and not reset ends the wait at once with false.
    return !m_cv.wait_for(lock, real, [this] { return m_triggered; });
}

bool SystemClock::pause(std::chrono::milliseconds duration, PauseInterrupt* interrupt)
{
    if (interrupt)
        return interrupt->waitFor(duration);
    std::this_thread::sleep_for(duration);
    return true;
}

bool FastClock::pause(std::chrono::milliseconds duration, PauseInterrupt* interrupt)
{
    {
        std::lock_guard lock(m_mutex);
        m_pauses.push_back(duration);
    }
    ++m_count;
    // Microseconds truncate here: a 500 µs real pause becomes 0 ms and takes the plain sleep
    // branch below.
    const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(m_realPause);
    if (interrupt) {
        if (m_realPause.count() == 0)
            return !interrupt->triggered();
        // Sub-millisecond pauses still give way to other threads.
        return real.count() > 0 ? interrupt->waitFor(real) : (std::this_thread::sleep_for(m_realPause), !interrupt->triggered());
    }
    if (m_realPause.count() > 0)
        std::this_thread::sleep_for(m_realPause);
    return true;
}

std::vector<std::chrono::milliseconds> FastClock::pauses() const
{
    std::lock_guard lock(m_mutex);
    return m_pauses;
}

Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace bw
