// Known answers come from `openssl enc -des-ede3-cbc -nopad` over hand-padded input, so they
// check the cipher against the wire contract rather than against itself.
#include "link/LinkCipher.h"

#include <QByteArray>
#include <gtest/gtest.h>

using namespace bw::link;

namespace {

// Any key bytes beyond the ones in block16 stay zero from the value-initialisation.
CipherKey keyFrom(const QByteArray& block16)
{
    CipherKey key{};
    std::copy(block16.begin(), block16.end(), key.begin());
    return key;
}

std::vector<uint8_t> bytes(const QByteArray& b) { return {b.begin(), b.end()}; }

} // namespace

// Each case is checked both ways. The enciphered length must equal paddedLength, so the 8-byte
// plains give 16 bytes and the 4-byte "V1.0" gives 8. Deciphering must then return exactly the
// plain length and bytes.
TEST(LinkCipher, KnownAnswers)
{
    const struct {
        QByteArray keyBlock;
        QByteArray plain;
        QByteArray cipherHex;
    } cases[] = {
        {QByteArray::fromHex("00112233445566778899aabbccddeeff"), QByteArray::fromHex("0040000000000000"),
         "bb8cc8c906ed516a13a6e6ad366b6b36"},
        {QByteArray("Boxwright-KeyV3!"), QByteArray::fromHex("0400000000000000"), "ac6b151fac4f7efd38bed02acac1b479"},
        {QByteArray::fromHex("00112233445566778899aabbccddeeff"), QByteArray("V1.0"), "0fa7e1bc66f5f0bf"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> out(64);
        const auto plain = bytes(c.plain);
        const int n = encipherPiece(keyFrom(c.keyBlock), plain, out.data(), false);
        ASSERT_EQ(n, int(paddedLength(plain.size())));
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(out.data()), n).toHex(), c.cipherHex);

        std::vector<uint8_t> back(64);
        const int m = decipherPiece(keyFrom(c.keyBlock), std::span<const uint8_t>(out.data(), size_t(n)), back.data(), false);
        ASSERT_EQ(m, int(plain.size()));
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), back.begin()));
    }
}

TEST(LinkCipher, PaddedLengthAlwaysAddsOneToEightBytes)
{
    // A plain that already fills whole blocks still gains a full 8-byte block (8 to 16). The 4992
    // case pads to exactly 5000.
    const std::pair<size_t, size_t> cases[] = {{1, 8}, {7, 8}, {8, 16}, {9, 16}, {20, 24}, {3992, 4000}, {4380, 4384}, {4992, 5000}};
    for (auto [plain, padded] : cases)
        EXPECT_EQ(paddedLength(plain), padded) << plain;
}

TEST(LinkCipher, RefusesMalformedPieces)
{
    const CipherKey key{};
    // Pieces whose last plain byte (the pad count) is 0, 9 or 63: in CBC the first two blocks
    // of a longer ciphertext decipher to the first 16 plain bytes on their own.
    for (uint8_t pad : {uint8_t(0), uint8_t(9), uint8_t(63)}) {
        // Sixteen plain bytes encipher to 24 bytes, because a full pad block is added. Only the
        // first 16 cipher bytes are then passed to decipherPiece, so the last deciphered byte is
        // the pad value itself.
        std::vector<uint8_t> plain(16, pad);
        std::vector<uint8_t> tmp(24);
        ASSERT_EQ(encipherPiece(key, plain, tmp.data(), false), 24);
        std::vector<uint8_t> out(32);
        EXPECT_EQ(decipherPiece(key, std::span<const uint8_t>(tmp.data(), 16), out.data(), false), -1) << int(pad);
    }
    // out leaves 8 bytes beyond kDecipherArea. A junk piece of exactly kDecipherArea bytes already
    // counts as too long.
    std::vector<uint8_t> out(kDecipherArea + 8);
    std::vector<uint8_t> junk(kDecipherArea, 0x11);
    EXPECT_EQ(decipherPiece(key, std::span<const uint8_t>(junk.data(), 12), out.data(), false), -1);       // not whole blocks
    EXPECT_EQ(decipherPiece(key, std::span<const uint8_t>(junk.data(), 0), out.data(), false), -1);        // empty
    EXPECT_EQ(decipherPiece(key, std::span<const uint8_t>(junk.data(), kDecipherArea), out.data(), false), -1); // too long
    // One byte over kMaxCipherText and an empty plain are both refused on the way in.
    std::vector<uint8_t> big(kMaxCipherText + 1, 1);
    EXPECT_EQ(encipherPiece(key, big, out.data(), false), -1);
    EXPECT_EQ(encipherPiece(key, {}, out.data(), false), -1);
}

// With the flag false, neither direction may write anything to stdout. With it true, the
// deciphered plain digits must appear in the output.
TEST(LinkCipher, DiagnosticsStaySilentUnlessAskedFor)
{
    const CipherKey key{};
    const std::vector<uint8_t> secret{'1', '2', '3', '4', '5', '6'};
    std::vector<uint8_t> enc(16), dec(16);
    testing::internal::CaptureStdout();
    const int n = encipherPiece(key, secret, enc.data(), false);
    decipherPiece(key, std::span<const uint8_t>(enc.data(), size_t(n)), dec.data(), false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    testing::internal::CaptureStdout();
    decipherPiece(key, std::span<const uint8_t>(enc.data(), size_t(n)), dec.data(), true);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("123456"), std::string::npos);
}

TEST(LinkCipher, TheCryptoLibraryOffersTripleDes) { EXPECT_TRUE(cipherAvailable()); }
