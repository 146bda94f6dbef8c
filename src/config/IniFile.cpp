#include "config/IniFile.h"

#include "config/FieldTable.h"

#include <QFile>

namespace bw::config {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// [begin, end) of `text` trimmed of blanks within [from, to).
std::pair<qsizetype, qsizetype> trimSpan(QByteArrayView text, qsizetype from, qsizetype to)
{
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return {from, to};
}

char lowerChar(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

QByteArray lower(QByteArrayView v)
{
    const auto [b, e] = trimSpan(v, 0, v.size());
    QByteArray out(v.sliced(b, e - b).toByteArray());
    for (char& c : out)
        c = lowerChar(c);
    return out;
}

bool equalsIgnoringCase(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (lowerChar(a[i]) != lowerChar(b[i]))
            return false;
    return true;
}

QByteArray indexKey(QByteArrayView section, QByteArrayView key)
{
    QByteArray k = lower(section);
    k += '\0';
    k += lower(key);
    return k;
}

QByteArray keyLine(QByteArrayView key, QByteArrayView value)
{
    QByteArray raw;
    raw.reserve(key.size() + value.size() + 3);
    raw += key;
    raw += '=';
    raw += value;
    raw += "\r\n";
    return raw;
}

} // namespace

IniFile::IniFile(const QByteArray& bytes)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        m_lines.push_back(parse(bytes.mid(start, end - start)));
        start = end;
    }
}

IniFile::Line IniFile::parse(QByteArray raw)
{
    Line line;
    const auto [b, e] = trimSpan(raw, 0, raw.size());
    if (b < e && raw[b] == '[') {
        const qsizetype close = raw.indexOf(']', b);
        const auto [nb, ne] = trimSpan(raw, b + 1, close < 0 || close > e ? e : close);
        line.kind = Line::Section;
        line.nameAt = nb;
        line.nameLength = ne - nb;
    } else if (b < e && raw[b] != ';') {
        const qsizetype eq = raw.indexOf('=', b);
        if (eq >= 0 && eq < e) {
            const auto [nb, ne] = trimSpan(raw, b, eq);
            const auto [vb, ve] = trimSpan(raw, eq + 1, e);
            line.kind = Line::Key;
            line.nameAt = nb;
            line.nameLength = ne - nb;
            line.valueAt = vb;
            line.valueLength = ve - vb;
        }
    }
    line.raw = std::move(raw);
    return line;
}

bool IniFile::load(const QString& path)
{
    *this = IniFile();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize)
        return false;
    *this = IniFile(f.read(kMaxFileSize));
    return true;
}

QByteArray IniFile::toBytes() const
{
    qsizetype total = 0;
    for (const Line& l : m_lines)
        total += l.raw.size();
    QByteArray out;
    out.reserve(total);
    for (const Line& l : m_lines)
        out += l.raw;
    return out;
}

bool IniFile::save(const QString& path) const
{
    // Rewritten in place, as the private-profile writer does (same file, same permissions).
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = toBytes();
    return f.write(bytes) == bytes.size() && f.flush();
}

void IniFile::ensureIndex() const
{
    if (m_indexed)
        return;
    m_sections.clear();
    m_keys.clear();
    SectionSpan* current = nullptr; // null outside the first section of its name
    QByteArray section;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.kind == Line::Section) {
            section = lower(l.name());
            current = m_sections.contains(section) ? nullptr : &m_sections.insert(section, {i, i}).value();
        } else if (l.kind == Line::Key && current) {
            current->lastKey = i;
            QByteArray k = section;
            k += '\0';
            k += lower(l.name());
            if (!m_keys.contains(k))
                m_keys.insert(k, i);
        }
    }
    m_indexed = true;
}

const IniFile::Line* IniFile::find(QByteArrayView section, QByteArrayView key) const
{
    ensureIndex();
    const auto it = m_keys.constFind(indexKey(section, key));
    return it == m_keys.constEnd() ? nullptr : &m_lines[*it];
}

bool IniFile::hasKey(QByteArrayView section, QByteArrayView key) const
{
    return find(section, key) != nullptr;
}

QByteArray IniFile::readText(QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength) const
{
    const Line* line = find(section, key);
    const QByteArrayView text = line ? line->value() : fallback;
    if (maxLength <= 0)
        return {};
    return text.first(std::min<qsizetype>(text.size(), maxLength - 1)).toByteArray();
}

int32_t IniFile::readInteger(QByteArrayView section, QByteArrayView key, int32_t fallback) const
{
    const Line* line = find(section, key);
    if (!line || line->valueLength == 0)
        return fallback;
    return parseIniInteger(line->value());
}

void IniFile::terminateLine(size_t index)
{
    if (!m_lines[index].raw.endsWith('\n'))
        m_lines[index].raw += "\r\n";
}

void IniFile::writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    ensureIndex();
    const QByteArray wantSection = lower(section);
    const QByteArray wantKey = indexKey(section, key);
    QByteArray raw = keyLine(key, value);

    if (const auto k = m_keys.constFind(wantKey); k != m_keys.constEnd()) {
        // Keep the line's own ending (LF alone, or none on a last line).
        const QByteArray& was = m_lines[*k].raw;
        raw.chop(2);
        raw += was.endsWith("\r\n") ? QByteArrayView("\r\n") : was.endsWith('\n') ? QByteArrayView("\n") : QByteArrayView();
        m_lines[*k] = parse(std::move(raw));
        return;
    }
    if (auto s = m_sections.find(wantSection); s != m_sections.end()) {
        // After the section's last key line.
        const size_t at = s->lastKey + 1;
        terminateLine(s->lastKey);
        m_lines.insert(m_lines.begin() + qsizetype(at), parse(std::move(raw)));
        if (at + 1 == m_lines.size()) {
            s->lastKey = at;
            m_keys.insert(wantKey, at);
        } else {
            m_indexed = false; // later lines moved
        }
        return;
    }
    if (!m_lines.empty())
        terminateLine(m_lines.size() - 1);
    const size_t header = m_lines.size();
    m_lines.push_back(parse("[" + section.toByteArray() + "]\r\n"));
    m_lines.push_back(parse(std::move(raw)));
    m_sections.insert(wantSection, {header, header + 1});
    m_keys.insert(wantKey, header + 1);
}

void IniFile::writeSection(QByteArrayView section, const KeyValues& keyValues)
{
    const QByteArray wanted = lower(section);
    bool exists = false;
    for (const Line& l : m_lines)
        if (l.kind == Line::Section && equalsIgnoringCase(l.name(), wanted)) {
            exists = true;
            break;
        }
    if (exists) {
        for (const auto& [key, value] : keyValues)
            writeText(section, key, value);
        return;
    }
    if (!m_lines.empty())
        terminateLine(m_lines.size() - 1);
    m_lines.reserve(m_lines.size() + keyValues.size() + 1);
    m_lines.push_back(parse("[" + section.toByteArray() + "]\r\n"));
    for (const auto& [key, value] : keyValues)
        m_lines.push_back(parse(keyLine(key, value)));
    m_indexed = false;
}

QList<QByteArray> IniFile::sectionNames() const
{
    QList<QByteArray> names;
    for (const Line& l : m_lines)
        if (l.kind == Line::Section)
            names << l.name().toByteArray();
    return names;
}

QByteArray readProfileText(
    const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength)
{
    IniFile f;
    f.load(path);
    return f.readText(section, key, fallback, maxLength);
}

int32_t readProfileInteger(const QString& path, QByteArrayView section, QByteArrayView key, int32_t fallback)
{
    IniFile f;
    f.load(path);
    return f.readInteger(section, key, fallback);
}

bool writeProfileText(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    IniFile f;
    if (!f.load(path) && QFile::exists(path))
        return false; // unreadable or too large: never replace it with a fragment
    f.writeText(section, key, value);
    return f.save(path);
}

} // namespace bw::config
