/*
 * Keeps an append-only record of production SNs on one file descriptor. open reads the whole file
 * to find its last non-empty line and derives the expected next SN from it with decimalPlusOne. It
 * then keeps the descriptor for append, which writes the SN, syncs it and advances the next SN.
 * m_endsOpenLine links the two: it is set when the file's last line has no break, so the following
 * append starts with "\r\n". open must come first; append on a closed record fails with "not
 * open".
 */
#include "production/station/SnRecord.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bw::production {

// A schoolbook increment from the last digit: each trailing '9' becomes '0' and carries left, so
// "0129" gives "0130" with its leading zero and length kept, and "999" (all nines) gets a '1' in
// front and gives "1000".
QString decimalPlusOne(const QString& digits)
{
    if (digits.isEmpty())
        return {};
    QString out = digits;
    // Any sign, space or letter gives an empty result, so a last line that is not pure digits
    // leaves no expected next SN.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        if (out[i] != QLatin1Char('9')) {
            out[i] = QChar(out[i].unicode() + 1);
            return out;
        }
        out[i] = QLatin1Char('0');
    }
    return QLatin1Char('1') + out;
}

SnRecord::~SnRecord()
{
    close();
}

void SnRecord::close()
{
    // Resetting to -1 lets close run twice harmlessly; open and the destructor both call it.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool SnRecord::open(const QString& path)
{
    // Reopening drops the previous descriptor and forgets the old file's next SN and line state
    // before the new file is read.
    close();
    m_path = path;
    m_nextSn.clear();
    m_endsOpenLine = false;
    // O_APPEND: every write lands at the end, whatever else has the file open; no O_TRUNC.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    QByteArray content;
    char buffer[8192];
    for (;;) {
        // O_APPEND governs only writes, so reading uses explicit offsets: each pread continues at
        // the byte count read so far until it returns 0, and EINTR retries the same offset.
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, off_t(content.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (n == 0)
            break;
        content.append(buffer, n);
    }
    m_fd = fd;
    // For example, content "100\r\n101" ends in an open line, so the next append writes "\r\n102".
    m_endsOpenLine = !content.isEmpty() && !content.endsWith('\n');
    // trimmed() strips the '\r' of CRLF lines, and empty pieces are skipped. For "100\r\n101\r\n"
    // the pieces are "100\r", "101\r" and "", so "101" is chosen and the next SN is "102".
    const QList<QByteArray> lines = content.split('\n');
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QByteArray line = lines[i].trimmed();
        if (!line.isEmpty()) {
            m_nextSn = decimalPlusOne(QString::fromLatin1(line));
            break;
        }
    }
    return true;
}

bool SnRecord::append(const QString& sn)
{
    if (m_fd < 0) {
        m_error = QStringLiteral("not open");
        return false;
    }
    QByteArray bytes;
    // An empty or fully terminated file gets the SN with no leading break; every later SN is
    // preceded by "\r\n".
    if (m_endsOpenLine)
        bytes = "\r\n";
    bytes += sn.toLatin1();
    qsizetype done = 0;
    // Loops over partial writes and retries on EINTR; a write of 0 bytes counts as a failure.
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        done += n;
    }
    // On a failed write or sync, m_nextSn and m_endsOpenLine keep their old values.
    if (::fsync(m_fd) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // After any append the last line is open, because the SN is written without a trailing break.
    m_endsOpenLine = true;
    // The next SN follows the SN just appended, not the file; an SN that is not all digits leaves
    // it empty.
    m_nextSn = decimalPlusOne(sn);
    return true;
}

} // namespace bw::production
