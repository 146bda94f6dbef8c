#pragma once
#include "CliContext.h"
#include "production/LineData.h"
#include "production/StbType.h"

#include <optional>

namespace bw::cli {

// "line": dry-runs a line station's checks without a box (SN, scanned barcode, next MAC,
// station order). Exit status 0 accepted, 1 refused, 2 usage or line data error.
int runLine(CliContext& ctx);

// The line data of "--line-data FILE" (taken out of `args`), else the settings folder's
// override or the compiled-in data; prints why when it is not valid.
std::optional<production::LineData> loadLineData(CliContext& ctx, QStringList& args);

// "general", "fixed" or "order".
std::optional<production::SnMode> snModeFromText(const QString& text);

} // namespace bw::cli
