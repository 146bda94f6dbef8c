#pragma once
// Byte order of the records on the wire, driven by the field tables: every 2- and 4-byte
// integer field is big-endian on the wire, host order in memory; texts and reserved bytes are
// never touched. The to-wire conversions run on the copy being sent and apply the send clamps
// of the tables (videophone picture settings, VLAN IDs); the stored record keeps its values.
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

// Plugs the conversions into the link: the basic record's write (code 4, layout told by the
// body length) and the five supplementary writes.
void registerRecordConversions(link::LinkContext& context);

} // namespace bw::config
