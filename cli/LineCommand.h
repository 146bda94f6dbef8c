#pragma once
#include "CliContext.h"
#include "production/LineData.h"
#include "production/StbType.h"

#include <optional>

namespace bw::cli {

// "line": dry-runs a line station's checks without a box (SN, scanned barcode, next MAC,
// station order). Exit status 0 accepted, 1 refused, 2 usage or line data error.
int runLine(CliContext& ctx);

// Shared with the line commands of other files: "general", "fixed", "order"; and the line data
// of --line-data FILE (empty: beside the settings file, else compiled in), its problem printed.
std::optional<production::SnMode> snModeOption(const QString& text);
std::optional<production::LineData> loadLineData(CliContext& ctx, const QString& file);

} // namespace bw::cli
