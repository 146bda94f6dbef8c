/*
 * Runs one station write over the link. It first sends the basic record and checks the answer
 * header. Then, for each supplier field the record enables, it reads the STB's own value to decide
 * whether to write the supplementary record. Last comes the read-back comparison. Each refusal
 * goes through fail, which shows the message and returns Failed: site texts use the site context,
 * station texts the station context. Only a failed send or a wrong answer header closes the link
 * here.
 */
#include "production/station/StationWrite.h"

#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"
#include "production/station/StationTexts.h"
#include "site/ConfigRead.h"
#include "site/ReadBackCompare.h"
#include "site/SiteTexts.h"
#include "site/StbFields.h"

namespace bw::production {

using config::RecordKind;
namespace st = site::site_text;
namespace t = station_text;

StationWriteOutcome writeStationConfiguration(link::StbLink& link, config::ConfigStore& work, site::SessionState& session,
    Reporter& reporter, Clock& clock, QByteArray& rewritten)
{
    auto fail = [&](const Message& m) {
        reporter.show(m);
        return StationWriteOutcome::Failed;
    };
    auto siteFail = [&](const char* text) { return fail(Message {st::kContext, text, Icon::Error, {}}); };
    // A supplementary write counts as done only when WriteSupplementaryRecord returns 1.
    auto writeOne = [&](RecordKind kind) { return site::WriteSupplementaryRecord(link, work, kind) == 1; };

    // The record writes convert their bodies to wire order inside the link.
    config::registerRecordConversions(link.context());
    const config::Record& live = work.activeBasic();
    const auto [vph, tvms, vlan, acs, ipVersion, unicom] = site::SupplierFields::of(live);
    // Stores the record about to be sent in the slot for the layout of the current DRM supplier.
    work.SentBasicRecord[size_t(config::basicLayoutIndex(work.drmSupplier))] = live;

    if (link.SendCommand(link::cmd::WriteBasicConfig, live.size(), live.data()) != 0) {
        link.Close();
        return siteFail(st::BasicSendFail);
    }
    clock.pause(kStationAnswerPause);
    const link::CommandHeader* h = link.ReceiveHeader(0);
    // A missing header or one whose code is not WriteBasicConfig's expected response closes the
    // link; a matching header with a non-empty body is refused with the link left open.
    if (!h || h->code != *link::expectedResponse(link::cmd::WriteBasicConfig)) {
        link.Close();
        return siteFail(st::WriteHeaderFail);
    }
    if (h->length != 0)
        return siteFail(st::WriteIllegal);

    site::StbFieldReader fields(link, reporter);
    // IPv6 applies for ipVersion 1 or 2. An STB value of -1 means the read failed; 1 or 2 requires
    // the IPv6 record; 0 skips it silently. For example, ipVersion 2 with STB value 0 writes
    // nothing and goes on.
    if (ipVersion == 1 || ipVersion == 2) {
        const int stb = fields.ReadStbIpVersion();
        if (stb == -1)
            return siteFail(st::ProIpVersionFail);
        if ((stb == 1 || stb == 2) && !writeOne(RecordKind::Ipv6))
            return fail(station_text::stationMessage(t::Ipv6NotEffective, Icon::Error));
    }
    if (acs == 1) {
        const int stb = fields.ReadStbAcsSupplier();
        if (stb == -1)
            return siteFail(st::ProAcsFail);
        if (stb == 1 && !writeOne(RecordKind::Acs))
            return siteFail(st::AcsWriteFail);
    }
    // Unlike IPv6 and ACS, an STB VLAN value of 0 is refused as a mismatch instead of being
    // skipped.
    if (vlan == 1 || vlan == 2) {
        const int stb = fields.ReadStbVlanSupplier();
        if (stb == -1)
            return fail(station_text::stationMessage(t::VlanReadFail, Icon::Error));
        if (stb == 0)
            return siteFail(st::VlanMismatch);
        if (!writeOne(RecordKind::Vlan))
            return siteFail(st::VlanWriteFail);
    }
    if (vph == 1 || vph == 2) {
        const int stb = fields.ReadStbVphSupplier();
        if (stb == -1)
            return siteFail(st::ProVphFail);
        // && short-circuits, so Sip is not written when the VideoPhone write fails; both failures
        // show the same IMS text.
        if ((stb == 1 || stb == 2) && !(writeOne(RecordKind::VideoPhone) && writeOne(RecordKind::Sip)))
            return siteFail(st::ImsWriteFail);
    } else if (vph == 0 && tvms == 1) {
        const int stb = fields.ReadStbTvmsSupplier();
        if (stb == -1)
            return siteFail(st::ProTvmsFail);
        if (stb == 1 && !writeOne(RecordKind::Sip))
            return siteFail(st::SipWriteFail);
    }
    if (unicom) {
        const int stb = fields.ReadStbUnicomGate();
        if (stb == -1)
            return siteFail(st::ReadUnicomFail);
        if (stb == 0)
            return siteFail(st::UnicomMismatch);
        if (!writeOne(RecordKind::Unicom))
            return siteFail(st::UnicomWriteFail);
    }
    clock.pause(kStationReadBackPause);

    site::ConfigReader reader(link, work, session, reporter);
    // Cleared first, so an empty result after the comparison marks a failed read-back rather than
    // differences.
    rewritten.clear();
    // A return of 1 means every compared parameter matched.
    if (site::CompareReadBack(reader, work, rewritten) == 1)
        return StationWriteOutcome::Written;
    if (rewritten.isEmpty()) // the read-back itself failed (a difference always names a key)
        return siteFail(st::ProReadBackFail);
    return StationWriteOutcome::Rewritten;
}

} // namespace bw::production
