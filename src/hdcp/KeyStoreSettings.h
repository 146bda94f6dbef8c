#pragma once
// Where the HDCP key table lives: an SQLite file beside the settings file (the default), a
// PostgreSQL server shared by the line, or SQL Server through ODBC.
#include "common/Message.h"

#include <QString>
#include <optional>

namespace bw::hdcp {

enum class Engine { Sqlite, Postgres, SqlServer };

struct KeyStoreSettings {
    Engine engine = Engine::Sqlite;
    QString sqlitePath; // SQLite: the database file
    QString host; // "DB IP": server address (PostgreSQL, SQL Server)
    int port = 0; // 0: the engine's default port
    QString database; // PostgreSQL database (empty: "postgres"); SQL Server always uses master
    QString user;
    QString password;
    QString odbcDriver = QStringLiteral("SQL Server"); // ODBC driver name of the platform

    bool operator==(const KeyStoreSettings&) const = default;
};

// The SQLite key file used when nothing else is configured: "HdcpKeys.sqlite" beside `settingsFile`.
QString defaultSqlitePath(const QString& settingsFile);

// Which field a validation failure names (the dialog puts the focus there).
enum class SettingsField { None, SqlitePath, Host, User, Password, Driver };

struct SettingsProblem {
    Message message;
    SettingsField field = SettingsField::None;
};

// The checks of "Connect DB": address, user name and password must be given for a server
// ("0.0.0.0" counts as empty); the SQLite file must be named. Fields that go into the ODBC
// connection string may not hold ";", "=", "{" or "}", which would add further settings.
std::optional<SettingsProblem> validateSettings(const KeyStoreSettings& settings);

// "Driver=SQL Server;Server=IP;Database=master;UID=USER;PWD=PASSWORD" (with the configured
// driver name, and ",PORT" after the address when a port is set).
QString sqlServerConnectionString(const KeyStoreSettings& settings);

// Parses a --db value: "sqlite:PATH", "postgresql://USER[:PASSWORD]@HOST[:PORT][/DATABASE]" or
// "sqlserver://USER[:PASSWORD]@HOST[:PORT][?driver=NAME]". A password left out of the text is
// taken from BOXWRIGHT_DB_PASSWORD. Returns nothing and a reason in `error` when it is malformed.
std::optional<KeyStoreSettings> parseDbSpec(const QString& spec, QString& error);

// A one-line description for logs and the CLI, without the password.
QString describeSettings(const KeyStoreSettings& settings);

} // namespace bw::hdcp
