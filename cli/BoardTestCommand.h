#pragma once
// boardtest run|check: a box's board tests over its test service (TCP 10044, UDP 10045).
#include "CliContext.h"

namespace bw::cli {

int runBoardTest(CliContext& ctx);

} // namespace bw::cli
