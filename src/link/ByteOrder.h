#pragma once
// Big-endian load/store helpers for fixed-layout wire records.
#include <cstdint>
#include <cstring>

namespace bw {

inline uint16_t loadBe16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t loadBe32(const uint8_t* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}
inline void storeBe16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v);
}
inline void storeBe32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// Host-order (native) access to a field inside a byte buffer, without alignment assumptions.
template <typename T> T loadHost(const uint8_t* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T> void storeHost(uint8_t* p, T v) { std::memcpy(p, &v, sizeof v); }

// In-place conversion of one host-order field to wire order and back.
inline void hostToWire16(uint8_t* p) { storeBe16(p, loadHost<uint16_t>(p)); }
inline void hostToWire32(uint8_t* p) { storeBe32(p, loadHost<uint32_t>(p)); }
inline void wireToHost16(uint8_t* p) { storeHost<uint16_t>(p, loadBe16(p)); }
inline void wireToHost32(uint8_t* p) { storeHost<uint32_t>(p, loadBe32(p)); }

} // namespace bw
