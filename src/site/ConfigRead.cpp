/*
 * Reads an STB's configuration records over the link into the ConfigStore. readAll reads the basic
 * record and sets the store's supplier flags from its supplier fields. It then reads each
 * announced supplementary record through readSupplementary and at the end spreads the basic record
 * over every layout instance with storeBasicRecord. A Mode picks the ReadTexts table, the target
 * set and which store fields may change. The selector reads call readSupplementary alone on the
 * live set.
 */
#include "site/ConfigRead.h"

#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"
#include "site/SiteTexts.h"
#include "site/StbFields.h"

namespace bw::site {

namespace t = site_text;
using namespace bw::config;

namespace {

// Per-mode texts: one RecordTexts per record the read can request, plus messages for supplier
// values out of range; a null text keeps invalid() silent.
struct ReadTexts {
    RecordTexts basic, ipv6, acs, vlan, sip, videoPhone, unicom;
    const char* ipVersionInvalid;
    const char* acsInvalid;
    const char* vlanInvalid;
    const char* vphInvalid;
    const char* tvmsInvalid;
};

constexpr RecordTexts kUnicomTexts {
    t::UnicomSendFail, t::UnicomHeaderFail, t::UnicomReceiveFail, t::UnicomNotExist, t::NullDefault};

constexpr ReadTexts kMainTexts {
    {t::ReadSendFail, t::BasicHeaderFail, t::BasicReceiveFail, t::BasicNotExist, t::BasicNullDefault},
    {t::Ipv6SendFail, t::Ipv6HeaderFail, t::Ipv6ReceiveFail, t::Ipv6NotExist, t::NullDefault},
    {t::AcsSendFail, t::AcsHeaderFail, t::AcsReceiveFail, t::AcsNotExist, t::NullDefault},
    {t::VlanSendFail, t::VlanHeaderFail, t::VlanReceiveFail, t::VlanNotExist, t::NullDefault},
    {t::SipSendFail, t::SipHeaderFail, t::SipReceiveFail, t::SipNotExist, t::NullDefault},
    {t::VphSendFail, t::VphHeaderFail, t::VphReceiveFail, t::VphNotExist, t::NullDefault},
    kUnicomTexts,
    t::IpVersionInvalid,
    t::AcsInvalid,
    t::VlanInvalid,
    t::VphInvalid,
    t::TvmsInvalid,
};

// The read-back shows nothing but its Unicom messages.
constexpr ReadTexts kReadBackTexts {{}, {}, {}, {}, {}, {}, kUnicomTexts, nullptr, nullptr, nullptr, nullptr, nullptr};

// The probe carries its own VLAN, SIP and range wording; its IPv6 and ACS entries stay empty
// because readAll skips both steps in this mode.
constexpr ReadTexts kProbeTexts {
    {t::ReadSendFail, t::BasicHeaderFail, t::ProbeBasicReceiveFail, t::BasicNotExist, t::BasicNullDefault},
    {},
    {},
    {t::ProbeVlanSendFail, t::ProbeVlanReceiveFail, t::ProbeVlanReceiveFail, t::VlanNotExist, t::NullDefault},
    {t::ProbeSipSendFail, t::ProbeSipHeaderFail, t::ProbeReceiveFail, t::SipNotExist, t::NullDefault},
    {t::VphSendFail, t::ProbeVphHeaderFail, t::ProbeReceiveFail, t::VphNotExist, t::NullDefault},
    kUnicomTexts,
    t::IpVersionInvalid,
    t::AcsInvalid,
    t::ProbeVlanInvalid,
    t::ProbeVphInvalid,
    t::ProbeTvmsInvalid,
};

} // namespace

// Example: with layout index 1 and a record longer than kBasicBlockLength, instance 1 holds the
// whole record and every other instance only its first kBasicBlockLength bytes; a shorter record
// is copied whole into every instance.
void storeBasicRecord(RecordSet& set, const Record& record, int layoutDrmSupplier)
{
    const int layout = basicLayoutIndex(layoutDrmSupplier);
    for (int i = 0; i < kBasicLayouts; ++i) {
        Record& instance = set.basic[size_t(i)];
        instance.clear();
        if (i == layout)
            instance.assignBytes(record.bytes());
        else
            instance.assignBytes(record.bytes().first(std::min<size_t>(kBasicBlockLength, record.size())));
    }
}

ConfigReader::ConfigReader(link::StbLink& link, ConfigStore& store, SessionState& state, Reporter& reporter)
    : m_link(link)
    , m_store(store)
    , m_state(state)
    , m_reporter(reporter)
    , m_steps(link, state, reporter)
{
}

// Only reports; the caller still returns false itself. The read-back table passes null, so
// out-of-range supplier values end that read without a message.
void ConfigReader::invalid(const char* text)
{
    if (text)
        m_reporter.show(Message {t::kContext, text, Icon::Error, {}});
}

// Fails with no message of its own when the kind has no command codes or the set has no such
// record; a failed exchange is reported by RecordSteps with texts.
bool ConfigReader::readSupplementary(RecordKind kind, const RecordTexts& texts, RecordSet& target)
{
    const auto codes = supplementaryCodes(kind);
    Record* record = target.record(kind);
    std::vector<uint8_t> body;
    if (!codes || !record || m_steps.readRecord(codes->read, recordLength(kind), texts, body) != StepStatus::Received)
        return false;
    if (kind != RecordKind::Unicom) // the Unicom record is kept as it travels
        supplementaryFromWire(kind, body);
    record->assignBytes(body);
    return true;
}

bool ConfigReader::readAll(Mode mode)
{
    // ReadBack fills the store's readBack set, ImportProbe the local probed set that is dropped on
    // return, Site and Production the live set.
    const ReadTexts& texts = mode == Mode::ReadBack ? kReadBackTexts : mode == Mode::ImportProbe ? kProbeTexts : kMainTexts;
    // The import's probe only learns the STB's suppliers: what it reads must not reach the
    // records the file is imported into.
    RecordSet probed;
    RecordSet& target = mode == Mode::ReadBack ? m_store.readBack : mode == Mode::ImportProbe ? probed : m_store.live;
    // Site and Production start from empty live and read-back sets; ReadBack empties only its own
    // set; the probe clears nothing.
    if (mode == Mode::Site || mode == Mode::Production) {
        m_store.live.clear();
        m_store.readBack.clear();
    } else if (mode == Mode::ReadBack) {
        m_store.readBack.clear();
    }

    std::vector<uint8_t> wire;
    int layoutDrm = 0;
    // The read-back and the production read end at an empty basic record.
    const bool emptyEnds = mode == Mode::ReadBack || mode == Mode::Production;
    // emptyEnds lets readBasic stop at an empty basic record; layoutDrm comes back as the layout
    // that the response length chose.
    if (m_steps.readBasic(texts.basic, wire, layoutDrm, emptyEnds) != StepStatus::Received)
        return false;
    // From here a failure leaves DRMSupplier at the layout the response length chose.
    if (mode != Mode::ImportProbe)
        m_store.drmSupplier = layoutDrm;
    Record basic = Record::basic(basicLayoutIndex(layoutDrm));
    basic.assignBytes(wire);
    RecordFromWire(basic.bytes(), layoutDrm);

    const auto [vph, tvms, vlan, acs, ipVersion, unicom] = SupplierFields::of(basic);
    SupplierFlags& flags = m_store.flags;

    // The probe leaves Ipv6On and AcsOn as they were; every flag below is still set in the probe.
    if (mode != Mode::ImportProbe) {
        // Example: ipVersion 2 sets Ipv6On 1 and reads IPv6; 0 clears it and reads nothing; 3
        // clears it, then fails with ipVersionInvalid.
        flags.Ipv6On = ipVersion == 1 || ipVersion == 2 ? 1 : 0;
        if (ipVersion == 1 || ipVersion == 2) {
            if (!readSupplementary(RecordKind::Ipv6, texts.ipv6, target))
                return false;
        } else if (ipVersion != 0) {
            invalid(texts.ipVersionInvalid);
            return false;
        }
        if (acs == 1) {
            flags.AcsOn = 1;
            // The ACS record read back replaces the one that was written.
            if (!readSupplementary(RecordKind::Acs, texts.acs, m_store.live))
                return false;
        } else if (acs == 0) {
            flags.AcsOn = 0;
        } else {
            invalid(texts.acsInvalid);
            return false;
        }
    }

    // Example: vlan 2 gives VlanMode 2 and VlanOn 0, vlan 1 gives 1 and 1, and both read VLAN;
    // values outside 0..2 fail before any flag changes.
    if (vlan == 1 || vlan == 2) {
        flags.VlanMode = int(vlan);
        flags.VlanOn = vlan == 1 ? 1 : 0;
        if (!readSupplementary(RecordKind::Vlan, texts.vlan, target))
            return false;
    } else if (vlan == 0) {
        flags.VlanMode = flags.VlanOn = 0;
    } else {
        invalid(texts.vlanInvalid);
        return false;
    }

    // With a videophone supplier, videophone and SIP are read before tvms is range-checked;
    // without one, tvms is checked first and SIP is read only for a nonzero tvms, so vph 0 with
    // tvms 2 reads SIP and sets SipOn 1, TvmsKind 2.
    if (vph == 1 || vph == 2) {
        flags.g_iStbType = 1;
        flags.VphSupplier = int(vph);
        if (!readSupplementary(RecordKind::VideoPhone, texts.videoPhone, target)
            || !readSupplementary(RecordKind::Sip, texts.sip, target))
            return false;
        if (tvms < 0 || tvms > 3) {
            invalid(texts.tvmsInvalid);
            return false;
        }
        flags.SipOn = tvms != 0 ? 1 : 0;
        flags.TvmsKind = int(tvms);
    } else if (vph == 0) {
        flags.g_iStbType = 0;
        flags.VphSupplier = 0;
        if (tvms < 0 || tvms > 3) {
            invalid(texts.tvmsInvalid);
            return false;
        }
        flags.SipOn = tvms != 0 ? 1 : 0;
        flags.TvmsKind = int(tvms);
        if (tvms != 0 && !readSupplementary(RecordKind::Sip, texts.sip, target))
            return false;
    } else {
        invalid(texts.vphInvalid);
        return false;
    }

    // Any nonzero unicom field counts as on.
    flags.UnicomOn = unicom ? 1 : 0;
    if (unicom && !readSupplementary(RecordKind::Unicom, texts.unicom, target))
        return false;

    // The basic record reaches the target only after every supplementary read succeeded, so a
    // failed read stores no basic record.
    storeBasicRecord(target, basic, layoutDrm);
    if (mode != Mode::ImportProbe)
        m_store.drmSupplier = mode == Mode::ReadBack ? layoutDrm : int(basic.integer("DRMSupplier"));
    return true;
}

// A failed read leaves configLoaded and configModified untouched and updates no page.
bool ConfigReader::ReadStbConfiguration()
{
    if (!readAll(Mode::Site))
        return false;
    m_reporter.show(Message {t::kContext, t::ReadDone, Icon::Information, {}});
    m_reporter.enable(Control::ConfigControls, true);
    m_reporter.refresh(Refresh::Records);
    m_state.configModified = false;
    m_state.configLoaded = true;
    return true;
}

bool ConfigReader::productionRead()
{
    return readAll(Mode::Production);
}

bool ConfigReader::ReadBack()
{
    return readAll(Mode::ReadBack);
}

int ConfigReader::importProbe()
{
    return readAll(Mode::ImportProbe) ? 0 : -1;
}

// The status is posted even when the selector value makes the read unnecessary.
bool ConfigReader::readIpv6ForSelector(int ipVersion)
{
    m_reporter.status(Message {t::kContext, t::ReadingIpv6, Icon::Information, {}});
    if (ipVersion != 1 && ipVersion != 2) {
        m_store.flags.Ipv6On = 0;
        return true;
    }
    m_store.flags.Ipv6On = 1;
    constexpr RecordTexts texts {
        t::Ipv6SendFail, t::PageIpv6HeaderFail, t::Ipv6ReceiveFail, t::PageConfigNotExist, t::NullDefault};
    const bool ok = readSupplementary(RecordKind::Ipv6, texts, m_store.live);
    if (ok)
        m_reporter.refresh(Refresh::Records);
    return ok;
}

bool ConfigReader::readVlanForSelector()
{
    m_reporter.status(Message {t::kContext, t::ReadingVlan, Icon::Information, {}});
    constexpr RecordTexts texts {t::PageVlanSendFail, t::PageVlanHeaderFail, t::VlanReceiveFail, t::PageNotExist, t::NullDefault};
    const bool ok = readSupplementary(RecordKind::Vlan, texts, m_store.live);
    if (ok)
        m_reporter.refresh(Refresh::Records);
    return ok;
}

namespace {
// Shared by the videophone and SIP selectors so both report SIP failures alike.
constexpr RecordTexts kPageSipTexts {t::SipSendFail, t::SipHeaderFail, t::SipReceiveFail, t::PageNotExist, t::NullDefault};
}

bool ConfigReader::readVideophoneForSelector()
{
    m_reporter.status(Message {t::kContext, t::ReadingVph, Icon::Information, {}});
    constexpr RecordTexts texts {t::VphSendFail, t::VphHeaderFail, t::VphReceiveFail, t::PageNotExist, t::NullDefault};
    // SIP is read only after the videophone read succeeded; the pages refresh only when both did.
    const bool ok = readSupplementary(RecordKind::VideoPhone, texts, m_store.live)
        && readSupplementary(RecordKind::Sip, kPageSipTexts, m_store.live);
    if (ok)
        m_reporter.refresh(Refresh::Records);
    return ok;
}

bool ConfigReader::readSipForSelector()
{
    m_reporter.status(Message {t::kContext, t::ReadingSip, Icon::Information, {}});
    const bool ok = readSupplementary(RecordKind::Sip, kPageSipTexts, m_store.live);
    if (ok)
        m_reporter.refresh(Refresh::Records);
    return ok;
}

} // namespace bw::site
