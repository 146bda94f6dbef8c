#pragma once
// fleet --hosts FILE [-j N] [--password P] [--timeout S] [--json] [--report FILE.csv] COMMAND ...
// runs read -o DIR/, write FILE.ini, diff FILE.ini, selfcheck or a maintenance command on every
// box of the hosts file and reports each box's outcome. Exit 0 when every box passed, 1 when
// one did not, 2 on usage.
#include "CliContext.h"

namespace bw::cli {

int runFleet(CliContext& ctx);

} // namespace bw::cli
