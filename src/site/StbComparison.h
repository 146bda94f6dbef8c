#pragma once
// "Compare with STB": reads the connected STB's whole configuration into a store of its own
// (the tool's records, flags and page state stay as they are) and lists how the tool's
// configuration differs from it: old = the STB, new = the tool.
//
//   auto changes = compareWithStb(link, state, reporter, store);   // nothing on failure
//
// The read's failures are reported as the read reports them; its success message and page
// refresh are not (nothing on the pages changed). Nothing that changes the STB is sent.
#include "common/Reporter.h"
#include "config/ConfigDiff.h"
#include "link/StbLink.h"
#include "site/SessionState.h"

#include <optional>
#include <vector>

namespace bw::site {

std::optional<std::vector<config::DiffEntry>> compareWithStb(link::StbLink& link, SessionState& state, Reporter& reporter,
    const config::ConfigStore& tool, config::DiffScope scope = config::DiffScope::Sent);

} // namespace bw::site
