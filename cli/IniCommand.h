#pragma once
#include "CliContext.h"

namespace bw::cli {

// "ini check FILE": the scan and the import value rules of the site import, with the messages
// the tool shows; exit status 1 when the file is refused.
// "ini normalize IN OUT [--force]": import IN, then export to the new file OUT (what the tool
// would write). OUT must not exist unless --force is given.
int runIni(CliContext& ctx);

} // namespace bw::cli
