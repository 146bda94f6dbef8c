/*
 * Reads and writes single fields of a record's bytes as the table rows describe them, and converts
 * between field values and their ini text. Each accessor first checks that the field ends within
 * the given bytes; if not, it returns 0 or an empty text, or writes nothing. The ini functions
 * dispatch on the field type to the integer or text accessors.
 */
#include "config/FieldTable.h"

#include "link/ByteOrder.h"

#include <algorithm>
#include <cstring>

namespace bw::config {

const Field* findField(const RecordTable& table, std::string_view key)
{
    for (const Field& f : table.fields)
        if (f.isNamed() && f.key == key)
            return &f;
    return nullptr;
}

int64_t fieldInteger(const Field& field, std::span<const uint8_t> record)
{
    if (field.end() > record.size())
        return 0;
    const uint8_t* p = record.data() + field.offset;
    switch (field.type) {
    case FieldType::U8: return *p;
    case FieldType::U16: return loadHost<uint16_t>(p);
    case FieldType::U32: return loadHost<uint32_t>(p);
    case FieldType::I32: return loadHost<int32_t>(p);
    default: return 0;
    }
}

void setFieldInteger(const Field& field, std::span<uint8_t> record, int64_t value)
{
    if (field.end() > record.size())
        return;
    uint8_t* p = record.data() + field.offset;
    switch (field.type) {
    case FieldType::U8: *p = uint8_t(value); break;
    case FieldType::U16: storeHost<uint16_t>(p, uint16_t(value)); break;
    case FieldType::U32:
    // U32 and I32 share one 4-byte store that keeps the low bits, so -1 and 4294967295 store the
    // same bytes.
    case FieldType::I32: storeHost<uint32_t>(p, uint32_t(value)); break;
    default: break;
    }
}

QByteArray fieldText(const Field& field, std::span<const uint8_t> record)
{
    if (field.end() > record.size())
        return {};
    const char* p = reinterpret_cast<const char*>(record.data() + field.offset);
    // strnlen caps the length at the width, so a slot with no terminator yields all width bytes.
    return QByteArray(p, qsizetype(::strnlen(p, field.width)));
}

void setFieldText(const Field& field, std::span<uint8_t> record, QByteArrayView text, uint32_t maxChars)
{
    if (field.end() > record.size() || field.width == 0)
        return;
    // A maxChars of 0, or one above width - 1, gives width - 1 so the terminator always fits; with
    // width 32 and maxChars 40, at most 31 bytes are copied.
    const uint32_t limit = std::min(maxChars ? maxChars : field.width - 1, field.width - 1);
    // Stop at an embedded NUL as a C string copy would.
    const qsizetype nul = text.indexOf('\0');
    const qsizetype length = std::min<qsizetype>(nul < 0 ? text.size() : nul, limit);
    uint8_t* p = record.data() + field.offset;
    std::memset(p, 0, field.width);
    if (length > 0)
        std::memcpy(p, text.data(), size_t(length));
}

QByteArray fieldIniValue(const Field& field, std::span<const uint8_t> record)
{
    if (field.isText())
        return fieldText(field, record);
    if (!field.isInteger())
        return {};
    const int64_t v = fieldInteger(field, record);
    // 32-bit fields are written as signed decimal; narrower ones are zero-extended already.
    const int64_t shown = (field.width == 4) ? int64_t(int32_t(uint32_t(v))) : v;
    return QByteArray::number(qlonglong(shown));
}

void setFieldIniValue(const Field& field, std::span<uint8_t> record, QByteArrayView value)
{
    if (field.isText())
        setFieldText(field, record, value);
    else if (field.isInteger())
        setFieldInteger(field, record, parseIniInteger(value));
}

int32_t parseIniInteger(QByteArrayView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + uint32_t(text[i] - '0');
    // Digit overflow and negation wrap in unsigned arithmetic before the cast: "-1" gives -1,
    // "4294967297" gives 1, and "abc" gives 0.
    return int32_t(negative ? 0u - value : value);
}

} // namespace bw::config
