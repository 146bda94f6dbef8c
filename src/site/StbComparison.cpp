#include "site/StbComparison.h"

#include "common/FailuresOnlyReporter.h"
#include "site/ConfigRead.h"

#include <memory>

namespace bw::site {

std::optional<std::vector<config::DiffEntry>> compareWithStb(
    link::StbLink& link, SessionState& state, Reporter& reporter, const config::ConfigStore& tool, config::DiffScope scope)
{
    const bool loaded = state.configLoaded;
    const bool modified = state.configModified;
    auto stb = std::make_unique<config::ConfigStore>(); // large: keep it off the stack
    FailuresOnlyReporter quiet(reporter); // the pages still show the tool's own records
    ConfigReader reader(link, *stb, state, quiet);
    const bool read = reader.ReadStbConfiguration();
    state.configLoaded = loaded;
    state.configModified = modified;
    if (!read)
        return std::nullopt;
    return config::diffConfigurations({*stb}, {tool}, scope);
}

} // namespace bw::site
