#pragma once
// A record held in memory: its bytes (host order) and the tables that name them. A basic
// record instance has two tables (the basic block and its DRM tail); every other record one.
// Values are read and written by key through the tables, so pages, the CLI and comparisons
// need no per-field code:
//   record.integer("Volume"); record.setInteger("Volume", 80);
//   record.text("HomePage");  record.setText("HomePage", "http://a");
//   record.value("UpCheckInterval") == "-1";   record.setValue("Volume", "80");
// Unknown keys read as 0 / empty and sets on them return false.
#include "config/RecordTables.h"

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

namespace bw::config {

class Record {
public:
    Record() = default;
    // A supplementary record or OtherSettings, sized to its table.
    explicit Record(RecordKind kind);
    // A basic record of one DRM layout (0 .. 5), sized to that layout's length.
    static Record basic(int layout);

    std::span<uint8_t> bytes() { return m_bytes; }
    std::span<const uint8_t> bytes() const { return m_bytes; }
    uint8_t* data() { return m_bytes.data(); }
    const uint8_t* data() const { return m_bytes.data(); }
    uint32_t size() const { return uint32_t(m_bytes.size()); }
    void clear();

    // The tables of this record: one, or the basic block then the tail.
    std::span<const RecordTable* const> tables() const { return {m_tables.data(), m_tables.size()}; }
    const Field* find(std::string_view key) const;

    int64_t integer(std::string_view key) const;
    bool setInteger(std::string_view key, int64_t value);
    QByteArray text(std::string_view key) const;
    bool setText(std::string_view key, QByteArrayView text);
    // Ini form of any field (text as stored, integers as signed decimal).
    QByteArray value(std::string_view key) const;
    bool setValue(std::string_view key, QByteArrayView value);

    // Copies the bytes of `other` (same layout) or as many as fit.
    void assignBytes(std::span<const uint8_t> source);

    bool operator==(const Record& other) const { return m_bytes == other.m_bytes; }

private:
    std::vector<const RecordTable*> m_tables;
    std::vector<uint8_t> m_bytes;
};

} // namespace bw::config
