/*
 * Turns the imported record's GSN, DMAC and StbType into LineSettings.
 */
#include "production/LineSettings.h"

#include "config/Record.h"

namespace bw::production {

LineSettings lineSettingsFrom(const config::Record& other)
{
    const int64_t gsn = other.integer("GSN");
    // A GSN outside the int range reaches SnModeFromGsn as -1.
    const SnModeResult mode = SnModeFromGsn(gsn >= INT32_MIN && gsn <= INT32_MAX ? int(gsn) : -1);
    return {mode.mode, int(other.integer("DMAC")), other.text("StbType"), mode.message};
}

} // namespace bw::production
