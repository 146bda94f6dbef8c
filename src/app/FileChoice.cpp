/*
 * Both functions open the file dialog in the folder remembered for the purpose key, then pass the
 * returned path back to user memory. A cancel gives an empty path, which is passed on the same
 * way.
 */
#include "app/FileChoice.h"

#include "app/AppContext.h"

namespace bw::app {

QString chooseFileToOpen(AppContext& app, const char* purpose, QWidget* parent, const QString& title, const QString& filter)
{
    const QString key = QLatin1String(purpose);
    const QString path = app.dialogs.openFileIn(app.memory.lastFolder(key), parent, title, filter);
    app.memory.rememberFileOf(key, path);
    return path;
}

QString chooseFileToSave(AppContext& app, const char* purpose, QWidget* parent, const QString& title, const QString& filter)
{
    const QString key = QLatin1String(purpose);
    const QString path = app.dialogs.saveFileIn(app.memory.lastFolder(key), parent, title, filter);
    app.memory.rememberFileOf(key, path);
    return path;
}

} // namespace bw::app
