#pragma once
// Conversion of outgoing command bodies from host to wire (big-endian) order, by command code.
// The supplementary records' conversions are built in; the basic record's conversion is
// registered by the configuration layer, which knows the record's layout.
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>

namespace bw::link {

using BodyConversion = std::function<void(std::span<uint8_t> body)>;

class BodyConversions {
public:
    // The built-in conversions of the videophone, SIP, VLAN, IPv6 and ACS writes.
    static BodyConversions standard();

    void set(uint16_t code, BodyConversion conversion);
    // Applies the conversion registered for `code`, if any, to `body` in place.
    void apply(uint16_t code, std::span<uint8_t> body) const;
    bool has(uint16_t code) const { return m_byCode.contains(code); }

private:
    std::unordered_map<uint16_t, BodyConversion> m_byCode;
};

// The individual conversions (host order in, wire order out), usable on any buffer.
void videoPhoneToWire(std::span<uint8_t> body);
void sipToWire(std::span<uint8_t> body);
void vlanToWire(std::span<uint8_t> body);
void ipv6ToWire(std::span<uint8_t> body);
void acsToWire(std::span<uint8_t> body);

} // namespace bw::link
