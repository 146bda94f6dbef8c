#pragma once
#include "CliContext.h"

namespace bw::cli {

// "probe": connect, send the system password, follow the STB's choice of link (plain,
// key version 2 or 3, or the key-version negotiation), query the STB type, disconnect.
int runProbe(CliContext& ctx);

} // namespace bw::cli
