#pragma once
// After a write: read the whole configuration back and compare what the STB now holds with
// what was sent. Every differing field adds the line "  key\r\n" to RewrittenParameterList.
//
// CompareReadBack compares fixed lists (the site tool and the production flow);
// CompareWithLineIni compares the keys that the line's parameter ini file names (the
// production write).
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "site/ConfigRead.h"

#include <QByteArray>
#include <span>
#include <string_view>

namespace bw::site {

// The supplementary records a write sent (the basic record is always sent).
class WrittenRecords {
public:
    void add(config::RecordKind kind) { m_mask |= 1u << unsigned(kind); }
    bool has(config::RecordKind kind) const { return m_mask & (1u << unsigned(kind)); }

private:
    uint32_t m_mask = 0;
};

// 1 when every compared field matches, 0 when one differs or the read-back failed (then the
// list is left as it was). With `written`, only the records the write sent are compared; a
// record the comparison would cover that was not sent, and whose values differ from the
// STB's, adds its section name ("  SIP\r\n") to `notWritten` instead.
int CompareReadBack(ConfigReader& reader, config::ConfigStore& store, QByteArray& rewrittenParameterList,
    const WrittenRecords* written = nullptr, QByteArray* notWritten = nullptr);

// Compares the comparison keys of one record pair into `list`; returns false on a difference.
bool compareFields(
    std::span<const std::string_view> keys, const config::Record& sent, const config::Record& back, QByteArray& list);

// The line ini file's comparison (reads store.iniPath). Returns 1 or 0; file problems are
// reported through `reporter`.
int CompareWithLineIni(const config::ConfigStore& store, Reporter& reporter, QByteArray& rewrittenParameterList);

} // namespace bw::site
