/*
 * Checks the link's command table: which response code each request code expects, that rows are
 * found by their own codes and declare their body sizes, how an announced basic-config length
 * picks a DRM layout, and which command waits longer for its header.
 */
#include "link/CommandCatalogue.h"

#include <gtest/gtest.h>

using namespace bw::link;

// The cases cover three patterns: single-bit codes answer with the next bit (1 to 2, 16384 to
// 32768), the run 257 to 259 answers 256 higher, and the codes from 4098 and 8194 answer with the
// next code up. KeepAlive expects no response at all.
TEST(CommandCatalogue, ResponseCodesFollowTheCodeScheme)
{
    const std::pair<uint16_t, uint16_t> cases[] = {
        {1, 2}, {4, 8}, {16, 32}, {64, 128}, {256, 512}, {257, 513}, {258, 514}, {259, 515}, {1024, 2048},
        {4096, 8192}, {16384, 32768}, {4098, 4099}, {4100, 4101}, {4116, 4117}, {4128, 4129}, {8194, 8195},
        {8200, 8201}, {8208, 8209},
    };
    for (auto [code, answer] : cases)
        EXPECT_EQ(expectedResponse(code), answer) << code;
    EXPECT_FALSE(expectedResponse(cmd::KeepAlive).has_value());
}

TEST(CommandCatalogue, EveryRowIsUniqueAndHasItsResponse)
{
    for (const auto& row : commandCatalogue()) {
        // Finding every row by its own code proves no two rows share a code, since a second row
        // with the same code could not be returned for both.
        EXPECT_EQ(findCommand(row.code), &row) << row.name;
        if (row.request == Request::FixedBody) {
            EXPECT_GT(row.requestBody, 0u) << row.name;
        }
        if (row.answer == Answer::Record) {
            EXPECT_GT(row.answerBody, 0u) << row.name;
        }
    }
    // 4099 appears above only as a response code, so it must not be found as a command.
    EXPECT_EQ(findCommand(4099), nullptr);
}

// Announced lengths 4032 and 1 match no layout exactly: 4032 is read as 4160 with supplier 3, and
// 1 falls back to 3992 with supplier 0.
TEST(CommandCatalogue, BasicLengthSelectsTheDrmLayout)
{
    const struct {
        uint32_t announced;
        int supplier;
        uint32_t read;
    } cases[] = {{4160, 3, 4160}, {4032, 3, 4160}, {4136, 5, 4136}, {4080, 2, 4080},
                 {4272, 6, 4272}, {4380, 7, 4380}, {3992, 0, 3992}, {1, 0, 3992}};
    for (auto c : cases) {
        const BasicLayout l = basicLayoutForLength(c.announced);
        EXPECT_EQ(l.drmSupplier, c.supplier) << c.announced;
        EXPECT_EQ(l.bytesRead, c.read) << c.announced;
    }
}

TEST(CommandCatalogue, OnlyFormatDiskWaitsLonger)
{
    EXPECT_EQ(headerWaitSeconds(cmd::FormatDisk), 30);
    EXPECT_EQ(headerWaitSeconds(cmd::ReadBasicConfig), 0);
}
