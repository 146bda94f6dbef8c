#pragma once
// Private-profile ini files, byte for byte. A file is held as its lines (GBK bytes, nothing
// re-encoded). Sections and keys match without regard to ASCII case; the first section and the
// first key of a name win. Reads cut text to `maxLength - 1` bytes; integers take an optional
// sign and the leading digits (0 when there are none, the default when the key is absent or
// empty). A write replaces the key's value (the line becomes "key=value" in the caller's
// spelling), or adds the key after the last key line of the section, or adds the section at
// the end; every other line keeps its bytes, including its line ending. New lines end in CR LF.
// A value never spans lines: a write keeps the value up to its first CR or LF, and a read takes
// a value only up to the first CR inside its line, so no key is ever taken from inside a value.
//
// IniFile batches writes in memory; writeProfileText() is the one-key-at-a-time form (reads
// and rewrites the file) and produces the same bytes.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <list>
#include <utility>
#include <vector>

namespace bw::config {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& bytes);
    // The index points into the lines: a copy builds its own.
    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    IniFile(IniFile&&) = default;
    IniFile& operator=(IniFile&&) = default;

    // Loads the file; false (and an empty file) when it cannot be read or is larger than
    // kMaxFileSize.
    bool load(const QString& path);
    // Replaces the file with all lines: a new file is written and renamed over the old one
    // (which keeps its permissions), so a crash or a full disk leaves the old file whole.
    // False when the new file could not be written completely.
    bool save(const QString& path) const;
    QByteArray toBytes() const;

    QByteArray readText(QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength) const;
    int32_t readInteger(QByteArrayView section, QByteArrayView key, int32_t fallback) const;
    bool hasKey(QByteArrayView section, QByteArrayView key) const;
    void writeText(QByteArrayView section, QByteArrayView key, QByteArrayView value);
    // The same as writeText for each pair in order, for distinct keys (as every record table
    // has); a section that does not exist yet is appended in one go.
    using KeyValues = std::vector<std::pair<QByteArrayView, QByteArrayView>>;
    void writeSection(QByteArrayView section, const KeyValues& keyValues);

    // Section names in file order (as written in the file).
    QList<QByteArray> sectionNames() const;
    // True when some line holds a NUL byte: the file is not text.
    bool holdsNul() const;
    // `value` up to its first CR or LF: what a write keeps of it.
    static QByteArrayView singleLine(QByteArrayView value);

    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

private:
    struct Line {
        QByteArray raw; // the bytes of the line including its line ending
        enum Kind : uint8_t { Other, Section, Key } kind = Other;
        // Inside `raw`: the section name or key, and a key line's value, each trimmed.
        qsizetype nameAt = 0, nameLength = 0, valueAt = 0, valueLength = 0;
        QByteArrayView name() const { return QByteArrayView(raw).sliced(nameAt, nameLength); }
        QByteArrayView value() const { return QByteArrayView(raw).sliced(valueAt, valueLength); }
    };
    // A list, so that the index stays valid when a key goes into the middle of the file.
    using Lines = std::list<Line>;
    using LineAt = Lines::iterator;
    static Line parse(QByteArray raw);
    struct SectionSpan {
        LineAt header; // the section's line
        LineAt lastKey; // its last key line (the header when it has none); with its keys
        bool keysIndexed = false;
    };
    using Sections = QHash<QByteArray, SectionSpan>;

    const Line* find(QByteArrayView section, QByteArrayView key) const;
    void ensureIndex() const;
    // The section (first of its name) with its keys indexed, or end().
    Sections::iterator indexedSection(const QByteArray& lowerName) const;
    void terminateLine(LineAt line);
    void indexLine(LineAt line, const QByteArray& section, SectionSpan& span) const;

    // The file's lines; mutable only so that the index can hold iterators to them.
    mutable Lines m_lines;
    // First sections ("section", lower case) and, once a section is looked into, its first
    // keys ("section\0key") -> line. Built on the first lookup (a section's keys on the first
    // lookup in it, so sections nobody asks for cost nothing) and kept up to date by writes.
    mutable Sections m_sections;
    mutable QHash<QByteArray, LineAt> m_keys;
    mutable bool m_indexed = false;
};

// One read or write straight on the file, as the platform's private-profile calls do.
QByteArray readProfileText(
    const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength);
int32_t readProfileInteger(const QString& path, QByteArrayView section, QByteArrayView key, int32_t fallback);
bool writeProfileText(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value);

} // namespace bw::config
