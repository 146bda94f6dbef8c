#pragma once
// A console reporter that also keeps each benchmark's real time per iteration, in
// nanoseconds, so a benchmark program can print ratios against the baselines of the same run.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bwbench {

class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With --benchmark_repetitions the mean stands for the benchmark.
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0 && (r.run_type != Run::RT_Aggregate || r.aggregate_name == "mean"))
                m_nanos[r.run_type == Run::RT_Aggregate ? r.run_name.str() : r.benchmark_name()]
                    = r.GetAdjustedRealTime() * toNanos(r.time_unit);
    }

    bool has(const std::string& name) const { return m_nanos.contains(name); }
    // Nanoseconds per iteration of the benchmark called `prefix`, else of the first one whose
    // name starts with it (0: none).
    double nanos(const std::string& prefix) const
    {
        if (auto it = m_nanos.find(prefix); it != m_nanos.end())
            return it->second;
        for (const auto& [name, value] : m_nanos)
            if (name.rfind(prefix, 0) == 0)
                return value;
        return 0.0;
    }

private:
    static double toNanos(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kSecond: return 1e9;
        default: return 1.0;
        }
    }
    std::map<std::string, double> m_nanos;
};

} // namespace bwbench
