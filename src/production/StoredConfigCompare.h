#pragma once
// After a reboot: the configuration the box really kept ("stb.txt", lines of name "::" value,
// fetched by the reboot-check script) against the line's parameter ini file (name "=" value).
#include <QByteArray>
#include <QString>

namespace bw::production {

struct StoredConfigReport {
    int result = 0; // 0 no entries, -2 entries, -1 a file could not be read
    QByteArray entries; // one entry per line, each ending "\r\n" (GBK)
};

// Compares `iniPath` (the source) with `stbPath` (the box's copy) and deletes `stbPath`
// afterwards. Writes no file: the caller keeps the report.
StoredConfigReport CompareStoredConfig(const QString& iniPath, const QString& stbPath);

// The same over bytes already read.
QByteArray compareStoredConfigText(const QByteArray& ini, const QByteArray& stb);

} // namespace bw::production
