#include "config/IniFile.h"

#include "config/FieldTable.h"

#include <QFile>

namespace bw::config {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

QByteArray trimmed(QByteArrayView v)
{
    qsizetype b = 0, e = v.size();
    while (b < e && isBlank(v[b]))
        ++b;
    while (e > b && isBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b).toByteArray();
}

QByteArray lower(QByteArrayView v)
{
    QByteArray out = v.toByteArray();
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return out;
}

QByteArray indexKey(QByteArrayView section, QByteArrayView key)
{
    QByteArray k = lower(trimmed(section));
    k += '\0';
    k += lower(trimmed(key));
    return k;
}

} // namespace

IniFile::IniFile(const QByteArray& bytes)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        m_lines.push_back(parse(bytes.mid(start, end - start)));
        start = end;
    }
}

IniFile::Line IniFile::parse(QByteArray raw)
{
    Line line;
    const QByteArray text = trimmed(raw);
    if (text.startsWith('[')) {
        const qsizetype close = text.indexOf(']');
        line.kind = Line::Section;
        line.name = lower(trimmed(QByteArrayView(text).sliced(1, (close < 0 ? text.size() : close) - 1)));
    } else if (!text.startsWith(';')) {
        const qsizetype eq = text.indexOf('=');
        if (eq >= 0) {
            line.kind = Line::Key;
            line.name = lower(trimmed(QByteArrayView(text).first(eq)));
            line.value = trimmed(QByteArrayView(text).sliced(eq + 1));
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
    QByteArray out;
    qsizetype total = 0;
    for (const Line& l : m_lines)
        total += l.raw.size();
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
    SectionSpan* current = nullptr; // null outside a first section of its name
    QByteArray section;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.kind == Line::Section) {
            section = l.name;
            current = m_sections.contains(section) ? nullptr : &m_sections.insert(section, {i, i}).value();
        } else if (l.kind == Line::Key && current) {
            current->lastKey = i;
            QByteArray k = section;
            k += '\0';
            k += l.name;
            if (!m_keys.contains(k))
                m_keys.insert(k, i);
        }
    }
    m_indexed = true;
}

const QByteArray* IniFile::find(QByteArrayView section, QByteArrayView key) const
{
    ensureIndex();
    const auto it = m_keys.constFind(indexKey(section, key));
    return it == m_keys.constEnd() ? nullptr : &m_lines[*it].value;
}

bool IniFile::hasKey(QByteArrayView section, QByteArrayView key) const { return find(section, key) != nullptr; }

QByteArray IniFile::readText(QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength) const
{
    const QByteArray* value = find(section, key);
    const QByteArrayView text = value ? QByteArrayView(*value) : fallback;
    if (maxLength <= 0)
        return {};
    return text.first(std::min<qsizetype>(text.size(), maxLength - 1)).toByteArray();
}

int32_t IniFile::readInteger(QByteArrayView section, QByteArrayView key, int32_t fallback) const
{
    const QByteArray* value = find(section, key);
    if (!value || value->isEmpty())
        return fallback;
    return parseIniInteger(*value);
}

void IniFile::writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    ensureIndex();
    const QByteArray wantSection = lower(trimmed(section));
    QByteArray wantKey = wantSection;
    wantKey += '\0';
    wantKey += lower(trimmed(key));
    QByteArray raw = key.toByteArray();
    raw += '=';
    raw += value;
    raw += "\r\n";

    auto terminateLine = [this](size_t i) {
        if (!m_lines[i].raw.endsWith('\n'))
            m_lines[i].raw += "\r\n";
    };
    if (const auto k = m_keys.constFind(wantKey); k != m_keys.constEnd()) {
        // Keep the line's own ending (LF alone, or none on a last line).
        const QByteArray& was = m_lines[*k].raw;
        raw.chop(2);
        raw += was.endsWith("\r\n") ? QByteArrayView("\r\n") : was.endsWith('\n') ? QByteArrayView("\n") : QByteArrayView();
        m_lines[*k] = parse(raw);
        return;
    }
    if (auto s = m_sections.find(wantSection); s != m_sections.end()) {
        // After the section's last key line.
        const size_t at = s->lastKey + 1;
        terminateLine(s->lastKey);
        m_lines.insert(m_lines.begin() + qsizetype(at), parse(raw));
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
    m_lines.push_back(parse(raw));
    m_sections.insert(wantSection, {header, header + 1});
    m_keys.insert(wantKey, header + 1);
}

QList<QByteArray> IniFile::sectionNames() const
{
    QList<QByteArray> names;
    for (const Line& l : m_lines)
        if (l.kind == Line::Section) {
            const QByteArray t = trimmed(l.raw);
            const qsizetype close = t.indexOf(']');
            names << trimmed(QByteArrayView(t).sliced(1, (close < 0 ? t.size() : close) - 1));
        }
    return names;
}

QByteArray readProfileText(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView fallback,
                           int maxLength)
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
