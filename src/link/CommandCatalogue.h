#pragma once
// The vocabulary of the STB management protocol: one row per command code, shared by the
// link, the workflows and the simulator.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bw::link {

inline constexpr uint16_t kManagementPort = 10042;
inline constexpr uint16_t kBoardTestPort = 10044;
inline constexpr uint16_t kBoardTestStartPort = 10045;
inline constexpr uint32_t kMaxBody = 5000;      // largest command body
inline constexpr uint32_t kEmptyAnswerBody = 20; // body that follows a length-0 "empty" answer
inline constexpr uint32_t kMaxAnnouncedText = 127; // type / key-version text limit (128-byte buffer)

namespace cmd {
inline constexpr uint16_t SystemPassword = 1;
inline constexpr uint16_t WriteBasicConfig = 4;
inline constexpr uint16_t Restart = 16;
inline constexpr uint16_t ReadBasicConfig = 64; // param 0
inline constexpr uint16_t SelfCheck = 64;       // param 1 (site) or 2 (production)
inline constexpr uint16_t Telnet = 256;
inline constexpr uint16_t FormatDisk = 257;
inline constexpr uint16_t Shutdown = 258;
inline constexpr uint16_t Rpcap = 259;
inline constexpr uint16_t QueryStbType = 1024;
inline constexpr uint16_t UpgradeMtd = 4096;
inline constexpr uint16_t ReadVideoPhone = 4098;
inline constexpr uint16_t ReadHdcpKey = 4100;
inline constexpr uint16_t ReadSip = 4102;
inline constexpr uint16_t ReadVlan = 4106;
inline constexpr uint16_t ReadIpv6 = 4108;
inline constexpr uint16_t ReadAcs = 4110;
inline constexpr uint16_t ReadUnicom = 4116;
inline constexpr uint16_t KeepAlive = 4120;
inline constexpr uint16_t QueryKeyVersion = 4128;
inline constexpr uint16_t WriteVideoPhone = 8194;
inline constexpr uint16_t WriteHdcpKey = 8196;
inline constexpr uint16_t WriteSip = 8198;
inline constexpr uint16_t ClearConfig = 8200;
inline constexpr uint16_t WriteVlan = 8202;
inline constexpr uint16_t WriteIpv6 = 8204;
inline constexpr uint16_t WriteAcs = 8206;
inline constexpr uint16_t WriteUnicom = 8208;
inline constexpr uint16_t QueryUpgradeInfo = 16384;
} // namespace cmd

// Response codes that differ from the code×2 / code+1 rule.
inline constexpr uint16_t kKeyVersionAnswer = 4129;
inline constexpr uint16_t kKeyVersionRefused = 4130;

// What the command header's length field carries in the request.
enum class Request : uint8_t {
    Param,        // no body; the length field is a small parameter
    FixedBody,    // a body of exactly `requestBody` bytes
    VariableBody, // a body whose length the caller chooses (password digits, basic layouts)
};

// What the response's length field means and how many body bytes follow it.
enum class Answer : uint8_t {
    None,          // no response at all (keep-alive)
    Result,        // a result value, no body
    Record,        // 0: empty, 20 bytes follow; else `answerBody` bytes follow
    BasicRecord,   // 0: empty; else the announced length selects the DRM layout
    AnnouncedText, // 0: empty, 20 bytes follow; else that many bytes (at most 127) follow
    SelfCheck,     // 0: not run (20 bytes may follow); else a self-check record follows
    KeyVersion,    // 4129 + announced text, or 4130
    UpgradeInfo,   // announced length of the upgrade information text
};

struct CommandInfo {
    uint16_t code;
    std::string_view name;
    Request request;
    uint32_t requestBody; // fixed body size (FixedBody), else 0
    Answer answer;
    uint32_t answerBody;  // body size the tool reads for Record answers
    bool isWrite;         // 0 in the answer means accepted, anything else refused
};

// The whole catalogue, one row per code (64 appears once: read and self check share it).
std::span<const CommandInfo> commandCatalogue();

// The row for a code, if the protocol knows it.
const CommandInfo* findCommand(uint16_t code);

// The response code the STB answers `code` with, or nothing for the keep-alive.
std::optional<uint16_t> expectedResponse(uint16_t code);

// Layout of the basic record selected by the announced length of a ReadBasicConfig answer.
struct BasicLayout {
    int drmSupplier;
    uint32_t bytesRead;
};
BasicLayout basicLayoutForLength(uint32_t announced);

// Wait of the response header for a command in seconds (0 = the link's default of 20 s).
int headerWaitSeconds(uint16_t code);

} // namespace bw::link
