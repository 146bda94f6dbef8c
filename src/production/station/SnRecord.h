#pragma once
// The station's SN record ("RecordSNLog.txt" in the working folder): one production SN per
// line, decimal digits, the newest last. It is opened once when the line file is imported in
// SN mode Order, created when missing, never truncated or rewritten; every append is flushed
// to disk before the box counts as recorded.
#include <QString>

namespace bw::production {

inline constexpr const char* kSnRecordFile = "RecordSNLog.txt";

// The decimal number one greater than `digits` (any length); empty when `digits` is not a
// non-empty run of decimal digits.
QString decimalPlusOne(const QString& digits);

class SnRecord {
public:
    SnRecord() = default;
    ~SnRecord();
    SnRecord(const SnRecord&) = delete;
    SnRecord& operator=(const SnRecord&) = delete;

    // Opens `path` for reading and appending (created when missing) and reads its lines.
    // False when it cannot be opened (errorString() says why).
    bool open(const QString& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    QString path() const { return m_path; }

    // The SN expected next: the last recorded SN plus one, or empty for an empty record.
    QString nextSn() const { return m_nextSn; }
    // Appends `sn` on a line of its own and syncs the file; "Next SN" follows it.
    bool append(const QString& sn);
    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_path;
    QString m_nextSn;
    QString m_error;
    bool m_endsOpenLine = false; // the file's last line has no line break yet
};

} // namespace bw::production
