#pragma once
// restart, shutdown, telnet on|off, rpcap on|off, selfcheck, format-disk, clear-config.
#include "CliContext.h"

namespace bw::cli {

int runRestart(CliContext& ctx);
int runShutdown(CliContext& ctx);
int runTelnet(CliContext& ctx);
int runRpcap(CliContext& ctx);
int runSelfCheck(CliContext& ctx);
int runFormatDisk(CliContext& ctx);
int runClearConfig(CliContext& ctx);

} // namespace bw::cli
