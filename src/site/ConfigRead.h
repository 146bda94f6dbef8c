#pragma once
// Reading an STB's configuration into the ConfigStore: the basic record, then each
// supplementary record that its supplier fields announce, in the fixed order IPv6, ACS, VLAN,
// videophone, SIP, Unicom. The same steps serve the site read ("Read Config"), the production
// read, the read-back after a write, the parameter ini import's probe and the page selectors'
// single-record reads; they differ in texts, target set and page updates.
//
//   ConfigReader reader(link, store, state, reporter);
//   if (reader.ReadStbConfiguration()) ... store.live holds the STB's records
//
// The reader runs on the calling thread (the GUI runs it on a worker) and reports through
// the Reporter only. The store has no lock: nothing else may touch it meanwhile.
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"
#include "site/RecordStep.h"
#include "site/SessionState.h"

namespace bw::site {

class ConfigReader {
public:
    ConfigReader(link::StbLink& link, config::ConfigStore& store, SessionState& state, Reporter& reporter);

    // "Read Config": clears both record sets, reads, and on success shows "Read stb's
    // configuration successfully !", enables the configuration controls, refreshes the pages,
    // and marks the configuration loaded and unmodified.
    bool ReadStbConfiguration();
    // The production tool's read: the same exchanges and messages, no page updates; an empty
    // basic record ends it.
    bool productionRead();
    // Reads everything back into the read-back set (the ACS record into the live set), silently
    // but for the Unicom step. DRMSupplier follows the response length.
    bool ReadBack();
    // The parameter ini import's probe: basic, VLAN, videophone, SIP and Unicom with the import's
    // own texts. It sets the supplier flags only; the records it reads are thrown away, so the
    // imported records keep nothing of the STB's. Returns 0, or -1 after the failed step's message.
    int importProbe();

    // Page selectors. The IPv6 read runs for selector values 1 and 2 and sets Ipv6On; other
    // values clear Ipv6On and read nothing.
    bool readIpv6ForSelector(int ipVersion);
    bool readVlanForSelector();
    bool readVideophoneForSelector(); // videophone, then SIP
    bool readSipForSelector();

private:
    enum class Mode { Site, Production, ReadBack, ImportProbe };
    bool readAll(Mode mode);
    bool readSupplementary(config::RecordKind kind, const RecordTexts& texts, config::RecordSet& target);
    void invalid(const char* text);

    link::StbLink& m_link;
    config::ConfigStore& m_store;
    SessionState& m_state;
    Reporter& m_reporter;
    RecordSteps m_steps;
};

// Stores a basic record (host order) as the read does: its layout's instance takes the whole
// record; every other instance is cleared and takes the first 3992 bytes.
void storeBasicRecord(config::RecordSet& set, const config::Record& record, int layoutDrmSupplier);

} // namespace bw::site
