#include "FleetRunner.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace bw::cli {

void runFleetJobs(const std::vector<QString>& keys, int parallel, const std::function<bool(size_t)>& run,
    const std::function<void(const FleetProgress&)>& progress)
{
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<bool> started(keys.size(), false);
    std::set<QString> busy;
    FleetProgress state {0, keys.size(), 0};

    // The first job not yet started whose box is free; keys.size() when none is ready.
    auto next = [&] {
        for (size_t i = 0; i < keys.size(); ++i)
            if (!started[i] && !busy.contains(keys[i]))
                return i;
        return keys.size();
    };
    auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            size_t i = keys.size();
            changed.wait(lock, [&] {
                i = next();
                return i < keys.size() || std::find(started.begin(), started.end(), false) == started.end();
            });
            if (i == keys.size())
                return; // every job has been taken
            started[i] = true;
            busy.insert(keys[i]);
            lock.unlock();
            const bool passed = run(i);
            lock.lock();
            busy.erase(keys[i]);
            ++state.done;
            if (!passed)
                ++state.failed;
            if (progress)
                progress(state);
            changed.notify_all();
        }
    };
    const size_t threads = std::min(keys.size(), size_t(std::max(parallel, 1)));
    std::vector<std::thread> pool;
    for (size_t t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (std::thread& t : pool)
        t.join();
}

} // namespace bw::cli
