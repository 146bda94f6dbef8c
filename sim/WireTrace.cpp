/*
 * Records wire traffic in memory and, optionally, as JSON lines in a file. One mutex guards both,
 * and a condition variable lets waitUntil watch for new entries.
 */
#include "WireTrace.h"

namespace stbsim {

WireTrace::~WireTrace()
{
    if (m_file)
        std::fclose(m_file);
}

bool WireTrace::openFile(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    if (m_file)
        std::fclose(m_file);
    // Append mode keeps lines from earlier runs. An empty path just closes any open file and
    // counts as success.
    m_file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
    return path.empty() || m_file;
}

std::string WireTrace::toJson(const TraceEntry& e)
{
    // Each body byte becomes two lowercase hex characters, so {0x0A, 0xFF} gives "0aff". No
    // escaping is needed because every value written is a number, a boolean or hex.
    static const char* hex = "0123456789abcdef";
    std::string body;
    body.reserve(e.body.size() * 2);
    for (uint8_t b : e.body) {
        body += hex[b >> 4];
        body += hex[b & 15];
    }
    return std::string("{\"dir\":\"") + (e.direction == TraceEntry::Direction::In ? "in" : "out") + "\",\"conn\":"
        + std::to_string(e.connection) + ",\"code\":" + std::to_string(e.code) + ",\"length\":" + std::to_string(e.length)
        + ",\"body\":\"" + body + "\",\"enciphered\":" + (e.enciphered ? "true" : "false") + "}";
}

void WireTrace::add(TraceEntry entry)
{
    // With recording off, an entry is neither kept nor written, and waiters are not woken.
    if (!m_enabled)
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_file) {
            const std::string line = toJson(entry) + "\n";
            std::fwrite(line.data(), 1, line.size(), m_file);
            // Each line is flushed at once, so the file is complete up to the last entry even if
            // the process is killed.
            std::fflush(m_file);
        }
        m_entries.push_back(std::move(entry));
    }
    // The notification comes after the lock is released, so a woken waitUntil can take the lock at
    // once.
    m_cv.notify_all();
}

std::vector<TraceEntry> WireTrace::entries() const
{
    std::lock_guard lock(m_mutex);
    return m_entries;
}

void WireTrace::clear()
{
    std::lock_guard lock(m_mutex);
    // Only the in-memory entries are dropped; lines already written to the file stay.
    m_entries.clear();
}

bool WireTrace::waitUntil(const std::function<bool(const std::vector<TraceEntry>&)>& pred, std::chrono::milliseconds wait) const
{
    std::unique_lock lock(m_mutex);
    // pred runs under the lock on the live vector at each wake-up. The result is pred's value when
    // the wait ended, so a timeout still returns true if the condition came to hold just then.
    return m_cv.wait_for(lock, wait, [&] { return pred(m_entries); });
}

} // namespace stbsim
