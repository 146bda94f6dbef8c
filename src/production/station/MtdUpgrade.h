#pragma once
// The partition upgrade of the configuration station: which partitions may be upgraded, the
// UpgradeMtd request (the image URL and the partition number in a 388-byte payload) and the
// STB's upgrade information, saved to "Stb_Coreup_Info.txt" for the operator.
#include "common/Message.h"
#include "link/StbLink.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace bw::production {

inline constexpr int kMtdPayloadSize = 388;
inline constexpr int kMtdUrlBytes = 256; // the URL, NUL-terminated (at most 255 characters)
inline constexpr int kMtdPartitionOffset = 256;
inline constexpr const char* kUpgradePassword = "5804";
inline constexpr const char* kUpgradeInfoFile = "Stb_Coreup_Info.txt";

struct PartitionRule {
    bool allowed = false;
    std::optional<Message> refusal; // shown when not allowed (none: refused silently)
    std::optional<Message> warning; // shown before the password when allowed
};

// The rules for `partition` (0 = nothing chosen) on a box of kind `stbKind` (g_iStbType).
PartitionRule partitionRule(int partition, int stbKind);

// URL bytes 0-255 (cut to 255, NUL-terminated), partition little-endian at 256, zeros after.
QByteArray mtdPayload(const QByteArray& url, int32_t partition);

enum class MtdStep { Done, SendFailed, ReceiveFailed, InfoReadFailed, FileFailed };

// Sends UpgradeMtd and waits for its answer (code 8192, result 0). The message of a failure
// is left to the caller; a failed exchange closes the link.
MtdStep requestMtdUpgrade(link::StbLink& link, const QByteArray& url, int32_t partition);

// QueryUpgradeInfo: the announced number of bytes is read and written anew to `path`.
// `error` gets the file's problem for FileFailed.
MtdStep fetchUpgradeInfo(link::StbLink& link, const QString& path, QString* error = nullptr);

// The message for a failed step (Chinese texts in both languages, as the line uses them).
Message mtdMessage(MtdStep step, const QString& path = {}, const QString& error = {});

} // namespace bw::production
