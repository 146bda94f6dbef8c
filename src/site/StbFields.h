#pragma once
// The write's helpers. Field re-reads (ReadStbField): ask the STB for its basic record again
// and take one field of it, without touching the ConfigStore. Record writes
// (WriteSupplementaryRecord): send one supplementary record of the live set and check the
// answer.
#include "common/Reporter.h"
#include "config/ConfigStore.h"
#include "link/StbLink.h"

#include <string_view>

namespace bw::site {

// The supplier fields of a basic record (host order) that decide which supplementary records
// exist, and the Unicom gate computed from OperatorsCode and MarketCode.
struct SupplierFields {
    int64_t vph = 0, tvms = 0, vlan = 0, acs = 0, ipVersion = 0;
    bool unicom = false;
    static SupplierFields of(const config::Record& basic);
};

class StbFieldReader {
public:
    StbFieldReader(link::StbLink& link, Reporter& reporter);

    // The field's value (8-bit fields widened), or -1 when the command could not be sent or
    // the answer failed (the link is then closed). On an empty answer: 99 for TVStandard, else
    // the Chinese "record empty" message and -1.
    int ReadStbTvStandard() { return readField("TVStandard", true); }
    int ReadStbIpVersion() { return readField("IPVersion"); }
    int ReadStbAcsSupplier() { return readField("AcsSupplier"); }
    int ReadStbVlanSupplier() { return readField("VLanSupplier"); }
    int ReadStbVphSupplier() { return readField("VPHSupplier"); }
    int ReadStbTvmsSupplier() { return readField("TVMSSupplier"); }
    // 1 when OperatorsCode is 2 and MarketCode lies in "1".."1000" and is not "11", else 0.
    int ReadStbUnicomGate() { return readField({}); }

private:
    // The whole record that the length announces is received, whatever field is wanted, so
    // the next exchange starts on a clean stream. An empty key asks for the Unicom gate.
    int readField(std::string_view key, bool emptyIsTvDefault = false);

    link::StbLink& m_link;
    Reporter& m_reporter;
};

// Sends the live record of `kind` and returns 1 when the STB accepted it (expected code,
// length 0), else 0. A failed send or a missing or wrong answer closes the link, except for
// the Unicom record.
int WriteSupplementaryRecord(link::StbLink& link, const config::ConfigStore& store, config::RecordKind kind);

} // namespace bw::site
