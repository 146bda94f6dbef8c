/*
 * Appends each differing key to the list on its own line, indented two spaces and ended by CR LF.
 * Values are compared as text or as integers according to the sent field. Returns true when
 * nothing differs.
 */
#include "config/Comparison.h"

namespace bw::config {

bool appendDifferences(std::span<const std::string_view> keys, const Record& sent, const Record& back, QByteArray& list)
{
    bool same = true;
    for (std::string_view key : keys) {
        const Field* f = sent.find(key);
        // A key absent from either record is skipped and counts as the same.
        if (!f || !back.find(key))
            continue;
        const bool differs = f->isText() ? sent.text(key) != back.text(key) : sent.integer(key) != back.integer(key);
        if (differs) {
            list += "  ";
            list += keyBytes(key);
            list += "\r\n";
            same = false;
        }
    }
    return same;
}

} // namespace bw::config
