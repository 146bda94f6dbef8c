/*
 * Sends the live configuration to the STB and checks what it kept. Both entry points run their own
 * checks, then share writeRecords. writeRecords stores a copy of the basic record as sent and
 * writes it. For each supplementary record the basic record announces, it asks the STB for the
 * matching supplier field and writes only when that field allows. Writes are noted in m_written,
 * and a read-back through ConfigReader is compared with the live set or the line ini file.
 */
#include "site/ConfigWrite.h"

#include "config/Record.h"
#include "config/RecordWire.h"
#include "config/Validation.h"
#include "link/CommandCatalogue.h"
#include "site/ConfigRead.h"
#include "site/ReadBackCompare.h"
#include "site/SiteTexts.h"
#include "site/StbFields.h"
#include "site/WriteGateTexts.h"

namespace bw::site {

namespace t = site_text;
using namespace bw::config;
using namespace bw::link;

// Example: 5 and 99 stay; 0, 12 and -1 become 99.
int normaliseTvStandard(int value)
{
    return (value >= 1 && value <= 11) || value == 99 ? value : 99;
}

ConfigWriter::ConfigWriter(StbLink& link, ConfigStore& store, SessionState& state, Reporter& reporter, Clock& clock)
    : m_link(link)
    , m_store(store)
    , m_state(state)
    , m_reporter(reporter)
    , m_clock(clock)
{
    // The record writes convert their bodies to wire order inside the link.
    registerRecordConversions(link.context());
}

// A closed link marks the session down and shows the disconnected look. Supplier-field read
// failures and mismatches pass false and leave the controls enabled.
WriteOutcome ConfigWriter::failed(const char* text, bool disableControls)
{
    if (!m_link.isOpen()) {
        m_state.sessionUp = 0;
        m_state.configAllowed = false;
        m_reporter.refresh(Refresh::DisconnectedLook);
    }
    if (disableControls)
        m_reporter.enable(Control::ConfigControls, false);
    if (text)
        m_reporter.show(Message {t::kContext, text, Icon::Error, {}});
    return WriteOutcome::Failed;
}

bool ConfigWriter::writeOne(RecordKind kind)
{
    // WriteSupplementaryRecord reports success as 1; only successful writes enter m_written, which
    // the site comparison uses to tell written records from gated ones.
    if (WriteSupplementaryRecord(m_link, m_store, kind) != 1)
        return false;
    m_written.add(kind);
    return true;
}

WriteOutcome ConfigWriter::WriteStbConfiguration(const WriteHooks& hooks)
{
    StbFieldReader fields(m_link, m_reporter);
    // The TV standard is read first, so it is refreshed even when the page hooks then stop the
    // write.
    m_state.stbTvStandard = normaliseTvStandard(fields.ReadStbTvStandard());
    if (hooks.collectFromPage && !hooks.collectFromPage())
        return WriteOutcome::NotStarted;
    if (!prepareBasicForWrite(m_store, m_reporter, hooks.checkBasicRecord))
        return WriteOutcome::NotStarted;
    return writeRecords(Wording::Site);
}

bool prepareBasicForWrite(ConfigStore& store, Reporter& reporter, const std::function<bool(const Record&)>& check)
{
    const int drm = store.drmSupplier;
    // Example: drmSupplier 4 stops here without a message, while 3 goes on.
    if (drm != 0 && drm != 2 && drm != 3 && drm != 5 && drm != 6 && drm != 7)
        return false; // no layout of that kind can be written
    Record& live = store.activeBasic();
    const int64_t netType = live.integer("NetType");
    if (netType != 0 && netType != 1 && netType != 3 && netType != 4)
        live.setInteger("NetType", 0);
    if (!(check ? check(live) : CheckColourKey(live, reporter) == 0))
        return false;
    if (live.text("MacAddr").isEmpty()) {
        reporter.show(Message {t::kContext, t::MacEmpty, Icon::Error, {}});
        return false;
    }
    return true;
}

WriteOutcome ConfigWriter::productionWrite()
{
    // The production write skips the TV standard read, the page hooks and prepareBasicForWrite; it
    // needs only an address that is set and not 0.0.0.0.
    const QString address = m_state.address();
    if (address.isEmpty() || address == QLatin1String("0.0.0.0")) {
        m_reporter.show(Message {t::kContext, t::ProNoAddress, Icon::Error, {}});
        return WriteOutcome::NotStarted;
    }
    return writeRecords(Wording::Production);
}

WriteOutcome ConfigWriter::writeRecords(Wording wording)
{
    const bool site = wording == Wording::Site;
    const int drm = m_store.drmSupplier;
    const Record& live = m_store.activeBasic();
    const auto [vph, tvms, vlan, acs, ipVersion, unicom] = SupplierFields::of(live);
    m_written = {};
    m_notWritten.clear();
    // The copy of what is about to be sent is stored before sending, under the layout's index.
    m_store.SentBasicRecord[size_t(basicLayoutIndex(drm))] = live;

    if (m_link.SendCommand(cmd::WriteBasicConfig, live.size(), live.data()) != 0) {
        // Closing the link makes failed() show the disconnected look.
        m_link.Close();
        return failed(t::BasicSendFail);
    }
    m_clock.pause(kAnswerPause);
    const CommandHeader* h = m_link.ReceiveHeader(0);
    if (!h || h->code != *expectedResponse(cmd::WriteBasicConfig)) {
        m_link.Close();
        return failed(t::WriteHeaderFail);
    }
    // A basic write is answered with an empty body; a nonzero length is refused without closing
    // the link.
    if (h->length != 0)
        return failed(t::WriteIllegal, false);

    StbFieldReader fields(m_link, m_reporter);
    // Each gate re-reads the STB's own supplier field, -1 meaning that read failed. Example: live
    // ACS 1 with the STB's ACS 0 skips the ACS write in a site write but refuses a production
    // write; a VLAN or Unicom field 0 is refused in both.
    if (ipVersion == 1 || ipVersion == 2) {
        const int stb = fields.ReadStbIpVersion();
        if (stb == -1)
            return failed(site ? t::ReadIpVersionFail : t::ProIpVersionFail, false);
        if ((stb == 1 || stb == 2) && !writeOne(RecordKind::Ipv6))
            return failed(t::Ipv6WriteFail);
    }
    if (acs == 1) {
        const int stb = fields.ReadStbAcsSupplier();
        if (stb == -1)
            return failed(site ? t::ReadAcsFail : t::ProAcsFail, false);
        if (stb == 0 && !site)
            return failed(t::ProAcsRefused, false);
        if (stb == 1 && !writeOne(RecordKind::Acs))
            return failed(t::AcsWriteFail);
    }
    if (vlan == 1 || vlan == 2) {
        const int stb = fields.ReadStbVlanSupplier();
        if (stb == -1)
            return failed(site ? t::ReadVlanFail : t::ProVlanFail, false);
        if (stb == 0)
            return failed(t::VlanMismatch, false);
        if ((stb == 1 || stb == 2) && !writeOne(RecordKind::Vlan))
            return failed(t::VlanWriteFail);
    }
    // With a videophone supplier, videophone then SIP are written; without one, only tvms 1 leads
    // to a SIP write, behind the TVMS supplier gate.
    if (vph == 1 || vph == 2) {
        const int stb = fields.ReadStbVphSupplier();
        if (stb == -1)
            return failed(site ? t::ReadVphFail : t::ProVphFail, false);
        if ((stb == 1 || stb == 2) && !(writeOne(RecordKind::VideoPhone) && writeOne(RecordKind::Sip)))
            return failed(t::ImsWriteFail);
    } else if (vph == 0 && tvms == 1) {
        const int stb = fields.ReadStbTvmsSupplier();
        if (stb == -1)
            return failed(site ? t::ReadTvmsFail : t::ProTvmsFail, false);
        if (stb == 1 && !writeOne(RecordKind::Sip))
            return failed(t::SipWriteFail);
    }
    if (unicom) {
        const int stb = fields.ReadStbUnicomGate();
        if (stb == -1)
            return failed(t::ReadUnicomFail, false);
        if (stb == 0)
            return failed(t::UnicomMismatch, false);
        if (!writeOne(RecordKind::Unicom))
            return failed(t::UnicomWriteFail);
    }
    m_clock.pause(kReadBackPause);

    QByteArray list;
    ConfigReader reader(m_link, m_store, m_state, m_reporter);
    int same = 0;
    // The site comparison gets the reader and both written lists; the production write reads back
    // itself, failing with its own message, then compares with the line ini.
    if (site) {
        same = CompareReadBack(reader, m_store, list, &m_written, &m_notWritten);
    } else {
        if (!reader.ReadBack()) {
            m_reporter.show(Message {t::kContext, t::ProReadBackFail, Icon::Error, {}});
            return WriteOutcome::Failed;
        }
        same = CompareWithLineIni(m_store, m_reporter, list);
    }
    m_state.setRewrittenParameterList(list);
    if (same == 1)
        m_reporter.show(Message {t::kContext, t::WriteDone, Icon::Information, {}});
    else if (site)
        m_reporter.show(Message {t::kContext, t::WriteRewritten, Icon::Information, {}});
    else
        m_reporter.show(Message {t::kContext, t::ProRewritten, Icon::Information, {QString::fromLatin1(list)}});
    if (!m_notWritten.isEmpty())
        m_reporter.show(
            Message {write_text::kContext, write_text::NotWritten, Icon::Warning, {}, QString::fromLatin1(m_notWritten)});
    // Any comparison result other than 1 counts as rewritten.
    return same == 1 ? WriteOutcome::Written : WriteOutcome::Rewritten;
}

} // namespace bw::site
