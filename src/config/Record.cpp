/*
 * A Record holds a byte buffer together with the tables that name its fields. Every accessor finds
 * the key's row by searching those tables in order. It then reads or writes the bytes at that
 * row's offset through the FieldTable helpers. An unknown key therefore costs no bytes: it reads
 * as 0 or empty, and setting it returns false.
 */
#include "config/Record.h"

#include <algorithm>
#include <cstring>

namespace bw::config {

// One table only, and a zeroed buffer exactly as long as that table's end.
Record::Record(RecordKind kind)
    : m_tables {&recordTable(kind)}
    , m_bytes(recordLength(kind), 0)
{
}

Record Record::basic(int layout)
{
    // Tables go basic first, then any tail. Example: layout 1 maps to supplier 2, which picks the
    // Irdrm tail, with a length of 4080. Layout 0 has no tail, and out-of-range layouts are
    // clamped.
    Record r;
    r.m_tables.push_back(&recordTable(RecordKind::Basic));
    if (const RecordTable* tail = drmTailTable(drmSupplierOfLayout(layout)))
        r.m_tables.push_back(tail);
    r.m_bytes.assign(basicLayoutLength(layout), 0);
    return r;
}

void Record::clear()
{
    std::fill(m_bytes.begin(), m_bytes.end(), 0);
}

const Field* Record::find(std::string_view key) const
{
    // The first table holding the key wins, so the basic block is searched before the tail.
    for (const RecordTable* t : m_tables)
        if (const Field* f = findField(*t, key))
            return f;
    return nullptr;
}

int64_t Record::integer(std::string_view key) const
{
    const Field* f = find(key);
    return f ? fieldInteger(*f, m_bytes) : 0;
}

bool Record::setInteger(std::string_view key, int64_t value)
{
    const Field* f = find(key);
    // A text field refuses an integer. setValue below accepts any kind of field.
    if (!f || !f->isInteger())
        return false;
    setFieldInteger(*f, m_bytes, value);
    return true;
}

QByteArray Record::text(std::string_view key) const
{
    const Field* f = find(key);
    return f ? fieldText(*f, m_bytes) : QByteArray();
}

bool Record::setText(std::string_view key, QByteArrayView text)
{
    const Field* f = find(key);
    if (!f || !f->isText())
        return false;
    setFieldText(*f, m_bytes, text);
    return true;
}

QByteArray Record::value(std::string_view key) const
{
    const Field* f = find(key);
    return f ? fieldIniValue(*f, m_bytes) : QByteArray();
}

bool Record::setValue(std::string_view key, QByteArrayView value)
{
    const Field* f = find(key);
    if (!f)
        return false;
    setFieldIniValue(*f, m_bytes, value);
    return true;
}

void Record::assignBytes(std::span<const uint8_t> source)
{
    // The copy covers the shorter of the two. Bytes past a short source keep their old values, and
    // a long source is cut off.
    const size_t n = std::min(source.size(), m_bytes.size());
    std::memcpy(m_bytes.data(), source.data(), n);
}

} // namespace bw::config
