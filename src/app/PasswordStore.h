#pragma once
// The login password of the production tool, kept per user by QSettings (organisation
// "Boxwright", value "password"; on Windows the registry key Software\Boxwright).
// The value holds at most 11 characters: with its terminating zero it must fit 12 bytes.
#include <QByteArray>
#include <QString>
#include <memory>

class QSettings;

namespace bw::app {

inline constexpr const char* kDefaultLoginPassword = "730145";
inline constexpr int kPasswordBytes = 12; // the stored value with its terminating zero

class PasswordStore {
public:
    // The user's store.
    PasswordStore();
    // A store over an ini file (tests, portable installs).
    explicit PasswordStore(const QString& iniPath);
    ~PasswordStore();

    // The stored password. A missing value, or one too long for the 12-byte buffer, is
    // replaced by the default password, which is then stored.
    QString read();
    // Stores a new password; false when it does not fit or the store cannot be written.
    bool write(const QString& password);

    static bool fits(const QString& password);

    // The board-test station's function configuration ("testId", 20 bytes) beside the password.
    QByteArray readTestId();
    bool writeTestId(const QByteArray& bytes);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace bw::app
