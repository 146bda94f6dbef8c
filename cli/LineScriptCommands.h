#pragma once
// "line upgrade", "line reboot-check", "line process-log": the line scripts for a headless
// station. Exit status 0 passed, 1 failed (the messages say why), 2 usage or line data error.
#include "CliContext.h"

namespace bw::cli {

bool isLineScriptCommand(const QString& command);
int runLineScriptCommand(CliContext& ctx, const QString& command, QStringList& args);

} // namespace bw::cli
