#pragma once
// What a simulated STB is and how it misbehaves. Loaded from a JSON profile file; every
// field has a default so an empty profile is a well-behaved STB.
#include "SimBoardTest.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stbsim {

enum class EnvelopeFault { None, ZeroLength, OversizeLength, BadPadding, UnknownKind };

struct SimFaults {
    int closeAfterCommands = 0;                 // close after receiving the Nth command (0: never)
    std::map<uint16_t, uint16_t> wrongCode;     // answer this command with another code
    std::map<uint16_t, int> delayMs;            // wait before answering this command
    std::map<uint16_t, uint32_t> truncateBody;  // send only this many body bytes, then close
    std::map<uint16_t, EnvelopeFault> envelope; // break the answer header's envelope
    std::vector<uint16_t> silent;               // never answer these commands
};

struct SimProfile {
    std::string password = "123456";
    uint32_t passwordAnswer = 0;   // answer to the right password: 2, 3, 4 or anything (plain)
    std::string keyVersionText;    // answer to 4128; empty: refuse with 4130
    std::string typeText = "SIM-STB V1.0.0"; // answer to 1024; empty: "no type information"
    std::string keyV3Secret = "Boxwright-KeyV3!";

    // Records as the STB holds them (wire order), by their read command.
    std::map<uint16_t, std::vector<uint8_t>> records;
    std::optional<uint32_t> basicAnnouncedLength; // override of the 64 answer's length field

    std::vector<uint8_t> selfCheck;   // 388-byte self-check record (empty: the check did not run)
    uint32_t productionCheckExtra = 0; // 36 for the types whose check record is longer

    // Result values by request code (writes, maintenance, HDCP); a result given here wins
    // over the telnet and RPCAP state below.
    std::map<uint16_t, uint32_t> results;
    bool telnetOn = false; // telnet service state: start/stop answers follow it
    bool rpcapOn = false;  // packet capture state

    // Fields the STB rewrites after each basic-record write: ini key -> value in ini form
    // (for example {"HomePage", "http://portal.stb/"}), so a read-back differs.
    std::map<std::string, std::string> rewrite;
    std::string upgradeInfo;
    std::optional<uint32_t> hdcpCorruptByte; // 4100 answers with this byte of the key inverted

    // Wait before every answer, as a network and a busy STB add to each exchange (0: none).
    int latencyMs = 0;

    SimFaults faults;
    SimBoardTest boardTest; // the board-test service (BoardTestService)
};

// Reads a JSON profile; on failure returns nothing and sets `error`.
std::optional<SimProfile> loadSimProfile(const std::string& path, std::string& error);
std::optional<SimProfile> parseSimProfile(const std::string& json, std::string& error);

} // namespace stbsim
