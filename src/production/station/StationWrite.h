#pragma once
// The station's write of one box: the basic record, a 2 s pause before its answer, each
// supplementary record the record announces (after asking the STB for its own supplier
// value), a 3 s pause, then the read-back and the comparison with what was sent.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "site/SessionState.h"

#include <chrono>

namespace bw::production {

enum class StationWriteOutcome { Written, Rewritten, Failed };

inline constexpr std::chrono::milliseconds kStationAnswerPause {2000};
inline constexpr std::chrono::milliseconds kStationReadBackPause {3000};

// Writes `work` (a copy of the line configuration holding this box's values); the read-back
// lands in work.readBack. `rewritten` gets "  key\r\n" per differing parameter. Failures are
// shown on `reporter`; a failed exchange leaves the link closed.
StationWriteOutcome writeStationConfiguration(link::StbLink& link, config::ConfigStore& work, site::SessionState& session,
    Reporter& reporter, Clock& clock, QByteArray& rewritten);

} // namespace bw::production
