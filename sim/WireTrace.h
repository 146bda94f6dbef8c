#pragma once
// Every command the simulator received and every answer it sent, in order.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace stbsim {

struct TraceEntry {
    enum class Direction { In, Out };
    Direction direction;
    int connection;      // 1 for the first accepted connection, 2 for the next ...
    uint16_t code;
    uint32_t length;     // the header's length field
    std::vector<uint8_t> body; // plain body (deciphered)
    bool enciphered;
};

class WireTrace {
public:
    ~WireTrace();
    // Also append each entry as one JSON line to `path` (empty: no file).
    bool openFile(const std::string& path);

    void add(TraceEntry entry);
    // Benchmarks switch recording off so that the simulator costs what an STB would.
    void setEnabled(bool on) { m_enabled = on; }
    bool enabled() const { return m_enabled; }
    std::vector<TraceEntry> entries() const;
    void clear();

    // Waits until `pred` holds for the entries so far, or the wait ends; returns whether it held.
    bool waitUntil(const std::function<bool(const std::vector<TraceEntry>&)>& pred, std::chrono::milliseconds wait) const;

    static std::string toJson(const TraceEntry& e);

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::vector<TraceEntry> m_entries;
    std::FILE* m_file = nullptr;
    std::atomic<bool> m_enabled{true};
};

} // namespace stbsim
