#pragma once
#include "CliContext.h"

namespace bw::cli {

// "line": dry-runs a line station's checks without a box (SN, scanned barcode, next MAC,
// station order). Exit status 0 accepted, 1 refused, 2 usage or line data error.
int runLine(CliContext& ctx);

} // namespace bw::cli
