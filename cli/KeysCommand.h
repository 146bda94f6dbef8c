#pragma once
#include "CliContext.h"

namespace bw::cli {

// "keys": the shared HDCP key table.
//   keys [--db DB] import FILE [--position P] [--remarks R]
//   keys [--db DB] stats | find --mac MAC | release --mac MAC
// DB: sqlite:PATH (default: HdcpKeys.sqlite beside the settings file),
// postgresql://USER[:PASSWORD]@HOST[:PORT][/DB], sqlserver://USER[:PASSWORD]@HOST[:PORT][?driver=NAME].
int runKeys(CliContext& ctx);

} // namespace bw::cli
