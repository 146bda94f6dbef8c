#include "production/StationLogs.h"

#include "common/Gbk.h"

#include <QDir>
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
    if (!file.isOpen() || !file.seek(file.size()) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return ::fdatasync(file.handle()) == 0;
}

namespace {

// Opens for reading and writing, creating a missing file, never truncating.
bool openKeeping(QFile& file, const QString& path)
{
    file.close();
    file.setFileName(path);
    return file.open(QIODevice::ReadWrite);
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
    m_station.seek(m_station.size());
    return std::nullopt;
}

std::optional<Message> StationLogs::ChooseStationLog(const QString& path)
{
    if (!openKeeping(m_station, path))
        return warning(texts::kOpeningLogFailed);
    if (m_station.read(128).isEmpty() && !appendDurably(m_station, chosenStationLogHeader()))
        return warning(texts::kOpeningLogFailed);
    m_station.seek(m_station.size());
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
    m_batch.seek(m_batch.size());
    return std::nullopt;
}

std::optional<Message> StationLogs::OpenBatchLog(const QString& path)
{
    if (!openKeeping(m_batch, path))
        return warning(texts::kOpenLogFailed);
    if (m_batch.size() == 0 && !appendDurably(m_batch, batchLogHeader()))
        return warning(texts::kOpenLogFailed);
    m_batch.seek(m_batch.size());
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

std::optional<Message> StationLogs::AppendProcessResult(
    const QByteArray& brand, const QByteArray& barcode, int process, bool failed)
{
    const QByteArray line = processLogLine({brand, now(), barcode, process, failed});
    // The transfer has normally just fetched the file; when it is missing the line still
    // gets a file of its own rather than being lost.
    QFile processLog(filePath(QStringLiteral("ProcessLog.txt")));
    if (!processLog.open(QIODevice::ReadWrite) || !appendDurably(processLog, line))
        return warning(texts::kProcessLogWriteFailed);
    if (!appendDurably(m_station, line))
        return warning(texts::kOpenLogFailed);
    return std::nullopt;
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
    QFile file(filePath(QStringLiteral("StbBoardTestLog.txt")));
    if (!file.open(QIODevice::ReadWrite))
        return warning(texts::kBoardTestLogFailed);
    QByteArray bytes = boardTestLogLine(line);
    if (file.size() == 0)
        bytes.prepend(boardTestLogHeader());
    if (!appendDurably(file, bytes))
        return warning(texts::kBoardTestLogFailed);
    return std::nullopt;
}

} // namespace bw::production
