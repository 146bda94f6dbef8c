#include "production/StationLogs.h"

#include "common/AtomicFile.h"
#include "common/Gbk.h"
#include "production/LogTexts.h"

#include <QDir>

#include <algorithm>
#include <unistd.h>

namespace bw::production {

StationLogs::StationLogs(QString workDir, LocalClock clock)
    : m_workDir(std::move(workDir))
    , m_clock(std::move(clock))
{
}

QString StationLogs::filePath(const QString& name) const
{
    return QDir(m_workDir).filePath(name);
}

QDateTime StationLogs::now() const
{
    return m_clock ? m_clock() : QDateTime::currentDateTime();
}

bool StationLogs::appendDurably(QFile& file, const QByteArray& bytes)
{
    // One write on a file opened for appending: the system puts it at the end of the file as
    // it stands then, so two writers never write over each other.
    if (!file.isOpen() || file.write(bytes) != bytes.size())
        return false;
    return ::fdatasync(file.handle()) == 0;
}

namespace {

// Opens for appending (O_APPEND, unbuffered: each write is one system call), creating a
// missing file, never truncating.
bool openKeeping(QFile& file, const QString& path)
{
    file.close();
    file.setFileName(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

// The note of a result on its way into both logs (see AppendProcessResult).
const QString kPendingResult = QStringLiteral("ProcessLog.pending");

// True when the end of the file at `path` holds `line`.
bool holdsLine(const QString& path, const QByteArray& line)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const qint64 tail = std::min<qint64>(f.size(), 64 * 1024);
    f.seek(f.size() - tail);
    return f.read(tail).contains(line);
}

} // namespace

std::optional<Message> StationLogs::OpenStationLog()
{
    m_lineImported = true;
    if (!openKeeping(m_station, filePath(QStringLiteral("log.txt"))))
        return warning(texts::kOpenLogFailed);
    // The header starts the file. A file that starts with other bytes keeps them: writing
    // the header over them would destroy logged lines.
    const QByteArray header = stationLogHeader();
    if (m_station.size() == 0 && !appendDurably(m_station, header))
        return warning(texts::kOpenLogFailed);
    return std::nullopt;
}

std::optional<Message> StationLogs::ChooseStationLog(const QString& path)
{
    if (!openKeeping(m_station, path))
        return warning(texts::kOpeningLogFailed);
    if (m_station.size() == 0 && !appendDurably(m_station, chosenStationLogHeader()))
        return warning(texts::kOpeningLogFailed);
    return std::nullopt;
}

std::optional<Message> StationLogs::StartNextBatch(const QByteArray& presetType)
{
    m_batch.close();
    const QString name
        = fromGbk(presetType) + QLatin1Char('_') + now().toString(QStringLiteral("yyyyMMddHHmmss")) + QStringLiteral("_log.txt");
    if (name.contains(QLatin1Char('/')) || !openKeeping(m_batch, filePath(name)))
        return warning(texts::kOpenLogFailed);
    if (m_batch.size() == 0 && !appendDurably(m_batch, batchLogHeader()))
        return warning(texts::kOpenLogFailed);
    return std::nullopt;
}

std::optional<Message> StationLogs::OpenBatchLog(const QString& path)
{
    if (!openKeeping(m_batch, path))
        return warning(texts::kOpenLogFailed);
    if (m_batch.size() == 0 && !appendDurably(m_batch, batchLogHeader()))
        return warning(texts::kOpenLogFailed);
    return std::nullopt;
}

std::optional<Message> StationLogs::StartNextBatchButton(const QByteArray& presetType, const std::function<bool()>& login)
{
    if (!m_lineImported)
        return warning(texts::kImportLineIniFirst);
    if (login && !login())
        return std::nullopt;
    return StartNextBatch(presetType);
}

std::optional<Message> StationLogs::completePendingResult()
{
    QFile note(filePath(kPendingResult));
    if (!note.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = note.readAll();
    note.close();
    const qsizetype nl = bytes.indexOf('\n');
    const QString stationPath = QString::fromUtf8(bytes.left(std::max<qsizetype>(nl, 0)));
    const QByteArray line = nl < 0 ? QByteArray() : bytes.mid(nl + 1);
    bool completed = false;
    for (const QString& path : {filePath(QStringLiteral("ProcessLog.txt")), stationPath}) {
        if (line.isEmpty() || path.isEmpty() || holdsLine(path, line))
            continue;
        QFile log;
        completed |= openKeeping(log, path) && appendDurably(log, line);
    }
    QFile::remove(filePath(kPendingResult));
    if (!completed)
        return std::nullopt;
    return Message {log_texts::kContext, log_texts::ResultCompleted, Icon::Warning, {fromGbk(line).trimmed()}};
}

std::optional<Message> StationLogs::AppendProcessResult(
    const QByteArray& brand, const QByteArray& barcode, int process, bool failed)
{
    // A result that the tool could not put into both logs before it stopped is completed first.
    std::optional<Message> completed = completePendingResult();
    const QByteArray line = processLogLine({brand, now(), barcode, process, failed});
    // The note says where the line goes until it is in both files, so that a stop between the
    // two appends is found and mended by the next result instead of going unnoticed.
    const bool noted
        = m_station.isOpen() && writeFileAtomically(filePath(kPendingResult), m_station.fileName().toUtf8() + '\n' + line);
    auto done = [&](std::optional<Message> result) {
        if (noted)
            QFile::remove(filePath(kPendingResult));
        return result ? result : completed;
    };
    // The transfer has normally just fetched the file; when it is missing the line still
    // gets a file of its own rather than being lost.
    QFile processLog;
    if (!openKeeping(processLog, filePath(QStringLiteral("ProcessLog.txt"))) || !appendDurably(processLog, line))
        return done(warning(texts::kProcessLogWriteFailed));
    if (!appendDurably(m_station, line))
        return done(warning(texts::kOpenLogFailed));
    return done(std::nullopt);
}

std::optional<Message> StationLogs::CompareProcessLogCopies() const
{
    QFile local(filePath(QStringLiteral("ProcessLog.txt")));
    QFile returned(filePath(QStringLiteral("ProcessLog2.txt")));
    if (!local.open(QIODevice::ReadOnly) || !returned.open(QIODevice::ReadOnly))
        return warning(texts::kCompareMissing);
    if (local.size() != returned.size() || local.readAll() != returned.readAll())
        return warning(texts::kCompareDiffer);
    return std::nullopt;
}

std::optional<Message> StationLogs::AppendBatchLines(const ProcessConfig& config)
{
    QFile processLog(filePath(QStringLiteral("ProcessLog.txt")));
    if (!processLog.open(QIODevice::ReadOnly))
        return warning(texts::kProcessLogReadFailed);
    QByteArray out;
    while (!processLog.atEnd()) {
        QByteArray line = processLog.readLine();
        if (!line.endsWith('\n'))
            line += "\r\n"; // keeps the next batch entry on a line of its own
        out += batchLogLine(line, config.processNum, config.names);
    }
    if (!appendDurably(m_batch, out))
        return warning(texts::kOpenLogFailed);
    return std::nullopt;
}

std::optional<Message> StationLogs::AppendBoardTestLog(BoardTestLine line)
{
    line.when = now();
    QFile file;
    if (!openKeeping(file, filePath(QStringLiteral("StbBoardTestLog.txt"))))
        return warning(texts::kBoardTestLogFailed);
    QByteArray bytes = boardTestLogLine(line);
    if (file.size() == 0)
        bytes.prepend(boardTestLogHeader());
    if (!appendDurably(file, bytes))
        return warning(texts::kBoardTestLogFailed);
    return std::nullopt;
}

} // namespace bw::production
