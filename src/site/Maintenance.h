#pragma once
// The maintenance commands of the connect pages: restart, shutdown, telnet and RPCAP toggles,
// self check, format disk and clear configuration. Each is one exchange followed by a message
// and page updates through the Reporter. The site page and the production page differ in
// wording and in which failures end the session; the object is made for one of them.
//
//   Maintenance m(link, state, reporter, MaintenancePage::Site);
//   m.telnet(ToggleAction::Start);   // the page chose the action from its caption
#include "common/Reporter.h"
#include "link/StbLink.h"
#include "site/SelfCheckRecord.h"
#include "site/SessionState.h"

#include <chrono>
#include <functional>
#include <optional>

namespace bw::site {

enum class MaintenancePage { Site, Production };

// The serial-number rules' verdict on the SN of a production check (the line's rules decide).
enum class SnVerdict { Ok, WrongLength, WrongCheckValue };
using SnTest = std::function<SnVerdict(const QByteArray& sn)>;

// What the production page shows after its check (its state picture).
enum class ProductionCheckResult { Passed, Failed, LinkLost };

// The parameter of the telnet and RPCAP commands: the start/open caption sends 0, the
// close caption sends 1.
enum class ToggleAction : uint32_t { Start = 0, Stop = 1 };

class Maintenance {
public:
    static constexpr std::chrono::milliseconds kFormatWait {30000};

    Maintenance(link::StbLink& link, SessionState& state, Reporter& reporter, MaintenancePage page);

    // The site restart clears every configuration record the tool holds through this.
    void setClearRecords(std::function<void()> clear) { m_clearRecords = std::move(clear); }

    // Each returns true when the STB did what was asked.
    bool restart();
    bool shutdown();
    bool clearConfig();
    bool formatDisk(std::chrono::milliseconds wait = kFormatWait);
    // Return the STB's result value (0-5 known), or -1 when the exchange failed.
    int telnet(ToggleAction action);
    int rpcap(ToggleAction action);
    // Site self check; `stbKind` is g_iStbType (0 or 1 read the 388-byte record). Returns the
    // record when one was received and shown.
    std::optional<SelfCheckRecord> selfCheck(int stbKind);
    // Production check: the STB's basic block and its self-check record in one answer (4380
    // bytes, 4416 for the hardware types with the extended record), shown in the labels, and
    // the SN tested by `snTest`.
    ProductionCheckResult productionCheck(bool extendedRecord, const SnTest& snTest);

private:
    bool site() const { return m_page == MaintenancePage::Site; }
    // A failed exchange: close, idle status, disconnected look, then the message.
    void linkLost(const char* message);
    // Restart, shutdown, clear configuration: one exchange whose answer ends the session.
    bool endingCommand(uint16_t code, const char* sendFailed, const char* receiveFailed, const char* done);
    // Closes the link after a restart, shutdown or clear configuration and reports `message`.
    void sessionEnded(const char* message);
    void showError(const char* message);
    void showInfo(const char* message);
    void setCaption(Control control, const char* text);

    link::StbLink& m_link;
    SessionState& m_state;
    Reporter& m_reporter;
    MaintenancePage m_page;
    std::function<void()> m_clearRecords;
};

// The restart step of the board tests: the link stays open whatever happens.
bool boardTestRestart(link::StbLink& link, Reporter& reporter);

} // namespace bw::site
