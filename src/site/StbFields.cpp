/*
 * Re-reads single fields of the STB's basic record and writes single supplementary records over
 * the open link. readField drains the whole body that the length announces into a throwaway
 * Record, runs it through RecordFromWire and takes one field or the Unicom gate.
 * WriteSupplementaryRecord sends one live record and accepts only the expected response code with
 * length 0.
 */
#include "site/StbFields.h"

#include "config/Record.h"
#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"
#include "site/Exchange.h"
#include "site/SiteTexts.h"

#include <vector>

namespace bw::site {

using namespace bw::config;
using namespace bw::link;

SupplierFields SupplierFields::of(const Record& basic)
{
    return {basic.integer("VPHSupplier"), basic.integer("TVMSSupplier"), basic.integer("VLanSupplier"),
        basic.integer("AcsSupplier"), basic.integer("IPVersion"),
        unicomRule(basic.integer("OperatorsCode"), basic.text("MarketCode"))};
}

StbFieldReader::StbFieldReader(StbLink& link, Reporter& reporter)
    : m_link(link)
    , m_reporter(reporter)
{
}

int StbFieldReader::readField(std::string_view key, bool emptyIsTvDefault)
{
    const ExchangeOutcome ex = exchange(m_link, cmd::ReadBasicConfig, 0);
    if (ex.failure != StepFailure::None) {
        m_link.Close();
        return -1;
    }
    if (ex.length == 0) {
        if (!discardEmptyAnswer(m_link)) {
            m_link.Close();
            return -1;
        }
        // Example: ReadStbTvStandard on an empty answer returns 99 after draining it; any other
        // field shows FieldNull and returns -1 with the link still open.
        if (emptyIsTvDefault)
            return 99;
        m_reporter.show(plainMessage(QString::fromUtf8(site_text::FieldNull), Icon::Error));
        return -1;
    }
    const BasicLayout layout = basicLayoutForLength(ex.length);
    std::vector<uint8_t> body(layout.bytesRead);
    if (m_link.Receive(body.data(), body.size(), 0) != 0) {
        m_link.Close();
        return -1;
    }
    Record record = Record::basic(basicLayoutIndex(layout.drmSupplier));
    record.assignBytes(body);
    RecordFromWire(record.bytes(), layout.drmSupplier);
    if (key.empty())
        return SupplierFields::of(record).unicom ? 1 : 0;
    return int(record.integer(key));
}

int WriteSupplementaryRecord(StbLink& link, const ConfigStore& store, RecordKind kind)
{
    const auto codes = supplementaryCodes(kind);
    const Record* record = store.live.record(kind);
    // A kind without supplementary codes or without a live record sends nothing and counts as not
    // accepted.
    if (!codes || !record)
        return 0;
    const bool closes = kind != RecordKind::Unicom;
    if (link.SendCommand(codes->write, record->size(), record->data()) != 0) {
        if (closes)
            link.Close();
        return 0;
    }
    const CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != *expectedResponse(codes->write)) {
        if (closes)
            link.Close();
        return 0;
    }
    // A nonzero length with the right code also returns 0, and its body is left unread.
    return h->length == 0 ? 1 : 0;
}

} // namespace bw::site
