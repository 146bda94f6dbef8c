#pragma once
// Triple-DES (EDE, CBC) encipherment of one link piece, with PKCS#5 padding added by the link.
// The key is 24 bytes: the 16-byte key block followed by 8 zero bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bw::link {

inline constexpr std::array<uint8_t, 8> kCipherIv{0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
inline constexpr size_t kMaxCipherText = 5000; // largest N an envelope may carry
inline constexpr size_t kDecipherArea = 5120;  // work area of one decipherment

using CipherKey = std::array<uint8_t, 24>;

// True when the crypto library offers DES-EDE3-CBC. Checked once at start-up.
bool cipherAvailable();

// Padded length of a piece of L bytes: (L rounded down to a multiple of 8) + 8.
constexpr size_t paddedLength(size_t plainLength) { return (plainLength / 8) * 8 + 8; }

// Pads `plain` and enciphers it into `out` (at least paddedLength(plain.size()) bytes).
// Returns N, or -1 on failure (empty piece, piece too long, cipher error).
int encipherPiece(const CipherKey& key, std::span<const uint8_t> plain, uint8_t* out, bool diagnostics);

// Deciphers `cipherText` (N bytes, 1 <= N < 5120, multiple of 8) into `plainOut` (at least N
// bytes), checks and strips the padding and returns the plain length M, or -1 when the piece
// is refused (bad length, bad padding, cipher error).
int decipherPiece(const CipherKey& key, std::span<const uint8_t> cipherText, uint8_t* plainOut, bool diagnostics);

} // namespace bw::link
