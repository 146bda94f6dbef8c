#pragma once
// The STB side of the cipher envelope, written from the wire contract on its own so that the
// simulator checks the tool's link instead of mirroring it.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace stbsim {

using SimKeyBlock = std::array<uint8_t, 16>;

// PKCS#5-pads and enciphers with DES-EDE3-CBC (key = block + 8 zero bytes, fixed IV).
std::vector<uint8_t> simEncipher(const SimKeyBlock& block, const std::vector<uint8_t>& plain);
// Deciphers and strips the padding; nothing when the piece is malformed.
std::optional<std::vector<uint8_t>> simDecipher(const SimKeyBlock& block, const uint8_t* cipher, size_t n);
// Enciphers without padding (for deliberately broken envelopes).
std::vector<uint8_t> simEncipherRaw(const SimKeyBlock& block, const std::vector<uint8_t>& blocks);

} // namespace stbsim
