#pragma once
// Differences between two configurations, key by key, in the parameter ini file's terms: the
// sections and keys the export writes, in its order. Which records a side carries follows its
// basic record's supplier fields (as the read, the import and the export decide them); a record
// that only one side carries is listed key by key with the other side absent. Texts compare as
// the GBK bytes the write would send, numbers by value (so "-1" and "4294967295" in a 32-bit
// field are the same). Bytes that no key names are not compared.
//
//   ConfigStore stb, file;   ... a read into stb, an import into file ...
//   for (const DiffEntry& d : diffConfigurations({stb}, {file, &file.siteOther})) ...
#include "config/ConfigStore.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace bw::config {

// One side: the store's live set and active basic instance, and an OtherSettings (compared
// only when both sides give one: it never goes to the STB).
struct DiffSide {
    const ConfigStore& store;
    const Record* other = nullptr;
};

enum class DiffScope {
    Carried, // every record each side carries
    Sent, // only what a write of the new side sends: its records as the write gates them,
          // and the basic record with both sides' DRM tails
};

struct DiffEntry {
    QByteArrayView section;
    const Field* field = nullptr; // the key, its type
    std::optional<QByteArray> oldValue; // ini form (texts as GBK bytes); absent: no such record
    std::optional<QByteArray> newValue;

    QByteArrayView key() const { return keyBytes(field->key); }
};

std::vector<DiffEntry> diffConfigurations(const DiffSide& oldSide, const DiffSide& newSide, DiffScope scope = DiffScope::Carried);

} // namespace bw::config
