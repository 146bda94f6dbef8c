/*
 * Builds, seals and checks the 48-byte board-test frames, and unpacks the STB ID and
 * stored-results replies. Requests are filled with kUnused, given their header bytes, then sealed
 * last, because byte 46 covers bytes 1-45. checkReply tests flags, checksum, code and session in
 * that order and reports only the first one that fails. Stored results pack twelve 2-bit values
 * into bytes 4-6; parseStoredResults and storeResults are mirror images of each other.
 */
#include "production/TestFrame.h"

namespace bw::production {

int itemOfCode(uint8_t code)
{
    // Linear search over the item table. Code 8 sits at index 2, so it maps to item 3. A code that
    // is not in the table, such as kCodeStart, gives 0.
    for (int i = 0; i < kItemCount; ++i)
        if (kItemCodes[size_t(i)] == code)
            return i + 1;
    return 0;
}

uint8_t frameChecksum(const TestFrame& frame)
{
    uint8_t sum = 0;
    // The sum leaves out the two flag bytes and byte 46 itself, so sealing a frame that is already
    // sealed gives the same value.
    for (size_t i = 1; i <= 45; ++i)
        sum ^= frame[i];
    return sum;
}

void sealFrame(TestFrame& frame)
{
    frame[46] = frameChecksum(frame);
}

TestFrame buildRequest(uint8_t session, uint8_t code, uint8_t parameter)
{
    TestFrame frame;
    frame.fill(kUnused);
    frame[0] = kFrameFlag;
    frame[1] = session;
    frame[2] = code;
    frame[3] = parameter;
    frame[47] = kFrameFlag;
    sealFrame(frame);
    return frame;
}

TestFrame verdictFrame(const TestFrame& request, bool passed)
{
    TestFrame frame = request;
    // Session, code and data bytes stay as in the request; only byte 3 changes, so the frame must
    // be sealed again.
    frame[3] = passed ? kStatusPassed : kStatusFailed;
    sealFrame(frame);
    return frame;
}

FrameFault checkReply(const TestFrame& reply, uint8_t code, uint8_t session)
{
    // The order decides the fault reported: a reply with a bad checksum and a wrong code reports
    // Checksum.
    if (reply[0] != kFrameFlag || reply[47] != kFrameFlag)
        return FrameFault::Flags;
    if (reply[46] != frameChecksum(reply))
        return FrameFault::Checksum;
    if (reply[2] != code)
        return FrameFault::Code;
    if (reply[1] != session)
        return FrameFault::Session;
    return FrameFault::None;
}

const char* frameFaultName(FrameFault fault)
{
    switch (fault) {
    case FrameFault::None: return "none";
    case FrameFault::Flags: return "frame flags";
    case FrameFault::Checksum: return "checksum";
    case FrameFault::Code: return "test code";
    case FrameFault::Session: return "session byte";
    }
    return "?";
}

bool isStartReply(const TestFrame& reply)
{
    // The session byte is not compared, so this also matches before the session byte is known.
    return reply[0] == kFrameFlag && reply[47] == kFrameFlag && reply[46] == frameChecksum(reply) && reply[2] == kCodeStart
        && reply[3] == 1;
}

std::optional<StbIdReply> parseStbId(const TestFrame& reply)
{
    // With L = 41 the ID fills bytes 4-44 and the session byte is byte 45. L = 42 would put the
    // session byte on the checksum, so it is refused.
    const size_t length = reply[3];
    // The ID and the session byte after it must lie within the data bytes 4-45.
    if (length == 0 || 4 + length > 45)
        return std::nullopt;
    StbIdReply out;
    out.id.assign(reinterpret_cast<const char*>(reply.data() + 4), length);
    out.session = reply[4 + length];
    return out;
}

std::array<int, kItemCount> parseStoredResults(const TestFrame& reply)
{
    std::array<int, kItemCount> results {};
    for (int item = 0; item < kItemCount; ++item)
        results[size_t(item)] = (reply[size_t(4 + item / 4)] >> (2 * (item % 4))) & 3;
    return results;
}

void storeResults(TestFrame& reply, const std::array<int, kItemCount>& results)
{
    // Bytes 4-6 are cleared first because the loop only ORs bits in. Byte 46 is not recomputed
    // here; the frame needs sealFrame afterwards.
    for (int b = 4; b <= 6; ++b)
        reply[size_t(b)] = 0;
    for (int item = 0; item < kItemCount; ++item)
        reply[size_t(4 + item / 4)] |= uint8_t((results[size_t(item)] & 3) << (2 * (item % 4)));
}

} // namespace bw::production
