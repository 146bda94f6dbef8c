#pragma once
// The field tables of every record: the basic block, the five DRM tails, the six supplementary
// records and the tool's OtherSettings; the DRM layout rules; the scan's key list and the
// read-back comparison lists. See FieldTable.h for the row format and the access API.
#include "config/FieldTable.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bw::config {

enum class RecordKind : uint8_t {
    Basic,
    Irdrm,
    Vmdrm,
    Wvdrm,
    Smdrm,
    Icasdrm,
    Ipv6,
    Acs,
    Vlan,
    VideoPhone,
    Sip,
    Unicom,
    Other,
};

inline constexpr uint32_t kBasicBlockLength = 3992;
inline constexpr int kBasicLayouts = 6; // none, Irdrm, Vmdrm, Wvdrm, Smdrm, Icasdrm

const RecordTable& recordTable(RecordKind kind);
// Every table, in the order of the kinds above.
std::span<const RecordKind> allRecordKinds();
// The six supplementary records in the order the read and the import handle them:
// IPv6, ACS, VLAN, videophone, SIP, Unicom.
std::span<const RecordKind> supplementaryKinds();
// Finds a table by its record name ("Basic", "Vlan", ...) or section name, ignoring case.
std::optional<RecordKind> recordKindByName(std::string_view name);

// Length of the whole record (the table's end) of a supplementary record or OtherSettings.
uint32_t recordLength(RecordKind kind);

struct SupplementaryCodes {
    uint16_t read;
    uint16_t write;
};
// Read and write command codes of a supplementary record (none for the others).
std::optional<SupplementaryCodes> supplementaryCodes(RecordKind kind);

// DRM layouts. `DRMSupplier` 2, 3, 5, 6, 7 select a tail; every other value none.
int basicLayoutIndex(int drmSupplier); // 0 (none) .. 5 (Icasdrm)
int drmSupplierOfLayout(int layout); // 0, 2, 3, 5, 6, 7
uint32_t basicLayoutLength(int layout); // 3992, 4080, 4160, 4136, 4272, 4380
uint32_t basicRecordLength(int drmSupplier); // length of the record for that value
std::optional<RecordKind> drmTailKind(int drmSupplier);
const RecordTable* drmTailTable(int drmSupplier);
// DRMSupplier and layout chosen by the length of a ReadBasicConfig reply (4032 counts as Vmdrm).
int drmSupplierForReplyLength(uint32_t length);

// Whether `key` is one of the 283 keys of all tables, whole and with the exact case (the ini
// scan's test).
bool isKnownIniKey(QByteArrayView key);

// Keys compared after a write, in the order their lines appear in the difference list.
// The basic record: NetType, IpAddr, HomePage; a DRM tail: all its keys; IPv6 and ACS: none.
std::span<const std::string_view> comparisonKeys(RecordKind kind);

} // namespace bw::config
