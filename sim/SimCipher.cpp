/*
 * Implements the STB side of the DES-EDE3-CBC envelope with OpenSSL. One helper runs the cipher
 * with padding disabled, and the three entry points add PKCS#5 padding, strip it, or skip it
 * around that helper.
 */
#include "SimCipher.h"

#include <openssl/evp.h>

#include <memory>

namespace stbsim {
namespace {

constexpr unsigned char kIv[8] = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};

bool crypt(const SimKeyBlock& block, bool enc, const uint8_t* in, size_t n, uint8_t* out)
{
    // Only whole 8-byte blocks are accepted. Empty input fails too, which guarantees simDecipher a
    // last byte to read after success.
    if (n == 0 || n % 8)
        return false;
    unsigned char key[24] = {};
    std::copy(block.begin(), block.end(), key);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_des_ede3_cbc(), nullptr, key, kIv, enc ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int a = 0, b = 0;
    // With padding off, Final adds no bytes, and the length check confirms that every input byte
    // came out.
    return EVP_CipherUpdate(ctx.get(), out, &a, in, int(n)) == 1 && EVP_CipherFinal_ex(ctx.get(), out + a, &b) == 1
        && size_t(a + b) == n;
}

} // namespace

std::vector<uint8_t> simEncipherRaw(const SimKeyBlock& block, const std::vector<uint8_t>& blocks)
{
    std::vector<uint8_t> out(blocks.size());
    if (!crypt(block, true, blocks.data(), blocks.size(), out.data()))
        out.clear();
    return out;
}

std::vector<uint8_t> simEncipher(const SimKeyBlock& block, const std::vector<uint8_t>& plain)
{
    std::vector<uint8_t> padded = plain;
    // This always adds one to eight bytes, each equal to the count. For example, 13 bytes become
    // 16 with three 0x03 bytes, and 16 bytes become 24 with eight 0x08 bytes.
    const size_t n = (plain.size() / 8) * 8 + 8;
    padded.resize(n, uint8_t(n - plain.size()));
    return simEncipherRaw(block, padded);
}

std::optional<std::vector<uint8_t>> simDecipher(const SimKeyBlock& block, const uint8_t* cipher, size_t n)
{
    std::vector<uint8_t> out(n);
    if (!crypt(block, false, cipher, n, out.data()))
        return std::nullopt;
    const size_t pad = out.back();
    // The last byte gives the pad count, and a value outside 1..8 rejects the piece.
    if (pad < 1 || pad > 8 || pad > n)
        return std::nullopt;
    out.resize(n - pad);
    return out;
}

} // namespace stbsim
