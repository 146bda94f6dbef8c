/*
 * Converts outgoing command bodies in place from host order to wire order, with one function per
 * record and a map from command code to conversion that standard() fills. apply() looks up the
 * code and runs its conversion on the body span. A code with no entry, or with an empty function,
 * leaves the body untouched. Every field access checks the span's size first, so a body shorter
 * than the record converts only the fields it fully contains.
 */
#include "link/WireConversion.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"

#include <array>

namespace bw::link {
namespace {

// Converts each 16-bit field whose two bytes lie inside the body. In a 160-byte body, offset 159
// is skipped because 159 + 2 > 160.
void swap16At(std::span<uint8_t> body, std::initializer_list<size_t> offsets)
{
    for (size_t off : offsets)
        if (off + 2 <= body.size())
            hostToWire16(body.data() + off);
}

void swap32At(std::span<uint8_t> body, std::initializer_list<size_t> offsets)
{
    for (size_t off : offsets)
        if (off + 4 <= body.size())
            hostToWire32(body.data() + off);
}

} // namespace

void videoPhoneToWire(std::span<uint8_t> body)
{
    // The first four picture settings must lie in 0..15; out-of-range values go out as defaults.
    constexpr std::array<int32_t, 4> kDefaults{1, 10, 5, 2};
    // The range checks read host-order values, so they have to run before the swaps below. For
    // example, a second setting of 16 goes out as 10.
    for (size_t i = 0; i < kDefaults.size() && (i + 1) * 4 <= body.size(); ++i) {
        const int32_t v = loadHost<int32_t>(body.data() + i * 4);
        if (v < 0 || v > 15)
            storeHost<int32_t>(body.data() + i * 4, kDefaults[i]);
    }
    swap32At(body, {0, 4, 8, 12});
    swap32At(body, {48, 52, 56, 60, 64, 68, 72, 76});
}

void sipToWire(std::span<uint8_t> body) { swap16At(body, {160, 226, 292, 422}); }

void vlanToWire(std::span<uint8_t> body)
{
    // Covers at most the first seven 16-bit fields (bytes 0 to 13). A value above 4095, such as
    // 5000, becomes 0 before its swap.
    for (size_t off = 0; off + 2 <= 14 && off + 2 <= body.size(); off += 2) {
        if (loadHost<uint16_t>(body.data() + off) > 4095)
            storeHost<uint16_t>(body.data() + off, 0);
        hostToWire16(body.data() + off);
    }
}

void ipv6ToWire(std::span<uint8_t> body) { swap16At(body, {144, 146}); }

void acsToWire(std::span<uint8_t> body) { swap32At(body, {0, 4, 8, 12}); }

BodyConversions BodyConversions::standard()
{
    BodyConversions c;
    c.set(cmd::WriteVideoPhone, videoPhoneToWire);
    c.set(cmd::WriteSip, sipToWire);
    c.set(cmd::WriteVlan, vlanToWire);
    c.set(cmd::WriteIpv6, ipv6ToWire);
    c.set(cmd::WriteAcs, acsToWire);
    return c;
}

void BodyConversions::set(uint16_t code, BodyConversion conversion) { m_byCode[code] = std::move(conversion); }

void BodyConversions::apply(uint16_t code, std::span<uint8_t> body) const
{
    if (auto it = m_byCode.find(code); it != m_byCode.end() && it->second)
        it->second(body);
}

} // namespace bw::link
