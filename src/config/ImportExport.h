#pragma once
// Import and export of the parameter ini file without any widget: the caller supplies the
// file dialog (a function that returns the chosen path, or nothing on cancel) and the page
// hooks; the operations report through the message sink.
#include "common/Message.h"
#include "config/ConfigStore.h"

#include <QString>

#include <functional>
#include <optional>

namespace bw::config {

using PathChooser = std::function<std::optional<QString>()>;

struct ExportHooks {
    std::function<void()> takePageValues; // page values into the records (unsaved edits)
    bool replaceWhole = false; // the file gets only what the export writes (no merge)
};
// "Export Cfg": writes the current configuration into the chosen file, keeping sections and
// keys of an existing file that it does not write. The file is replaced only once the new one
// is complete; a file that is not text (NUL bytes) is refused. Text values are written up to a
// line break, and the keys cut there are reported. 0, or -1 after a message.
int ExportParameterIni(ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const ExportHooks& hooks = {});

struct SiteImportHooks {
    // The capability read against the connected STB (learns its suppliers); false after its
    // own message. Unset: no STB is asked (the CLI's check of a file).
    std::function<bool()> readCapabilities;
    std::function<void(bool)> setWriteEnabled; // the page's "Write Cfg" button
    std::function<void()> showRecords; // records to the page's controls
};
// "Load Cfg" of the site tool. 0, or -1 after a message.
int ImportParameterIni(ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const SiteImportHooks& hooks = {});

struct LineImportHooks {
    std::function<bool()> confirmPassword; // the setting-functions password prompt
    std::function<void(const QString&)> showFilePath; // the production page's file field
};
// The production tool's import of its line file; on success the live records are copied into
// the read-back set as the line's reference. store.expectedVersion gets the file's Version.
int ImportParameterIniForLine(
    ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const LineImportHooks& hooks = {});

// The path rules of the import: fewer than 250 characters, and ".ini" somewhere in it.
inline constexpr qsizetype kMaxImportPathLength = 249;

} // namespace bw::config
