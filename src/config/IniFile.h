#pragma once
// Private-profile ini files, byte for byte. A file is held as its lines (GBK bytes, nothing
// re-encoded). Sections and keys match without regard to ASCII case; the first section and the
// first key of a name win. Reads cut text to `maxLength - 1` bytes; integers take an optional
// sign and the leading digits (0 when there are none, the default when the key is absent or
// empty). A write replaces the key's value (the line becomes "key=value" in the caller's
// spelling), or adds the key after the last key line of the section, or adds the section at
// the end; every other line keeps its bytes, including its line ending. New lines end in CR LF.
//
// IniFile batches writes in memory; writeProfileText() is the one-key-at-a-time form (reads
// and rewrites the file) and produces the same bytes.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

namespace bw::config {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QByteArray& bytes);

    // Loads the file; false (and an empty file) when it cannot be read or is larger than
    // kMaxFileSize.
    bool load(const QString& path);
    // Writes all lines; false when the file cannot be written.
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
    static Line parse(QByteArray raw);
    const Line* find(QByteArrayView section, QByteArrayView key) const;
    void ensureIndex() const;
    void terminateLine(size_t index);

    struct SectionSpan {
        size_t header = 0; // the section's line
        size_t lastKey = 0; // its last key line (the header when it has none)
    };
    std::vector<Line> m_lines;
    // First sections and their first keys ("section\0key", lower case) -> line; kept up to date
    // by writes at the end of the file, rebuilt after any other insertion.
    mutable QHash<QByteArray, SectionSpan> m_sections;
    mutable QHash<QByteArray, size_t> m_keys;
    mutable bool m_indexed = false;
};

// One read or write straight on the file, as the platform's private-profile calls do.
QByteArray readProfileText(
    const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView fallback, int maxLength);
int32_t readProfileInteger(const QString& path, QByteArrayView section, QByteArrayView key, int32_t fallback);
bool writeProfileText(const QString& path, QByteArrayView section, QByteArrayView key, QByteArrayView value);

} // namespace bw::config
