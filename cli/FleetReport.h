#pragma once
// The report of a fleet run: one row per box with its outcome and messages, as a text table,
// as JSON, or as a CSV file.
#include "FleetHosts.h"

#include <QJsonObject>
#include <QStringList>

namespace bw::cli {

struct BoxOutcome {
    FleetBox box;
    int exitCode = -1;
    QString result; // "ok", "different", "failed", "refused", "rewritten", "usage"
    QStringList messages; // the error and warning messages, in the run's language
    QString detail; // the file written, the number of differences, the rewritten keys
    QJsonObject json; // the command's own result (with every message)
};

// The word for a command's exit code (diff: 1 different, 2 trouble).
QString outcomeWord(const QString& command, int exitCode);

QStringList fleetTable(const std::vector<BoxOutcome>& outcomes);
QJsonObject fleetJson(const QStringList& command, const std::vector<BoxOutcome>& outcomes, bool passed);
// RFC 4180 rows (UTF-8 with a byte-order mark), header "box,address,port,result,exit,detail,messages".
QByteArray fleetCsv(const std::vector<BoxOutcome>& outcomes);

} // namespace bw::cli
