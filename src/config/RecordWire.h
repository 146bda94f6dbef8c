#pragma once
// Byte order of the records on the wire, driven by the field tables: every 2- and 4-byte
// integer field is big-endian on the wire, host order in memory; texts and reserved bytes are
// never touched. The to-wire conversions run on the copy being sent and apply the send clamps
// of the tables (videophone picture settings, VLAN IDs); the stored record keeps its values.
#include "config/ConfigStore.h"
#include "config/RecordTables.h"

#include <cstdint>
#include <span>

namespace bw::link {
class LinkContext;
}

namespace bw::config {

// The basic record with the DRM tail of `drmSupplier` (fields beyond the buffer are skipped).
void RecordToWire(std::span<uint8_t> record, int drmSupplier);
void RecordFromWire(std::span<uint8_t> record, int drmSupplier);

// One supplementary record (IPv6, ACS, VLAN, videophone, SIP, Unicom).
void supplementaryToWire(RecordKind kind, std::span<uint8_t> record);
void supplementaryFromWire(RecordKind kind, std::span<uint8_t> record);

// Takes a ReadBasicConfig reply body into `set` (the live or the read-back set): the reply's
// announced length chooses the layout and DRMSupplier (4032 counts as Vmdrm, any other unknown
// length as the plain block), the body (wire order) replaces that instance whole, bytes the
// reply does not carry become zero, and it is converted to host order. Returns the
// DRMSupplier value, which the caller stores as the current one.
int takeBasicReply(RecordSet& set, uint32_t announcedLength, std::span<const uint8_t> body);

// Plugs the conversions into the link: the basic record's write (code 4, layout told by the
// body length) and the five supplementary writes.
void registerRecordConversions(link::LinkContext& context);

} // namespace bw::config
