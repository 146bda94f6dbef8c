#pragma once
// The 48-byte frames of the board-test service (TCP 10044, UDP 10045): the same layout both
// ways. Byte 0 and 47 are 0x7E, byte 1 the session byte, byte 2 the test code, byte 3 the
// request's parameter or the reply's status/length, bytes 4-45 data, byte 46 the XOR of
// bytes 1 to 45. Plain C++ (no Qt) so the fuzzer builds it alone.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace bw::production {

inline constexpr size_t kTestFrameSize = 48;
inline constexpr uint8_t kFrameFlag = 0x7E;
inline constexpr uint8_t kInitialSession = 0x03; // until the STB ID has been read
inline constexpr uint8_t kUnused = 0xFF; // parameter and data bytes of a request

// Reply status values (byte 3); the same two values carry an operator's verdict.
inline constexpr uint8_t kStatusPassed = 0x55;
inline constexpr uint8_t kStatusFailed = 0xAA;
inline constexpr uint8_t kStatusWrongCommand = 0xFF;

// Codes of the test link that are not test items.
inline constexpr uint8_t kCodeCheck = 20;
inline constexpr uint8_t kCodeStbId = 22;
inline constexpr uint8_t kCodeStart = 23;
inline constexpr uint8_t kNandParameter = 30; // the Nand Flash test's parameter

// The twelve test items in item order (item n has code kItemCodes[n - 1]).
inline constexpr int kItemCount = 12;
inline constexpr std::array<uint8_t, kItemCount> kItemCodes {10, 21, 8, 7, 14, 16, 13, 15, 18, 17, 19, 24};
inline constexpr int kLedItem = 3;
inline constexpr int kPanelKeyItem = 4;
inline constexpr int kNandItem = 9;
inline constexpr int kDiskItem = 11;
inline constexpr int kWifiItem = 12;
inline constexpr uint8_t kCodePanelKeys = 7;
// The item of a test code, or 0.
int itemOfCode(uint8_t code);

using TestFrame = std::array<uint8_t, kTestFrameSize>;

// XOR of bytes 1 to 45.
uint8_t frameChecksum(const TestFrame& frame);
// Recomputes byte 46 after a change.
void sealFrame(TestFrame& frame);
// A request: flags, session byte, code, parameter, 0xFF data, checksum.
TestFrame buildRequest(uint8_t session, uint8_t code, uint8_t parameter = kUnused);
// The request with byte 3 set to the operator's verdict and the checksum recomputed.
TestFrame verdictFrame(const TestFrame& request, bool passed);

enum class FrameFault {
    None,
    Flags, // byte 0 or 47 is not 0x7E
    Checksum, // byte 46 is not the XOR of bytes 1-45
    Code, // the reply answers another test code
    Session, // the reply carries another session byte
};
// Checks a reply to a request of `code` on a link whose session byte is `session`.
FrameFault checkReply(const TestFrame& reply, uint8_t code, uint8_t session);
const char* frameFaultName(FrameFault fault);

// The start reply: code 23 with byte 3 = 1 and a sound frame (any session byte).
bool isStartReply(const TestFrame& reply);

// STB ID reply (code 22): byte 3 the ID's length L, bytes 4..4+L-1 the ID, byte 4+L the new
// session byte. Nothing when L does not fit the frame.
struct StbIdReply {
    std::string id;
    uint8_t session = kInitialSession;
};
std::optional<StbIdReply> parseStbId(const TestFrame& reply);

// Stored results (code 20): twelve 2-bit values in bytes 4 to 6, item 1 in the lowest two
// bits of byte 4. 3 passed, 0 failed, 1 and 2 not tested.
std::array<int, kItemCount> parseStoredResults(const TestFrame& reply);
// The inverse (the simulator's stored results).
void storeResults(TestFrame& reply, const std::array<int, kItemCount>& results);

} // namespace bw::production
