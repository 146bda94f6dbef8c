#pragma once
// Fixed pauses and periods (the 2 s and 3 s waits of a write, the 10 s keep-alive, the 3 s
// probe) go through a Clock so that tests can run them at once while the product waits for
// real. A pause can be cut short through a PauseInterrupt (a thread told to stop).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace bw {

// Wakes a pause early; once triggered it stays triggered until reset.
class PauseInterrupt {
public:
    void trigger();
    void reset();
    bool triggered() const;
    // Waits up to `real` wall-clock time; returns false when triggered.
    bool waitFor(std::chrono::milliseconds real);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_triggered = false;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Pauses for `duration`; returns false when `interrupt` cut the pause short.
    virtual bool pause(std::chrono::milliseconds duration, PauseInterrupt* interrupt = nullptr) = 0;
};

// Waits the real time.
class SystemClock : public Clock {
public:
    bool pause(std::chrono::milliseconds duration, PauseInterrupt* interrupt = nullptr) override;
};

// Remembers every pause asked for and waits only `realPause` for each (tests, benchmarks).
class FastClock : public Clock {
public:
    explicit FastClock(std::chrono::microseconds realPause = std::chrono::microseconds(0))
        : m_realPause(realPause)
    {
    }
    bool pause(std::chrono::milliseconds duration, PauseInterrupt* interrupt = nullptr) override;
    std::vector<std::chrono::milliseconds> pauses() const;
    int count() const { return m_count.load(); }

private:
    std::chrono::microseconds m_realPause;
    mutable std::mutex m_mutex;
    std::vector<std::chrono::milliseconds> m_pauses;
    std::atomic<int> m_count {0};
};

// The clock of the program: real waits.
Clock& systemClock();

} // namespace bw
