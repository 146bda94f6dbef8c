#pragma once
// Runs one job per box on a few threads: at most `parallel` at once, never two jobs of the same
// box key at the same time (a later one waits), each job to its end whatever the others do.
#include <QString>

#include <functional>
#include <vector>

namespace bw::cli {

struct FleetProgress {
    size_t done = 0;
    size_t total = 0;
    size_t failed = 0;
};

// `run(i)` does job i and returns whether it passed; `progress` is called after each job (from
// the thread that ran it, one call at a time).
void runFleetJobs(const std::vector<QString>& keys, int parallel, const std::function<bool(size_t)>& run,
    const std::function<void(const FleetProgress&)>& progress = {});

} // namespace bw::cli
