#pragma once
// File dialogs that start where the user last chose a file for the same purpose.
#include <QString>

class QWidget;

namespace bw::app {

struct AppContext;

// The purposes, one per file dialog of the program.
namespace file_purpose {
inline constexpr const char* loadConfig = "loadConfig";
inline constexpr const char* exportConfig = "exportConfig";
inline constexpr const char* lineConfig = "lineConfig";
inline constexpr const char* hdcpKeys = "hdcpKeys";
} // namespace file_purpose

// The chosen path, or an empty text when the user cancelled.
QString chooseFileToOpen(AppContext& app, const char* purpose, QWidget* parent, const QString& title, const QString& filter);
QString chooseFileToSave(AppContext& app, const char* purpose, QWidget* parent, const QString& title, const QString& filter);

} // namespace bw::app
