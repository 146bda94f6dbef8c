/*
 * Holds an ini file as a list of parsed lines that concatenate back to the original bytes, so only
 * the lines a write touches change. Reads go through a lazy index. ensureIndex maps each
 * lower-cased section name to its first header, and indexedSection walks a section's key lines the
 * first time it is asked about, recording the first line of each key and the section's last key
 * line. writeText and writeSection edit the list and update that index in place, which relies on
 * std::list iterators staying valid across inserts. The profile functions at the end wrap one
 * load, one read or write, and for writes one atomic save.
 */
#include "config/IniFile.h"

#include "common/AtomicFile.h"
#include "config/FieldTable.h"

#include <QFile>

namespace bw::config {
namespace {

bool isBlank(char c)
{
    // ASCII whitespace only, so a byte of a multi-byte GBK character is never taken as blank.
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
    // Only ASCII A to Z are folded, by adding 32, which keeps the header's ASCII-only case rule.
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

QByteArray lower(QByteArrayView v)
{
    // Trims before folding, so " StbCfg " and "stbcfg" give the same index key.
    const auto [b, e] = trimSpan(v, 0, v.size());
    QByteArray out(v.sliced(b, e - b).toByteArray());
    for (char& c : out)
        c = lowerChar(c);
    return out;
}

QByteArray indexKey(QByteArrayView section, QByteArrayView key)
{
    QByteArray k = lower(section);
    // The NUL separator keeps section "ab" with key "c" apart from section "a" with key "bc".
    k += '\0';
    k += lower(key);
    return k;
}

QByteArray keyLine(QByteArrayView key, QByteArrayView value)
{
    QByteArray raw;
    // Three more bytes for the '=' and the CR LF.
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
    // Each line keeps its own LF and any CR before it, so toBytes gives the input back byte for
    // byte. A last line without LF is kept as it is, and empty input gives no lines.
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', start);
        const qsizetype end = nl < 0 ? bytes.size() : nl + 1;
        m_lines.push_back(parse(bytes.mid(start, end - start)));
        start = end;
    }
}

// Only the lines are copied, because the index's iterators would point into other's list. The
// index is left unbuilt and the first lookup rebuilds it.
IniFile::IniFile(const IniFile& other)
    : m_lines(other.m_lines)
{
}

IniFile& IniFile::operator=(const IniFile& other)
{
    if (this != &other) {
        m_lines = other.m_lines;
        // The old index points into the replaced lines, so it is cleared and m_indexed is reset to
        // make the next lookup rebuild it.
        m_sections.clear();
        m_keys.clear();
        m_indexed = false;
    }
    return *this;
}

QByteArrayView IniFile::singleLine(QByteArrayView value)
{
    // Example: "a\r\nb" gives "a", and a value with no CR or LF comes back whole.
    for (qsizetype i = 0; i < value.size(); ++i)
        if (value[i] == '\r' || value[i] == '\n')
            return value.first(i);
    return value;
}

IniFile::Line IniFile::parse(QByteArray raw)
{
    Line line;
    const auto [b, e] = trimSpan(raw, 0, raw.size());
    // A header's name is the trimmed text between '[' and the first ']', or up to the end of the
    // trimmed line when there is no ']'. For example, "[ StbCfg ]\r\n" gives "StbCfg".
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
            // A CR inside the line ends the value: what follows it is never a key of its own.
            const qsizetype cr = raw.indexOf('\r', eq + 1);
            // Example: "Key = a b \r\n" gives the name "Key" and the value "a b".
            const auto [vb, ve] = trimSpan(raw, eq + 1, cr >= 0 && cr < e ? cr : e);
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
    // A missing file fails here too, and writeProfileText tells that case apart with
    // QFile::exists.
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxFileSize)
        return false;
    *this = IniFile(f.read(kMaxFileSize));
    return true;
}

QByteArray IniFile::toBytes() const
{
    // Sums the sizes first so the output is allocated once.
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
    return writeFileAtomically(path, toBytes());
}

void IniFile::indexLine(LineAt line, const QByteArray& section, SectionSpan& span) const
{
    // Lines are passed in file order, so lastKey ends on the section's final key line. Only the
    // first line of a repeated key goes into m_keys.
    span.lastKey = line;
    QByteArray k = section;
    k += '\0';
    k += lower(line->name());
    if (!m_keys.contains(k))
        m_keys.insert(k, line);
}

void IniFile::ensureIndex() const
{
    if (m_indexed)
        return;
    m_sections.clear();
    m_keys.clear();
    // Only headers are indexed here, and lastKey starts at the header. A later header with the
    // same name is skipped, so the first section of a name wins.
    for (auto it = m_lines.begin(); it != m_lines.end(); ++it)
        if (it->kind == Line::Section) {
            QByteArray name = lower(it->name());
            if (!m_sections.contains(name))
                m_sections.insert(std::move(name), {it, it, false});
        }
    m_indexed = true;
}

IniFile::Sections::iterator IniFile::indexedSection(const QByteArray& lowerName) const
{
    ensureIndex();
    const auto s = m_sections.find(lowerName);
    if (s == m_sections.end() || s->keysIndexed)
        return s;
    // Walks from the line after the header up to the next header of any name, so the keys of a
    // later section with the same name never enter the index.
    for (auto it = std::next(s->header); it != m_lines.end() && it->kind != Line::Section; ++it)
        if (it->kind == Line::Key)
            indexLine(it, lowerName, *s);
    s->keysIndexed = true;
    return s;
}

const IniFile::Line* IniFile::find(QByteArrayView section, QByteArrayView key) const
{
    // Indexing the section is what fills m_keys for it, so without this step the lookup below
    // would miss keys that exist.
    if (indexedSection(lower(section)) == m_sections.end())
        return nullptr;
    const auto it = m_keys.constFind(indexKey(section, key));
    return it == m_keys.constEnd() ? nullptr : &**it;
}

bool IniFile::hasKey(QByteArrayView section, QByteArrayView key) const
{
    return find(section, key) != nullptr;
}

QByteArray IniFile::readText(QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength) const
{
    const Line* line = find(section, key);
    const QByteArrayView text = line ? line->value() : fallback;
    // maxLength counts one extra byte: maxLength 5 on "abcdefg" returns "abcd", and a maxLength of
    // 1 or less returns nothing. The fallback is cut the same way. A key that is present but empty
    // returns empty text, not the fallback.
    if (maxLength <= 0)
        return {};
    return text.first(std::min<qsizetype>(text.size(), maxLength - 1)).toByteArray();
}

int32_t IniFile::readInteger(QByteArrayView section, QByteArrayView key, int32_t fallback) const
{
    const Line* line = find(section, key);
    // Unlike readText, an empty value counts as absent and gives the fallback.
    if (!line || line->valueLength == 0)
        return fallback;
    return parseIniInteger(line->value());
}

void IniFile::terminateLine(LineAt line)
{
    // A last line without LF gets CR LF, so a line appended after it does not run onto it.
    if (!line->raw.endsWith('\n'))
        line->raw += "\r\n";
}

void IniFile::writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value)
{
    const QByteArray wantSection = lower(section);
    // Indexes the section's keys before the key lookup below; wantKey lower-cases both names.
    const auto s = indexedSection(wantSection);
    const QByteArray wantKey = indexKey(section, key);
    // The line uses the caller's spelling of the key, so writing "Key" over "KEY=1" leaves
    // "Key=...".
    QByteArray raw = keyLine(key, singleLine(value));

    if (const auto k = m_keys.constFind(wantKey); k != m_keys.constEnd()) {
        // Keep the line's own ending (LF alone, or none on a last line).
        const QByteArray& was = (*k)->raw;
        // Example: an existing "a=1\n" written with 2 becomes "a=2\n". The node is replaced in
        // place, so m_keys and lastKey still point to it.
        raw.chop(2);
        raw += was.endsWith("\r\n") ? QByteArrayView("\r\n") : was.endsWith('\n') ? QByteArrayView("\n") : QByteArrayView();
        **k = parse(std::move(raw));
        return;
    }
    if (s != m_sections.end()) {
        // After the section's last key line; iterators to other lines stay valid.
        terminateLine(s->lastKey);
        // A section with no keys has its header as lastKey, so its first key goes straight under
        // the header.
        const LineAt added = m_lines.insert(std::next(s->lastKey), parse(std::move(raw)));
        s->lastKey = added;
        m_keys.insert(wantKey, added);
        return;
    }
    if (!m_lines.empty())
        terminateLine(std::prev(m_lines.end()));
    // The new header uses the caller's spelling. It is indexed as fully looked into, with the new
    // key as its last key line.
    const LineAt header = m_lines.insert(m_lines.end(), parse("[" + section.toByteArray() + "]\r\n"));
    const LineAt added = m_lines.insert(m_lines.end(), parse(std::move(raw)));
    m_sections.insert(wantSection, {header, added, true});
    m_keys.insert(wantKey, added);
}

void IniFile::writeSection(QByteArrayView section, const KeyValues& keyValues)
{
    // The section index alone tells whether the section exists; its keys are indexed only through
    // writeText.
    ensureIndex();
    const QByteArray wanted = lower(section);
    if (m_sections.contains(wanted)) {
        for (const auto& [key, value] : keyValues)
            writeText(section, key, value);
        return;
    }
    // A new section goes to the end in one go (a repeated key keeps its first line, as the
    // key-by-key writes would replace it there).
    if (!m_lines.empty())
        terminateLine(std::prev(m_lines.end()));
    const LineAt header = m_lines.insert(m_lines.end(), parse("[" + section.toByteArray() + "]\r\n"));
    // Each added line goes to the end, which is right after span.lastKey, so the result matches
    // writeText called key by key.
    SectionSpan& span = m_sections.insert(wanted, {header, header, true}).value();
    for (const auto& [key, value] : keyValues) {
        if (const auto k = m_keys.constFind(indexKey(section, key)); k != m_keys.constEnd()) {
            writeText(section, key, value);
            continue;
        }
        const LineAt added = m_lines.insert(m_lines.end(), parse(keyLine(key, singleLine(value))));
        indexLine(added, wanted, span);
    }
}

QList<QByteArray> IniFile::sectionNames() const
{
    QList<QByteArray> names;
    // A repeated section appears once for each of its headers.
    for (const Line& l : m_lines)
        if (l.kind == Line::Section)
            names << l.name().toByteArray();
    return names;
}

bool IniFile::holdsNul() const
{
    for (const Line& l : m_lines)
        if (l.raw.contains('\0'))
            return true;
    return false;
}

QByteArray readProfileText(
    const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength)
{
    IniFile f;
    // The load result is ignored, so an unreadable file reads as empty and gives the fallback.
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
    // A file that does not exist yet starts empty, so the save creates it holding only this
    // section and key.
    if (!f.load(path) && QFile::exists(path))
        return false; // unreadable or too large: never replace it with a fragment
    f.writeText(section, key, value);
    return f.save(path);
}

} // namespace bw::config
