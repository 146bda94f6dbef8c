#pragma once
#include "CliContext.h"

namespace bw::cli {

// "line configure": the configuration station's workflow for one box, headless.
int runLineConfigure(CliContext& ctx, QStringList args);
// "line upgrade-mtd": asks the box to upgrade a partition from a URL (needs the upgrade
// password); "line upgrade-info": saves the box's upgrade information.
int runLineUpgradeMtd(CliContext& ctx, QStringList args);
int runLineUpgradeInfo(CliContext& ctx, QStringList args);

} // namespace bw::cli
