#pragma once
// Field tables: one row per named field of a fixed-layout record (offset, width, type, ini key,
// ini default, and the value rules of the import and of the send). Everything that walks a
// record - wire conversion, ini load and save, the scan's key list, read-back comparison, CLI
// get/set and page binding - walks these rows instead of naming fields in code.
//
// Generic access API (what pages, the CLI and comparisons use):
//   const Field* findField(table, "Volume")          row of a key (exact case), or nullptr
//   Record::find("Volume")                            the same across a record's tables
//   fieldInteger(field, bytes) / setFieldInteger(...) integer value in host order; u8/u16/u32
//                                                    zero-extended, i32 sign-extended; a set
//                                                    keeps the low `width` bytes (like a C cast)
//   fieldText(field, bytes) / setFieldText(...)       text up to the first NUL; a set cuts to
//                                                    width - 1 bytes and zero-fills the slot
//   fieldIniValue(field, bytes)                       the value as the ini file shows it: text
//                                                    as stored, integers as signed decimal
//                                                    (u32 >= 2^31 becomes negative)
//   setFieldIniValue(field, bytes, "123")             parses like the private-profile integer
//                                                    reader for integers, stores text as given
// Record (Record.h) wraps these with key lookup: record.integer("Volume"),
// record.setText("HomePage", "http://a"), record.value("UpCheckInterval") -> "-1".
// Texts are GBK bytes (QByteArray); nothing here re-encodes them.
//
// Where the rest lives: RecordTables.h (the tables, DRM layouts, comparison key lists),
// Record.h (a record by key), ConfigStore.h (the store and supplier flags), RecordWire.h (byte
// order, the link's conversions, taking a basic reply), IniFile.h (private-profile files),
// IniLoad.h / IniSave.h (records <-> ini), ImportExport.h (the import and export operations),
// Validation.h (scan and checks), Comparison.h (difference lists), ConfigTexts.h (messages).
#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <span>
#include <string_view>

namespace bw::config {

enum class FieldType : uint8_t { U8, U16, U32, I32, Text, Reserved };

// An inclusive range of values; `on` false means "no rule".
struct ValueRange {
    bool on = false;
    int64_t lo = 0;
    int64_t hi = 0;
    constexpr bool contains(int64_t v) const { return !on || (v >= lo && v <= hi); }
};
constexpr ValueRange range(int64_t lo, int64_t hi)
{
    return {true, lo, hi};
}

struct Field {
    std::string_view key; // ini key and field name; empty for reserved bytes
    uint32_t offset = 0; // from the start of the record
    uint32_t width = 0; // bytes (text: including the terminator)
    FieldType type = FieldType::Reserved;
    std::string_view iniDefault; // value taken when the key is missing (integers as decimal)
    uint32_t importChars = 0; // at most this many characters on import (0: width - 1)
    ValueRange importRule {}; // value rule of the import checks (on the stored value)
    ValueRange sendRange {}; // values outside are sent as `sendFallback` (on the copy)
    int32_t sendFallback = 0;

    constexpr bool isInteger() const
    {
        return type == FieldType::U8 || type == FieldType::U16 || type == FieldType::U32 || type == FieldType::I32;
    }
    constexpr bool isText() const { return type == FieldType::Text; }
    constexpr bool isNamed() const { return type != FieldType::Reserved; }
    constexpr uint32_t end() const { return offset + width; }
    constexpr uint32_t maxImportChars() const { return importChars ? importChars : width - 1; }
};

// One record, or the part of a record that one ini section holds (the basic block, a DRM tail).
struct RecordTable {
    std::string_view name; // record name as the CLI and pages call it
    std::string_view section; // ini section the keys live in
    uint32_t begin = 0; // first byte covered (a DRM tail starts at 3992)
    uint32_t end = 0; // one past the last byte covered
    std::span<const Field> fields;
    // Order in which the export writes the keys, when it differs from the row order.
    std::span<const std::string_view> exportOrder {};
};

const Field* findField(const RecordTable& table, std::string_view key);

int64_t fieldInteger(const Field& field, std::span<const uint8_t> record);
void setFieldInteger(const Field& field, std::span<uint8_t> record, int64_t value);
QByteArray fieldText(const Field& field, std::span<const uint8_t> record);
void setFieldText(const Field& field, std::span<uint8_t> record, QByteArrayView text, uint32_t maxChars = 0);

QByteArray fieldIniValue(const Field& field, std::span<const uint8_t> record);
void setFieldIniValue(const Field& field, std::span<uint8_t> record, QByteArrayView value);

// A key of the tables as bytes (for ini calls).
inline QByteArrayView keyBytes(std::string_view key)
{
    return QByteArrayView(key.data(), qsizetype(key.size()));
}

// The integer at the start of `text` as the private-profile reader takes it: optional blanks,
// an optional sign, then decimal digits; 0 when there are none. Wraps like a 32-bit integer.
int32_t parseIniInteger(QByteArrayView text);

} // namespace bw::config
