#pragma once
// Writing the configuration of the ConfigStore to the STB ("Write Config"): the STB's
// TVStandard, the basic record, a 2 s pause for its answer, then for each supplementary record
// that the record announces a re-read of the STB's own supplier field and the record write,
// a 3 s pause and the read-back comparison. The production write uses the same steps with its
// own wording and the line ini comparison.
//
//   ConfigWriter writer(link, store, state, reporter);          // clock: real waits
//   WriteOutcome r = writer.WriteStbConfiguration();
//   state.RewrittenParameterList() lists what the STB rewrote; writer.notWritten() the changed
//   records that the supplier gates kept from the STB.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "site/ReadBackCompare.h"
#include "site/SessionState.h"

#include <chrono>
#include <functional>

namespace bw::site {

enum class WriteOutcome {
    NotStarted, // nothing sent: the page refused its values, an unwritable layout, no MAC ...
    Failed, // the STB refused or an exchange failed (the message says which)
    Written, // written and read back unchanged
    Rewritten, // written, but the STB holds other values (RewrittenParameterList)
};

struct WriteHooks {
    // Takes the controls' values into the live set after the page's validation; false stops.
    std::function<bool()> collectFromPage;
    // The validation of the basic block before sending (transparent colour); false stops (it
    // has shown its own message).
    std::function<bool(const config::Record&)> checkBasicRecord;
};

class ConfigWriter {
public:
    static constexpr std::chrono::milliseconds kAnswerPause {2000};
    static constexpr std::chrono::milliseconds kReadBackPause {3000};

    ConfigWriter(
        link::StbLink& link, config::ConfigStore& store, SessionState& state, Reporter& reporter, Clock& clock = systemClock());

    WriteOutcome WriteStbConfiguration(const WriteHooks& hooks = {});
    // The overall test's write: steps from the basic write on, production wording, comparison
    // driven by the line's parameter ini file (store.iniPath).
    WriteOutcome productionWrite();

    // After a site write: "  SIP\r\n" per record whose values differ from the STB's but that
    // the write did not send (the gates of the record or of the STB's supplier fields).
    QByteArray notWritten() const { return m_notWritten; }

private:
    enum class Wording { Site, Production };
    WriteOutcome writeRecords(Wording wording);
    WriteOutcome failed(const char* text, bool disableControls = true);
    bool writeOne(config::RecordKind kind);
    WrittenRecords m_written;

    link::StbLink& m_link;
    config::ConfigStore& m_store;
    SessionState& m_state;
    Reporter& m_reporter;
    Clock& m_clock;
    QByteArray m_notWritten;
};

// The checks of the site write before anything is sent: a layout that can be written, NetType
// (values other than 0, 1, 3, 4 are set to 0 in the record), the basic block's check (default:
// the transparent colour) and a MAC address. False after the failing check's message (an
// unwritable layout has none).
bool prepareBasicForWrite(
    config::ConfigStore& store, Reporter& reporter, const std::function<bool(const config::Record&)>& check = {});

// The StbTvStandard rule: -1, or anything outside 1..11 but 99, is kept as 99.
int normaliseTvStandard(int value);

} // namespace bw::site
