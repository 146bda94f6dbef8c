#pragma once
// What the program remembers for the user between runs so that nobody retypes it: window
// geometry, the last STB address per family, the last folder of each file dialog and the HDCP
// key table's connection fields. Kept beside the login password (organisation "Boxwright");
// secrets are never stored here. Without a store (tests, a store that cannot be opened) the
// values last for the run only.
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;
class QWidget;

namespace bw::app {

// The user's settings store (on Windows HKCU\Software\Boxwright).
std::unique_ptr<QSettings> openUserSettings();

class UserMemory {
public:
    UserMemory();
    ~UserMemory();

    // Persist from now on in the user's store, or in an ini file (tests, portable installs).
    void useUserStore();
    void useFile(const QString& iniPath);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    void setValue(const QString& key, const QVariant& value);

    // Restores the window's last geometry when it fits a present screen; false otherwise.
    bool restoreGeometry(QWidget& window, const QString& name) const;
    void saveGeometry(const QWidget& window, const QString& name);

    // File dialogs: the folder the dialog for `purpose` last chose a file in.
    QString lastFolder(const QString& purpose) const;
    void rememberFileOf(const QString& purpose, const QString& filePath);

private:
    std::unique_ptr<QSettings> m_store;
    QVariantMap m_run; // values of this run when there is no store
};

} // namespace bw::app
