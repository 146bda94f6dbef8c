#pragma once
// connect, read -o FILE.ini, write FILE.ini: the site tool's configuration work from the
// command line.
#include "CliContext.h"

namespace bw::cli {

int runConnect(CliContext& ctx);
int runRead(CliContext& ctx);
int runWrite(CliContext& ctx);

} // namespace bw::cli
