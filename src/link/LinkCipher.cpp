/*
 * Enciphers and deciphers protocol pieces with triple DES in CBC mode through OpenSSL, using the
 * given key and the fixed kCipherIv. encipherPiece pads the plain text itself, with each added
 * byte holding the number of bytes added. decipherPiece reads that count from the last byte,
 * zeroes the padding and returns the plain length. Both return -1 on failure, and runCipher does
 * the block work for both with OpenSSL padding off.
 */
#include "link/LinkCipher.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace bw::link {
namespace {

// Lets unique_ptr release OpenSSL objects through their own free functions.
struct CipherDeleter {
    void operator()(EVP_CIPHER* c) const { EVP_CIPHER_free(c); }
};
struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Fetched once; EVP_CIPHER objects are immutable and safe to share between threads.
const EVP_CIPHER* tripleDes()
{
    // A failed fetch leaves a null pointer for the life of the program; cipherAvailable then
    // reports false and every piece fails.
    static const std::unique_ptr<EVP_CIPHER, CipherDeleter> cipher(EVP_CIPHER_fetch(nullptr, "DES-EDE3-CBC", nullptr));
    return cipher.get();
}

// Runs one CBC pass over a whole number of blocks with the cipher's own padding off.
bool runCipher(const CipherKey& key, bool encrypt, const uint8_t* in, size_t n, uint8_t* out)
{
    const EVP_CIPHER* cipher = tripleDes();
    // Rejects input that is not made of whole 8-byte DES blocks, so a bad cipher-text length fails
    // here.
    if (!cipher || n == 0 || n % 8 != 0)
        return false;
    // One context per thread, re-keyed for every piece: saves an allocation per piece.
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter> ctx(EVP_CIPHER_CTX_new());
    // Initialising with the key re-keys the context and resets the IV, so each piece starts its
    // own CBC chain from kCipherIv.
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), kCipherIv.data(), encrypt ? 1 : 0, nullptr) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int outLen = 0;
    int finalLen = 0;
    if (EVP_CipherUpdate(ctx.get(), out, &outLen, in, int(n)) != 1)
        return false;
    // With padding off, Final adds no bytes; the length check confirms every input byte came out.
    if (EVP_CipherFinal_ex(ctx.get(), out + outLen, &finalLen) != 1)
        return false;
    return size_t(outLen + finalLen) == n;
}

} // namespace

bool cipherAvailable() { return tripleDes() != nullptr; }

int encipherPiece(const CipherKey& key, std::span<const uint8_t> plain, uint8_t* out, bool diagnostics)
{
    if (plain.empty() || !out)
        return -1;
    const size_t n = paddedLength(plain.size());
    if (n > kMaxCipherText)
        return -1;
    std::vector<uint8_t> padded(plain.begin(), plain.end());
    // Each pad byte holds the count added: if n exceeds the input by 3, three bytes of value 3 are
    // appended.
    padded.resize(n, uint8_t(n - plain.size()));
    if (diagnostics)
        std::printf("[STB ENC 3DES] padding len=%d !\n", int(n));
    if (!runCipher(key, true, padded.data(), n, out)) {
        if (diagnostics)
            std::printf("[STB ERROR] DESThreeInit failed! \n");
        return -1;
    }
    if (diagnostics)
        std::printf("[STB ENC 3DES] DESEncryptThree len= %d!\n", int(n));
    return int(n);
}

int decipherPiece(const CipherKey& key, std::span<const uint8_t> cipherText, uint8_t* plainOut, bool diagnostics)
{
    const size_t n = cipherText.size();
    // plainOut must hold n bytes; lengths of kDecipherArea and above are refused.
    if (n >= kDecipherArea) {
        if (diagnostics)
            std::printf("ERR: pucCrypt len is beyond\n");
        return -1;
    }
    if (n < 1) {
        if (diagnostics)
            std::printf("ERR: pucCrypt len < 1 \n");
        return -1;
    }
    if (!plainOut || !runCipher(key, false, cipherText.data(), n, plainOut))
        return -1;
    const size_t pad = plainOut[n - 1];
    // A pad count outside 1 to 8, or larger than the text itself, fails the piece.
    if (pad < 1 || pad > 8 || pad > n)
        return -1;
    const size_t m = n - pad;
    // The plain text is left followed by zeros instead of pad bytes, so it also reads as a
    // terminated string in the diagnostics line.
    std::fill(plainOut + m, plainOut + n, uint8_t(0));
    if (diagnostics) {
        std::printf("[CLASSID] Decry User INFO  is:%.*s \n", int(m), reinterpret_cast<const char*>(plainOut));
        std::printf("\n");
    }
    return int(m);
}

} // namespace bw::link
