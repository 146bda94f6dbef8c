#pragma once
// diff A.ini B.ini | diff --ip ADDR --password P FILE.ini, and the dry run of write: what a
// parameter ini file changes, before anything is written.
#include "CliContext.h"
#include "config/ConfigDiff.h"

#include <QJsonArray>

namespace bw::cli {

class CliSession;

// Exit codes as diff(1): 0 equal, 1 different, 2 usage or trouble (a refused file, no session).
int runDiff(CliContext& ctx);
// write FILE.ini --dry-run on an opened-for-parsing session: connects, imports FILE as the write
// would, reads the STB and prints what the write would send. Sends nothing that changes the STB.
int runDryRunWrite(CliSession& session, const QString& path);

// Rows "section  key  old  new" (texts quoted, numbers bare, "-" for a record a side lacks),
// in columns.
QStringList diffTable(const std::vector<config::DiffEntry>& diff);
// [{"section", "key", "old", "new"}]: texts as strings, numbers as numbers, null when absent.
QJsonArray diffJson(const std::vector<config::DiffEntry>& diff);

} // namespace bw::cli
