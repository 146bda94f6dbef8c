#include "hdcp/KeyStoreSettings.h"

#include "hdcp/HdcpTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QUrlQuery>

namespace bw::hdcp {

namespace {

Message hdcpMessage(const char* source, QStringList args = {})
{
    return Message {"Hdcp", source, Icon::Error, std::move(args)};
}

std::optional<QChar> forbiddenCharacter(const QString& value)
{
    for (QChar c : value)
        if (c == u';' || c == u'=' || c == u'{' || c == u'}')
            return c;
    return std::nullopt;
}

} // namespace

QString defaultSqlitePath(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("HdcpKeys.sqlite"));
}

std::optional<SettingsProblem> validateSettings(const KeyStoreSettings& s)
{
    if (s.engine == Engine::Sqlite) {
        if (s.sqlitePath.trimmed().isEmpty())
            return SettingsProblem {hdcpMessage(texts::kFileEmpty), SettingsField::SqlitePath};
        return std::nullopt;
    }
    const QString host = s.host.trimmed();
    if (host.isEmpty() || host == QLatin1String("0.0.0.0"))
        return SettingsProblem {hdcpMessage(texts::kIpEmpty), SettingsField::Host};
    if (s.user.isEmpty())
        return SettingsProblem {hdcpMessage(texts::kUserEmpty), SettingsField::User};
    if (s.password.isEmpty())
        return SettingsProblem {hdcpMessage(texts::kPasswordEmpty), SettingsField::Password};
    if (s.engine == Engine::SqlServer) {
        const std::pair<const QString*, SettingsField> fields[] = {
            {&s.host, SettingsField::Host},
            {&s.user, SettingsField::User},
            {&s.password, SettingsField::Password},
            {&s.odbcDriver, SettingsField::Driver},
        };
        for (const auto& [value, field] : fields)
            if (const auto c = forbiddenCharacter(*value))
                return SettingsProblem {hdcpMessage(texts::kForbiddenCharacter, {QString(*c)}), field};
    }
    return std::nullopt;
}

QString sqlServerConnectionString(const KeyStoreSettings& s)
{
    QString server = s.host.trimmed();
    if (s.port > 0)
        server += QLatin1Char(',') + QString::number(s.port);
    return QStringLiteral("Driver=%1;Server=%2;Database=master;UID=%3;PWD=%4").arg(s.odbcDriver, server, s.user, s.password);
}

std::optional<KeyStoreSettings> parseDbSpec(const QString& spec, QString& error)
{
    KeyStoreSettings s;
    if (spec.startsWith(QLatin1String("sqlite:"))) {
        s.sqlitePath = spec.mid(7);
        if (s.sqlitePath.isEmpty()) {
            error = QStringLiteral("sqlite: needs a file path");
            return std::nullopt;
        }
        return s;
    }
    const QUrl url(spec, QUrl::StrictMode);
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("postgresql") || scheme == QLatin1String("postgres"))
        s.engine = Engine::Postgres;
    else if (scheme == QLatin1String("sqlserver"))
        s.engine = Engine::SqlServer;
    else {
        error = QStringLiteral("--db takes sqlite:PATH, postgresql://USER@HOST[:PORT][/DB] or sqlserver://USER@HOST[:PORT]");
        return std::nullopt;
    }
    if (!url.isValid() || url.host().isEmpty()) {
        error = QStringLiteral("not a valid database address: %1").arg(url.errorString());
        return std::nullopt;
    }
    s.host = url.host();
    s.port = url.port(0);
    s.user = url.userName();
    s.password = url.password();
    if (s.password.isEmpty())
        s.password = qEnvironmentVariable("BOXWRIGHT_DB_PASSWORD");
    s.database = url.path().mid(1);
    const QUrlQuery query(url);
    if (query.hasQueryItem(QStringLiteral("driver")))
        s.odbcDriver = query.queryItemValue(QStringLiteral("driver"), QUrl::FullyDecoded);
    return s;
}

QString describeSettings(const KeyStoreSettings& s)
{
    switch (s.engine) {
    case Engine::Sqlite: return QStringLiteral("SQLite file %1").arg(s.sqlitePath);
    case Engine::Postgres:
        return QStringLiteral("PostgreSQL %1@%2:%3/%4")
            .arg(s.user, s.host, QString::number(s.port > 0 ? s.port : 5432),
                s.database.isEmpty() ? QStringLiteral("postgres") : s.database);
    case Engine::SqlServer: return QStringLiteral("SQL Server %1@%2 (ODBC driver %3)").arg(s.user, s.host, s.odbcDriver);
    }
    return {};
}

} // namespace bw::hdcp
