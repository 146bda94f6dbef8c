/*
 * Keeps per-user values in one of two places. With a chosen QSettings store, either the native
 * user store or an ini file, values go there, and each write is synced at once. With no store,
 * they go to an in-memory map that lasts for the run only. Window geometry and last folders are
 * stored as keys under "windows/" and "folders/".
 */
#include "app/UserMemory.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace bw::app {

std::unique_ptr<QSettings> openUserSettings()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\Software\\Boxwright"), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Boxwright"));
#endif
}

UserMemory::UserMemory() = default;
UserMemory::~UserMemory() = default;

void UserMemory::useUserStore()
{
    m_store = openUserSettings();
}

void UserMemory::useFile(const QString& iniPath)
{
    m_store = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
}

QVariant UserMemory::value(const QString& key, const QVariant& fallback) const
{
    if (m_store)
        return m_store->value(key, fallback);
    return m_run.value(key, fallback);
}

void UserMemory::setValue(const QString& key, const QVariant& value)
{
    if (!m_store) {
        m_run.insert(key, value);
        return;
    }
    m_store->setValue(key, value);
    m_store->sync();
}

bool UserMemory::restoreGeometry(QWidget& window, const QString& name) const
{
    const QByteArray saved = value(QStringLiteral("windows/") + name).toByteArray();
    // A value that was never saved, or one that Qt rejects, leaves the window untouched and
    // returns false.
    if (saved.isEmpty() || !window.restoreGeometry(saved))
        return false;
    // A window left on a screen that is gone (or shrank) starts again at its natural size.
    for (const QScreen* screen : QGuiApplication::screens()) {
        // One screen overlapping the frame is enough. If none does, the geometry has already been
        // applied, but false tells the caller to start the window over.
        if (screen->availableGeometry().intersects(window.frameGeometry()))
            return true;
    }
    return false;
}

void UserMemory::saveGeometry(const QWidget& window, const QString& name)
{
    setValue(QStringLiteral("windows/") + name, window.saveGeometry());
}

QString UserMemory::lastFolder(const QString& purpose) const
{
    const QString folder = value(QStringLiteral("folders/") + purpose).toString();
    // A remembered folder that no longer exists gives an empty path.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void UserMemory::rememberFileOf(const QString& purpose, const QString& filePath)
{
    // Stores the file's folder, not the file. An empty path, as from a cancelled dialog, keeps the
    // old folder.
    if (!filePath.isEmpty())
        setValue(QStringLiteral("folders/") + purpose, QFileInfo(filePath).absolutePath());
}

} // namespace bw::app
