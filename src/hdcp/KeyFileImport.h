#pragma once
// Import of an HDCP key file ("Submit"): a 4-byte header, then 308-byte key records. The
// file enters KeyTable whole or not at all.
#include "common/Message.h"
#include "hdcp/KeyStore.h"

#include <QString>
#include <functional>

namespace bw::hdcp {

inline constexpr int kKeyFileHeader = 4;

struct ImportRequest {
    QString path;
    QString place; // the dialog's "Position"
    QString comment; // the dialog's "Remarks"
};

struct ImportOutcome {
    bool ok = false;
    qint64 imported = 0;
    Message message; // what to show: "Input complete" or the reason nothing was imported
    QString detail; // the database's own words, when it failed
};

// Called after each batch with the records stored so far and the file's record count.
using ImportProgress = std::function<void(qint64 done, qint64 total)>;

ImportOutcome importKeyFile(KeyStore& store, const ImportRequest& request, const ImportProgress& progress = {});

} // namespace bw::hdcp
