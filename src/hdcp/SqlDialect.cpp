#include "hdcp/SqlDialect.h"

namespace bw::hdcp {

namespace {

QString placeholders(int count, const QString& group)
{
    QStringList parts;
    parts.reserve(count);
    for (int i = 0; i < count; ++i)
        parts << group;
    return parts.join(QLatin1Char(','));
}

} // namespace

QString SqlDialect::driverName() const
{
    switch (engine) {
    case Engine::Sqlite: return QStringLiteral("QSQLITE");
    case Engine::Postgres: return QStringLiteral("QPSQL");
    case Engine::SqlServer: return QStringLiteral("QODBC");
    }
    return {};
}

QString SqlDialect::beginTransaction() const
{
    switch (engine) {
    case Engine::Sqlite: return QStringLiteral("BEGIN IMMEDIATE");
    case Engine::Postgres: return QStringLiteral("BEGIN");
    case Engine::SqlServer: return QStringLiteral("BEGIN TRANSACTION");
    }
    return {};
}

QString SqlDialect::createTable() const
{
    switch (engine) {
    case Engine::Sqlite:
        return QStringLiteral("CREATE TABLE IF NOT EXISTS KeyTable (KeyId INTEGER PRIMARY KEY, HdcpKey BLOB, MacAddr TEXT, "
                              "KeyInStbTime TEXT, KeyInDbTime TEXT, Place TEXT, Comment TEXT)");
    case Engine::Postgres:
        return QStringLiteral("CREATE TABLE IF NOT EXISTS KeyTable (KeyId BIGSERIAL PRIMARY KEY, HdcpKey BYTEA, MacAddr TEXT, "
                              "KeyInStbTime TEXT, KeyInDbTime TEXT, Place TEXT, Comment TEXT)");
    case Engine::SqlServer:
        return QStringLiteral("IF OBJECT_ID(N'KeyTable', N'U') IS NULL CREATE TABLE KeyTable (KeyId BIGINT IDENTITY(1,1) PRIMARY KEY, "
                              "HdcpKey VARBINARY(308), MacAddr VARCHAR(64), KeyInStbTime VARCHAR(19), KeyInDbTime VARCHAR(19), "
                              "Place NVARCHAR(255), Comment NVARCHAR(255))");
    }
    return {};
}

QString SqlDialect::addIdColumn() const
{
    switch (engine) {
    case Engine::Sqlite: return {};
    case Engine::Postgres: return QStringLiteral("ALTER TABLE KeyTable ADD COLUMN KeyId BIGSERIAL");
    case Engine::SqlServer: return QStringLiteral("ALTER TABLE KeyTable ADD KeyId BIGINT IDENTITY(1,1)");
    }
    return {};
}

QStringList SqlDialect::uniqueKeyIndex() const
{
    if (engine == Engine::SqlServer)
        return {QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_HdcpKey') "
                               "CREATE UNIQUE INDEX KeyTable_HdcpKey ON KeyTable (HdcpKey)"),
                QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_HdcpKey') "
                               "CREATE INDEX KeyTable_HdcpKey ON KeyTable (HdcpKey)")};
    return {QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS KeyTable_HdcpKey ON KeyTable (HdcpKey)"),
            QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_HdcpKey ON KeyTable (HdcpKey)")};
}

QStringList SqlDialect::lookupIndexes(const QString& idColumn) const
{
    if (engine == Engine::SqlServer)
        return {QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_MacAddr') "
                               "CREATE INDEX KeyTable_MacAddr ON KeyTable (MacAddr)")};
    QStringList out{QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_MacAddr ON KeyTable (MacAddr)")};
    if (idColumn != QLatin1String("rowid")) // partial index of the free rows, in hand-out order
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_Free ON KeyTable (%1) WHERE MacAddr IS NULL OR %2 = ''")
                   .arg(idColumn, trimmed(QStringLiteral("MacAddr")));
    return out;
}

QString SqlDialect::trimmed(const QString& expr) const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("LTRIM(RTRIM(%1))").arg(expr);
    return QStringLiteral("TRIM(%1)").arg(expr);
}

QString SqlDialect::usableKey() const
{
    switch (engine) {
    case Engine::Sqlite: return QStringLiteral("typeof(HdcpKey) = 'blob' AND length(HdcpKey) >= 308");
    case Engine::Postgres: return QStringLiteral("HdcpKey IS NOT NULL AND octet_length(HdcpKey) >= 308");
    case Engine::SqlServer: return QStringLiteral("HdcpKey IS NOT NULL AND DATALENGTH(HdcpKey) >= 308");
    }
    return {};
}

QString SqlDialect::freeRow() const
{
    return QStringLiteral("(MacAddr IS NULL OR %1 = '') AND %2").arg(trimmed(QStringLiteral("MacAddr")), usableKey());
}

QString SqlDialect::firstRowExists() const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("SELECT TOP (1) 1 FROM KeyTable");
    return QStringLiteral("SELECT 1 FROM KeyTable LIMIT 1");
}

QString SqlDialect::macHeld() const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("SELECT TOP (1) 1 FROM KeyTable WHERE MacAddr = ?");
    return QStringLiteral("SELECT 1 FROM KeyTable WHERE MacAddr = ? LIMIT 1");
}

QString SqlDialect::claimFreeRow(const QString& id) const
{
    switch (engine) {
    case Engine::Sqlite: // the caller holds the write lock (BEGIN IMMEDIATE)
        return QStringLiteral("UPDATE KeyTable SET MacAddr = ?, KeyInStbTime = ? WHERE %1 = "
                              "(SELECT %1 FROM KeyTable WHERE %2 ORDER BY %1 LIMIT 1) RETURNING %1, HdcpKey")
            .arg(id, freeRow());
    case Engine::Postgres: // rows another station has locked are passed over, not waited for
        return QStringLiteral("WITH c AS (SELECT %1 FROM KeyTable WHERE %2 ORDER BY %1 LIMIT 1 FOR UPDATE SKIP LOCKED) "
                              "UPDATE KeyTable k SET MacAddr = ?, KeyInStbTime = ? FROM c WHERE k.%1 = c.%1 "
                              "RETURNING k.%1, k.HdcpKey")
            .arg(id, freeRow());
    case Engine::SqlServer:
        return QStringLiteral("WITH c AS (SELECT TOP (1) %1, HdcpKey, MacAddr, KeyInStbTime FROM KeyTable "
                              "WITH (UPDLOCK, ROWLOCK, READPAST) WHERE %2 ORDER BY %1) "
                              "UPDATE c SET MacAddr = ?, KeyInStbTime = ? OUTPUT inserted.%1, inserted.HdcpKey")
            .arg(id, freeRow());
    }
    return {};
}

QString SqlDialect::keysIn(int count) const
{
    return QStringLiteral("SELECT HdcpKey FROM KeyTable WHERE HdcpKey IN (%1)").arg(placeholders(count, QStringLiteral("?")));
}

QString SqlDialect::insertKeys(int count) const
{
    return QStringLiteral("INSERT INTO KeyTable (HdcpKey, Place, Comment, KeyInDbTime) VALUES %1")
        .arg(placeholders(count, QStringLiteral("(?,?,?,?)")));
}

int SqlDialect::maxInsertRows() const
{
    return engine == Engine::SqlServer ? 400 : 500; // SQL Server takes at most 2100 parameters
}

bool SqlDialect::isUniqueViolation(const QSqlError& error) const
{
    const QString code = error.nativeErrorCode();
    switch (engine) {
    case Engine::Sqlite: return code == QLatin1String("2067") || code == QLatin1String("1555") || code == QLatin1String("19");
    case Engine::Postgres: return code == QLatin1String("23505");
    case Engine::SqlServer: return code.contains(QLatin1String("2601")) || code.contains(QLatin1String("2627"));
    }
    return false;
}

} // namespace bw::hdcp
