#pragma once
// The station's files in the working directory: the process log that travels with the box,
// the station log, the batch log and the board-test log. Every write goes to the end of its
// file (files are never truncated) and is flushed to disk before the call returns.
#include "production/CheckResult.h"
#include "production/LogFormat.h"
#include "production/ProcessConfig.h"

#include <QFile>
#include <functional>

namespace bw::production {

using LocalClock = std::function<QDateTime()>;

class StationLogs {
public:
    // `workDir` is the tool's working directory; `clock` gives the local time (default: now).
    explicit StationLogs(QString workDir, LocalClock clock = {});

    QString filePath(const QString& name) const;
    QString stationLogPath() const { return m_station.fileName(); }
    QString batchLogPath() const { return m_batch.fileName(); }
    bool lineImported() const { return m_lineImported; }

    // After every line ini import: (re)opens "log.txt" with its header.
    std::optional<Message> OpenStationLog();
    // The operator's own station log file.
    std::optional<Message> ChooseStationLog(const QString& path);
    // A new batch log named preset type + "_" + yyyyMMddhhmmss + "_log.txt".
    std::optional<Message> StartNextBatch(const QByteArray& presetType);
    // Continues the batch log at `path` (a headless station between runs); a new file gets
    // the header.
    std::optional<Message> OpenBatchLog(const QString& path);
    // The "开始下一批次" button: only after a line ini import, and after the login password.
    // Nothing happens (and no message) when the operator fails the login.
    std::optional<Message> StartNextBatchButton(const QByteArray& presetType, const std::function<bool()>& login);
    // This station's result line, to "ProcessLog.txt" and to the station log. Until the line is
    // in both, the note "ProcessLog.pending" (the station log's path in UTF-8, LF, the line)
    // stands beside them; a note left by a stop between the two appends is completed by the
    // next call, which then answers with a warning that names the line.
    std::optional<Message> AppendProcessResult(const QByteArray& brand, const QByteArray& barcode, int process, bool failed);
    // "ProcessLog.txt" against "ProcessLog2.txt", byte for byte.
    std::optional<Message> CompareProcessLogCopies() const;
    // The lines of the returned "ProcessLog.txt", rewritten with the process names, to the batch log.
    std::optional<Message> AppendBatchLines(const ProcessConfig& config);
    // One line to "StbBoardTestLog.txt" (opened and closed for each line).
    std::optional<Message> AppendBoardTestLog(BoardTestLine line);

private:
    QDateTime now() const;
    std::optional<Message> completePendingResult();
    static bool appendDurably(QFile& file, const QByteArray& bytes);

    QString m_workDir;
    LocalClock m_clock;
    QFile m_station;
    QFile m_batch;
    bool m_lineImported = false;
};

} // namespace bw::production
