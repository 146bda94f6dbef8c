#pragma once
// Small helpers of the import and export tests: files in a scratch folder, a path chooser.
#include "common/TempDir.h"
#include "config/ImportExport.h"

#include <QString>

namespace bwtest {

inline bw::config::PathChooser chosen(const QString& path)
{
    return [path]() -> std::optional<QString> { return path; };
}
inline bw::config::PathChooser cancelled()
{
    return []() -> std::optional<QString> { return std::nullopt; };
}

// Sources of the messages a sink recorded.
inline QStringList sources(const bw::RecordingSink& sink)
{
    QStringList s;
    for (const auto& m : sink.messages)
        s << QString::fromUtf8(m.source);
    return s;
}

} // namespace bwtest
