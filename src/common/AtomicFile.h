#pragma once
// Replaces a file whole: the bytes go to a new file beside it, which is renamed over the old
// one only when every byte reached it. A crash or a full disk leaves the old file as it was.
#include <QByteArray>
#include <QString>

namespace bw {

// True when `path` now holds exactly `bytes`; otherwise the old file is untouched and
// `error` (when given) says why.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace bw
