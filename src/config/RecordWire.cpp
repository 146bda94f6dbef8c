/*
 * Converts a record's integer fields between host byte order and wire byte order, table by table.
 * On the way out, values outside a row's send range are first replaced by that row's fallback. For
 * a basic record, the basic table is converted and then the tail chosen by DRMSupplier.
 * Supplementary records use their single table. takeBasicReply and the registered WriteBasicConfig
 * conversion both infer the tail from a body length, through drmSupplierForReplyLength.
 */
#include "config/RecordWire.h"

#include "config/FieldTable.h"
#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "link/LinkContext.h"

#include <algorithm>

namespace bw::config {
namespace {

enum class Direction { ToWire, FromWire };

void convertTable(const RecordTable& table, std::span<uint8_t> record, Direction direction)
{
    for (const Field& f : table.fields) {
        // Text, reserved and 1-byte fields need no swap. Rows reaching past a short buffer are
        // skipped, so a truncated record converts only the fields it fully contains.
        if (!f.isInteger() || f.width < 2 || f.end() > record.size())
            continue;
        uint8_t* p = record.data() + f.offset;
        // Range checking runs only toward the wire and before the swap, while the bytes still hold
        // a host-order value. An out-of-range value is overwritten with sendFallback and then
        // swapped like any other.
        if (direction == Direction::ToWire && f.sendRange.on && !f.sendRange.contains(fieldInteger(f, record)))
            setFieldInteger(f, record, f.sendFallback);
        // Any width other than 2 is swapped as 32-bit. The integer rows shown are all 2 or 4 bytes
        // wide once 1-byte rows are excluded.
        if (f.width == 2)
            direction == Direction::ToWire ? hostToWire16(p) : wireToHost16(p);
        else
            direction == Direction::ToWire ? hostToWire32(p) : wireToHost32(p);
    }
}

void convertBasic(std::span<uint8_t> record, int drmSupplier, Direction direction)
{
    // Both passes work on the same buffer, because the tail's offsets continue from 3992.
    convertTable(recordTable(RecordKind::Basic), record, direction);
    if (const RecordTable* tail = drmTailTable(drmSupplier))
        convertTable(*tail, record, direction);
}

} // namespace

void RecordToWire(std::span<uint8_t> record, int drmSupplier)
{
    convertBasic(record, drmSupplier, Direction::ToWire);
}

void RecordFromWire(std::span<uint8_t> record, int drmSupplier)
{
    convertBasic(record, drmSupplier, Direction::FromWire);
}

void supplementaryToWire(RecordKind kind, std::span<uint8_t> record)
{
    convertTable(recordTable(kind), record, Direction::ToWire);
}

void supplementaryFromWire(RecordKind kind, std::span<uint8_t> record)
{
    convertTable(recordTable(kind), record, Direction::FromWire);
}

int takeBasicReply(RecordSet& set, uint32_t announcedLength, std::span<const uint8_t> body)
{
    // The tail is chosen from the announced length, not from the bytes. For example, an announced
    // 4032 selects supplier 3.
    const int drm = drmSupplierForReplyLength(announcedLength);
    Record& record = set.basicFor(drm);
    // Clearing first means any bytes the reply does not cover read as zero, not as stale data.
    record.clear();
    // The copy is limited to the smallest of the body size, the announced length and the record's
    // size, so neither a short nor an oversized reply can overrun the record.
    record.assignBytes(body.first(std::min<size_t>({body.size(), announcedLength, record.size()})));
    // Conversion happens after the copy, in place, using the same supplier used to pick the
    // record.
    RecordFromWire(record.bytes(), drm);
    return drm;
}

void registerRecordConversions(link::LinkContext& context)
{
    // Outgoing basic bodies carry no separate supplier, so their length picks the tail. A
    // 4136-byte body, for example, is converted with the Wvdrm tail.
    context.conversions.set(link::cmd::WriteBasicConfig, [](std::span<uint8_t> body) {
        // The body length is the layout's length, which tells the DRM tail.
        RecordToWire(body, drmSupplierForReplyLength(uint32_t(body.size())));
    });
    // One write conversion is registered for each supplementary kind that has command codes, and
    // each lambda captures its kind by value.
    for (RecordKind kind : supplementaryKinds()) {
        if (const auto codes = supplementaryCodes(kind))
            context.conversions.set(codes->write, [kind](std::span<uint8_t> body) { supplementaryToWire(kind, body); });
    }
}

} // namespace bw::config
