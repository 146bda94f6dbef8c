/*
 * Holds the protocol catalogue as a constexpr table and answers lookups from it. Alongside the
 * table, expectedResponse derives response codes from code ranges. basicLayoutForLength picks a
 * basic record layout from an announced length, and headerWaitSeconds gives the per-command header
 * wait.
 */
#include "link/CommandCatalogue.h"

#include <array>

namespace bw::link {
namespace {

using enum Request;
using enum Answer;

// Row fields in order: code, name, request kind, request body bytes, answer kind, answer body
// bytes, isWrite. Only FixedBody request sizes and Record answer sizes are nonzero; for example,
// an HDCP key travels as 308 bytes both ways.
constexpr std::array kCatalogue{
    CommandInfo{cmd::SystemPassword, "SystemPassword", VariableBody, 0, Result, 0, false},
    CommandInfo{cmd::WriteBasicConfig, "WriteBasicConfig", VariableBody, 0, Result, 0, true},
    CommandInfo{cmd::Restart, "Restart", Param, 0, Result, 0, false},
    CommandInfo{cmd::ReadBasicConfig, "ReadBasicConfig", Param, 0, BasicRecord, 0, false},
    CommandInfo{cmd::Telnet, "Telnet", Param, 0, Result, 0, false},
    CommandInfo{cmd::FormatDisk, "FormatDisk", Param, 0, Result, 0, false},
    CommandInfo{cmd::Shutdown, "Shutdown", Param, 0, Result, 0, false},
    CommandInfo{cmd::Rpcap, "Rpcap", Param, 0, Result, 0, false},
    CommandInfo{cmd::QueryStbType, "QueryStbType", Param, 0, AnnouncedText, 0, false},
    CommandInfo{cmd::UpgradeMtd, "UpgradeMtd", FixedBody, 388, Result, 0, false},
    CommandInfo{cmd::ReadVideoPhone, "ReadVideoPhone", Param, 0, Record, 256, false},
    CommandInfo{cmd::ReadHdcpKey, "ReadHdcpKey", Param, 0, Record, 308, false},
    CommandInfo{cmd::ReadSip, "ReadSip", Param, 0, Record, 768, false},
    CommandInfo{cmd::ReadVlan, "ReadVlan", Param, 0, Record, 64, false},
    CommandInfo{cmd::ReadIpv6, "ReadIpv6", Param, 0, Record, 660, false},
    CommandInfo{cmd::ReadAcs, "ReadAcs", Param, 0, Record, 1552, false},
    CommandInfo{cmd::ReadUnicom, "ReadUnicom", Param, 0, Record, 2124, false},
    CommandInfo{cmd::KeepAlive, "KeepAlive", Param, 0, None, 0, false},
    CommandInfo{cmd::QueryKeyVersion, "QueryKeyVersion", VariableBody, 0, KeyVersion, 0, false},
    CommandInfo{cmd::WriteVideoPhone, "WriteVideoPhone", FixedBody, 256, Result, 0, true},
    CommandInfo{cmd::WriteHdcpKey, "WriteHdcpKey", FixedBody, 308, Result, 0, false},
    CommandInfo{cmd::WriteSip, "WriteSip", FixedBody, 768, Result, 0, true},
    CommandInfo{cmd::ClearConfig, "ClearConfig", Param, 0, Result, 0, false},
    CommandInfo{cmd::WriteVlan, "WriteVlan", FixedBody, 64, Result, 0, true},
    CommandInfo{cmd::WriteIpv6, "WriteIpv6", FixedBody, 660, Result, 0, true},
    CommandInfo{cmd::WriteAcs, "WriteAcs", FixedBody, 1552, Result, 0, true},
    CommandInfo{cmd::WriteUnicom, "WriteUnicom", FixedBody, 2124, Result, 0, true},
    CommandInfo{cmd::QueryUpgradeInfo, "QueryUpgradeInfo", Param, 0, UpgradeInfo, 0, false},
};

} // namespace

std::span<const CommandInfo> commandCatalogue() { return kCatalogue; }

const CommandInfo* findCommand(uint16_t code)
{
    // Linear scan that returns the first match; code 64 has a single row, so the self check
    // resolves to the ReadBasicConfig row.
    for (const auto& row : kCatalogue)
        if (row.code == code)
            return &row;
    return nullptr;
}

std::optional<uint16_t> expectedResponse(uint16_t code)
{
    if (code == cmd::KeepAlive)
        return std::nullopt;
    if (code == cmd::QueryKeyVersion)
        return kKeyVersionAnswer;
    // The maintenance codes after Telnet answer in the 512 range: 257 -> 513 ... 259 -> 515.
    if (code > cmd::Telnet && code < 512)
        return uint16_t(code + 256);
    // Reads above 4096 answer with code+1, for example ReadHdcpKey 4100 gives 4101; writes above
    // 8192 do the same, 8196 gives 8197.
    if (code > 4096 && code < 8192)
        return uint16_t(code + 1);
    if (code > 8192 && code < 16384)
        return uint16_t(code + 1);
    // Every other code doubles: 1 gives 2, 64 gives 128, Telnet 256 gives 512, 1024 gives 2048,
    // and the range bounds too, 4096 gives 8192 and 16384 gives 32768.
    return uint16_t(code * 2);
}

BasicLayout basicLayoutForLength(uint32_t announced)
{
    switch (announced) {
    // Lengths 4032 and 4160 both select supplier 3 and read 4160 bytes.
    case 4160:
    case 4032:
        return {3, 4160};
    case 4136:
        return {5, 4136};
    case 4080:
        return {2, 4080};
    case 4272:
        return {6, 4272};
    case 4380:
        return {7, 4380};
    default:
        // Any announced length not listed falls back to supplier 0 with 3992 bytes.
        return {0, 3992};
    }
}

// Only FormatDisk gets a longer wait, 30 s; 0 leaves the link's default.
int headerWaitSeconds(uint16_t code) { return code == cmd::FormatDisk ? 30 : 0; }

} // namespace bw::link
