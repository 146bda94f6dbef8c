#pragma once
// Read-back comparison by key: the lists come from comparisonKeys() (RecordTables.h) or from
// the keys a line file names.
#include "config/Record.h"

#include <QByteArray>

#include <span>
#include <string_view>

namespace bw::config {

// Appends "  key\r\n" to `list` for each key whose value differs between `sent` and `back`:
// integers by value, texts byte by byte up to the terminating zero. Keys that neither record
// has are skipped. Returns true when nothing differed.
bool appendDifferences(std::span<const std::string_view> keys, const Record& sent, const Record& back, QByteArray& list);

} // namespace bw::config
