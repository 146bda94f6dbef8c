// The 48-byte test frame: layout, checksum, verdicts, reply checks, STB ID and stored results.
#include "production/TestFrame.h"

#include <gtest/gtest.h>

using namespace bw::production;

namespace {

// Builds a well-formed reply with the flag byte at both ends, the given session, code and status
// in bytes 1 to 3, and zeroed data. sealFrame then fills in byte 46, so each test can break
// exactly one thing and know which fault to expect.
TestFrame reply(uint8_t session, uint8_t code, uint8_t status)
{
    TestFrame f {};
    f[0] = f[47] = kFrameFlag;
    f[1] = session;
    f[2] = code;
    f[3] = status;
    sealFrame(f);
    return f;
}

} // namespace

TEST(TestFrame, RequestLayoutAndChecksum)
{
    // The checks below require kInitialSession to land in byte 1 as 0x03 and kNandParameter to
    // land in the status byte as 30. Every data byte from 4 to 45 must be padded with 0xFF.
    const TestFrame f = buildRequest(kInitialSession, 18, kNandParameter);
    EXPECT_EQ(f[0], 0x7E);
    EXPECT_EQ(f[47], 0x7E);
    EXPECT_EQ(f[1], 0x03);
    EXPECT_EQ(f[2], 18);
    EXPECT_EQ(f[3], 30);
    for (size_t i = 4; i <= 45; ++i)
        ASSERT_EQ(f[i], 0xFF) << i;
    // 0x03 ^ 18 ^ 30 ^ (42 x 0xFF: an even count cancels out)
    EXPECT_EQ(f[46], 0x03 ^ 18 ^ 30);
    EXPECT_EQ(frameChecksum(f), f[46]);
}

TEST(TestFrame, VerdictKeepsTheRequestAndRecomputesTheChecksum)
{
    // Without a parameter argument, the request is built with whatever status buildRequest
    // defaults to. The loop only compares the verdict against that request.
    const TestFrame request = buildRequest(0x5A, 8);
    for (const bool passed : {true, false}) {
        const TestFrame v = verdictFrame(request, passed);
        EXPECT_EQ(v[3], passed ? 0x55 : 0xAA);
        EXPECT_EQ(v[46], frameChecksum(v));
        EXPECT_NE(v[46], request[46]);
        EXPECT_TRUE(std::equal(v.begin() + 4, v.begin() + 46, request.begin() + 4));
    }
}

TEST(TestFrame, ReplyChecks)
{
    struct Case {
        const char* name;
        TestFrame frame;
        FrameFault want;
    };
    // Each broken frame starts as the sound reply and gets a single change, so the expected fault
    // names the only thing wrong with it.
    TestFrame badStart = reply(0x5A, 10, 0x55);
    badStart[0] = 0x7F;
    TestFrame badEnd = reply(0x5A, 10, 0x55);
    badEnd[47] = 0;
    TestFrame badSum = reply(0x5A, 10, 0x55);
    badSum[46] ^= 0x80;
    TestFrame dataChanged = reply(0x5A, 10, 0x55);
    dataChanged[20] = 1; // the checksum covers the data bytes
    // The last two cases carry valid flags and checksums. checkReply must therefore compare the
    // code and session bytes itself, not just the frame's integrity.
    const Case cases[] = {
        {"sound", reply(0x5A, 10, 0x55), FrameFault::None},
        {"first flag", badStart, FrameFault::Flags},
        {"last flag", badEnd, FrameFault::Flags},
        {"checksum", badSum, FrameFault::Checksum},
        {"data after sealing", dataChanged, FrameFault::Checksum},
        {"other code", reply(0x5A, 21, 0x55), FrameFault::Code},
        {"old session byte", reply(0x03, 10, 0x55), FrameFault::Session},
    };
    // Every case is checked against code 10 and session 0x5A, which match the sound reply exactly.
    for (const Case& c : cases)
        EXPECT_EQ(checkReply(c.frame, 10, 0x5A), c.want) << c.name;
}

TEST(TestFrame, StartReply)
{
    // A start reply needs code kCodeStart and status 1. Status 0, another code, or a broken
    // checksum with otherwise correct bytes are all refused.
    EXPECT_TRUE(isStartReply(reply(3, kCodeStart, 1)));
    EXPECT_FALSE(isStartReply(reply(3, kCodeStart, 0)));
    EXPECT_FALSE(isStartReply(reply(3, kCodeStbId, 1)));
    TestFrame bad = reply(3, kCodeStart, 1);
    bad[46] ^= 1;
    EXPECT_FALSE(isStartReply(bad));
}

TEST(TestFrame, StbIdAndItsSessionByte)
{
    // For an STB ID reply, the status byte holds the ID length (5 here) and the ID starts at byte
    // 4. The session byte sits right after it, at 4 + 5 = 9.
    TestFrame f = reply(3, kCodeStbId, 5);
    const char id[] = "AB123";
    std::copy(id, id + 5, f.begin() + 4);
    f[9] = 0x77;
    auto parsed = parseStbId(f);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->id, "AB123");
    EXPECT_EQ(parsed->session, 0x77);

    // The longest ID leaves byte 45 for the session byte; longer lengths do not fit.
    f[3] = 41;
    f[45] = 0x12;
    ASSERT_TRUE(parseStbId(f));
    EXPECT_EQ(parseStbId(f)->session, 0x12);
    // Length 0 is refused. Length 42 would place the session byte on the checksum at byte 46, and
    // 0xFF runs past the frame, so both fail.
    for (const uint8_t length : {uint8_t(0), uint8_t(42), uint8_t(0xFF)}) {
        f[3] = length;
        EXPECT_FALSE(parseStbId(f)) << int(length);
    }
}

TEST(TestFrame, StoredResultsTwoBitsPerItemLowestFirst)
{
    TestFrame f = reply(3, kCodeCheck, 3);
    f[4] = 0b11'10'01'00; // items 4..1: 3, 2, 1, 0
    f[5] = 0b00'00'00'11; // item 5 passed
    f[6] = 0b11'00'00'00; // item 12 passed
    // Items are two bits each, lowest bits first. Byte 4 (0b11100100) yields item 1 = 00, item 2 =
    // 01, item 3 = 10 and item 4 = 11. Byte 5's low bits give item 5 = 3, and byte 6's top bits
    // give item 12 = 3.
    const auto r = parseStoredResults(f);
    const std::array<int, kItemCount> want {0, 1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 3};
    EXPECT_EQ(r, want);
    TestFrame back = reply(3, kCodeCheck, 3);
    // storeResults is the inverse packing. It must round-trip through parseStoredResults and
    // reproduce byte 4 bit for bit.
    storeResults(back, want);
    EXPECT_EQ(parseStoredResults(back), want);
    EXPECT_EQ(back[4], f[4]);
}

TEST(TestFrame, ItemCodes)
{
    // Codes that are not test items, such as the check and start codes, map to item 0.
    EXPECT_EQ(itemOfCode(10), 1);
    EXPECT_EQ(itemOfCode(7), kPanelKeyItem);
    EXPECT_EQ(itemOfCode(18), kNandItem);
    EXPECT_EQ(itemOfCode(24), kWifiItem);
    EXPECT_EQ(itemOfCode(kCodeCheck), 0);
    EXPECT_EQ(itemOfCode(kCodeStart), 0);
}
