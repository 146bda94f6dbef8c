/*
 * Covers the MTD upgrade steps: which partitions may be upgraded on which box kind, the request
 * payload, the request/answer exchange and fetching the upgrade information into a file.
 * mtdMessage turns each step outcome into the station message. Each send failure or wrong answer
 * header closes the link before returning; a refused upgrade (nonzero answer length) returns
 * without closing it.
 */
#include "production/station/MtdUpgrade.h"

#include "common/AtomicFile.h"
#include "link/CommandCatalogue.h"
#include "production/station/StationTexts.h"

#include <QtEndian>

namespace bw::production {

namespace t = station_text;

PartitionRule partitionRule(int partition, int stbKind)
{
    PartitionRule rule;
    // Partition 0 or above 9 asks for a partition to be chosen. 4, 5, 7, 8 and 9 are refused with
    // a message.
    if (partition <= 0 || partition > 9) {
        rule.refusal = t::stationMessage(t::MtdChoosePartition, Icon::Warning);
        return rule;
    }
    if (partition == 4 || partition == 5 || partition >= 7) {
        rule.refusal = t::stationMessage(t::MtdDoNotUpgrade, Icon::Warning);
        return rule;
    }
    // Partition 1 warns about boot, 2 about safe, and 3 and 6 about the whole.
    const char* warning = partition == 1 ? t::MtdWarnBoot : partition == 2 ? t::MtdWarnSafe : t::MtdWarnWhole;
    rule.warning = t::stationMessage(warning, Icon::Warning);
    // Boxes of these kinds have no such partition: refused without a word, as the line expects.
    if ((partition == 2 || partition == 6) && (stbKind == 1 || stbKind == 2))
        return rule;
    if (partition == 3 && (stbKind == 4 || stbKind == 5))
        return rule;
    rule.allowed = true;
    return rule;
}

QByteArray mtdPayload(const QByteArray& url, int32_t partition)
{
    // The zero fill means every byte not written below stays 0.
    QByteArray payload(kMtdPayloadSize, '\0');
    // The URL is cut to one byte short of its area, so at least one zero byte ends it.
    const QByteArray text = url.left(kMtdUrlBytes - 1);
    std::copy(text.begin(), text.end(), payload.begin());
    // The partition number is stored little-endian at its fixed offset, whatever the host order.
    qToLittleEndian<int32_t>(partition, payload.data() + kMtdPartitionOffset);
    return payload;
}

MtdStep requestMtdUpgrade(link::StbLink& link, const QByteArray& url, int32_t partition)
{
    const QByteArray payload = mtdPayload(url, partition);
    if (link.SendCommand(link::cmd::UpgradeMtd, uint32_t(payload.size()), payload.constData()) != 0) {
        link.Close();
        return MtdStep::SendFailed;
    }
    const link::CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != *link::expectedResponse(link::cmd::UpgradeMtd)) {
        link.Close();
        return MtdStep::ReceiveFailed;
    }
    // A zero-length answer means accepted. Any other length reports ReceiveFailed but leaves the
    // link open.
    return h->length == 0 ? MtdStep::Done : MtdStep::ReceiveFailed;
}

MtdStep fetchUpgradeInfo(link::StbLink& link, const QString& path, QString* error)
{
    // A failed send here is reported as ReceiveFailed too, not SendFailed.
    if (link.SendCommand(link::cmd::QueryUpgradeInfo, 0, nullptr) != 0) {
        link.Close();
        return MtdStep::ReceiveFailed;
    }
    const link::CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != *link::expectedResponse(link::cmd::QueryUpgradeInfo)) {
        link.Close();
        return MtdStep::ReceiveFailed;
    }
    const uint32_t length = h->length;
    // The information is a short text; a length beyond any sensible report is a broken answer.
    if (length > 1024 * 1024) {
        link.Close();
        return MtdStep::InfoReadFailed;
    }
    QByteArray info(qsizetype(length), '\0');
    // A zero-length answer skips the read and still writes an empty file.
    if (length > 0 && link.Receive(info.data(), size_t(length)) != 0) {
        link.Close();
        return MtdStep::InfoReadFailed;
    }
    // On failure, writeFileAtomically fills error, which mtdMessage shows together with the path.
    if (!writeFileAtomically(path, info, error))
        return MtdStep::FileFailed;
    return MtdStep::Done;
}

Message mtdMessage(MtdStep step, const QString& path, const QString& error)
{
    switch (step) {
    // Done announces that the upgrade is running. Only FileFailed carries arguments: the path and
    // the error.
    case MtdStep::Done: return t::stationMessage(t::MtdUpgrading, Icon::Information);
    case MtdStep::SendFailed: return t::stationMessage(t::MtdSendFailed, Icon::Error);
    case MtdStep::ReceiveFailed: return t::stationMessage(t::MtdReceiveFailed, Icon::Error);
    case MtdStep::InfoReadFailed: return t::stationMessage(t::MtdInfoFailed, Icon::Error);
    case MtdStep::FileFailed: return t::stationMessage(t::MtdInfoFileFailed, Icon::Error, {path, error});
    }
    // Reached only for a value outside the listed steps.
    return t::stationMessage(t::MtdReceiveFailed, Icon::Error);
}

} // namespace bw::production
