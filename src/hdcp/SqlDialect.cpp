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

// The text for `engine` out of one per engine.
QString byEngine(Engine engine, const char* sqlite, const char* postgres, const char* sqlServer)
{
    switch (engine) {
    case Engine::Sqlite: return QString::fromLatin1(sqlite);
    case Engine::Postgres: return QString::fromLatin1(postgres);
    case Engine::SqlServer: return QString::fromLatin1(sqlServer);
    }
    return {};
}

} // namespace

QString SqlDialect::driverName() const
{
    return byEngine(engine, "QSQLITE", "QPSQL", "QODBC");
}

QString SqlDialect::beginTransaction() const
{
    return byEngine(engine, "BEGIN IMMEDIATE", "BEGIN", "BEGIN TRANSACTION");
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
        return QStringLiteral(
            "IF OBJECT_ID(N'KeyTable', N'U') IS NULL CREATE TABLE KeyTable (KeyId BIGINT IDENTITY(1,1) PRIMARY KEY, "
            "HdcpKey VARBINARY(308), MacAddr VARCHAR(64), KeyInStbTime VARCHAR(19), KeyInDbTime VARCHAR(19), "
            "Place NVARCHAR(255), Comment NVARCHAR(255))");
    }
    return {};
}

QString SqlDialect::addIdColumn() const
{
    return byEngine(
        engine, "", "ALTER TABLE KeyTable ADD COLUMN KeyId BIGSERIAL", "ALTER TABLE KeyTable ADD KeyId BIGINT IDENTITY(1,1)");
}

QString SqlDialect::uniqueKeyIndex() const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_UniqueKey') "
                              "CREATE UNIQUE INDEX KeyTable_UniqueKey ON KeyTable (HdcpKey)");
    return QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS KeyTable_UniqueKey ON KeyTable (HdcpKey)");
}

QString SqlDialect::plainKeyIndex() const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_Key') "
                              "CREATE INDEX KeyTable_Key ON KeyTable (HdcpKey)");
    return QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_Key ON KeyTable (HdcpKey)");
}

QStringList SqlDialect::lookupIndexes(const QString& idColumn) const
{
    if (engine == Engine::SqlServer)
        return {QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_MacAddr') "
                               "CREATE INDEX KeyTable_MacAddr ON KeyTable (MacAddr)")};
    QStringList out {QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_MacAddr ON KeyTable (MacAddr)")};
    if (idColumn != QLatin1String("rowid")) // partial index of the free rows, in hand-out order
        out << QStringLiteral("CREATE INDEX IF NOT EXISTS KeyTable_Free ON KeyTable (%1) WHERE MacAddr IS NULL OR %2 = ''")
                   .arg(idColumn, trimmed(QStringLiteral("MacAddr")));
    return out;
}

QString SqlDialect::uniqueMacIndex() const
{
    switch (engine) {
    case Engine::Sqlite:
    case Engine::Postgres: // trimmed, as the release compares; blank rows are free and stay out
        return QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS KeyTable_UniqueMac ON KeyTable ((TRIM(MacAddr))) "
                              "WHERE TRIM(MacAddr) <> ''");
    case Engine::SqlServer: // its comparisons ignore trailing blanks; a filtered index takes no TRIM
        return QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = 'KeyTable_UniqueMac') "
                              "CREATE UNIQUE INDEX KeyTable_UniqueMac ON KeyTable (MacAddr) "
                              "WHERE MacAddr IS NOT NULL AND MacAddr <> ''");
    }
    return {};
}

QString SqlDialect::duplicateMacs() const
{
    return QStringLiteral("SELECT %1, COUNT(*) FROM KeyTable WHERE %1 <> '' GROUP BY %1 HAVING COUNT(*) > 1 ORDER BY %1")
        .arg(trimmed(QStringLiteral("MacAddr")));
}

QString SqlDialect::trimmed(const QString& expr) const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("LTRIM(RTRIM(%1))").arg(expr);
    return QStringLiteral("TRIM(%1)").arg(expr);
}

QString SqlDialect::usableKey() const
{
    return byEngine(engine, "typeof(HdcpKey) = 'blob' AND length(HdcpKey) >= 308",
        "HdcpKey IS NOT NULL AND octet_length(HdcpKey) >= 308", "HdcpKey IS NOT NULL AND DATALENGTH(HdcpKey) >= 308");
}

QString SqlDialect::freeRow() const
{
    return QStringLiteral("(MacAddr IS NULL OR %1 = '') AND %2").arg(trimmed(QStringLiteral("MacAddr")), usableKey());
}

QString SqlDialect::macHeld() const
{
    if (engine == Engine::SqlServer)
        return QStringLiteral("SELECT TOP (2) MacAddr FROM KeyTable WHERE MacAddr = ? OR MacAddr = ?");
    return QStringLiteral("SELECT MacAddr FROM KeyTable WHERE MacAddr = ? OR MacAddr = ? LIMIT 2");
}

QString SqlDialect::claimFreeRow(const QString& id) const
{
    // Named values :mac, :mark (the MAC's in-doubt mark) and :at (the time). A MAC that holds
    // a key, or whose key is in doubt, gets none. The values stand in the look-ups themselves
    // so that the MacAddr index serves them in a plan made once for every call.
    switch (engine) {
    case Engine::Sqlite: // one statement holds the write lock from look-up to update
        return QStringLiteral("UPDATE KeyTable SET MacAddr = :mac, KeyInStbTime = :at WHERE %1 = "
                              "(SELECT %1 FROM KeyTable WHERE %2 AND NOT EXISTS "
                              "(SELECT 1 FROM KeyTable x WHERE x.MacAddr IN (:mac, :mark)) ORDER BY %1 LIMIT 1) "
                              "RETURNING %1, HdcpKey")
            .arg(id, freeRow());
    case Engine::Postgres: // rows another station has locked are passed over, not waited for
        return QStringLiteral("WITH c AS (SELECT %1 FROM KeyTable WHERE %2 AND NOT EXISTS "
                              "(SELECT 1 FROM KeyTable x WHERE x.MacAddr IN (CAST(:mac AS TEXT), CAST(:mark AS TEXT))) "
                              "ORDER BY %1 LIMIT 1 FOR UPDATE SKIP LOCKED) "
                              "UPDATE KeyTable k SET MacAddr = CAST(:mac AS TEXT), KeyInStbTime = CAST(:at AS TEXT) "
                              "FROM c WHERE k.%1 = c.%1 RETURNING k.%1, k.HdcpKey")
            .arg(id, freeRow());
    case Engine::SqlServer:
        return QStringLiteral("DECLARE @mac VARCHAR(64) = :mac, @mark VARCHAR(64) = :mark, @at VARCHAR(19) = :at; "
                              "WITH c AS (SELECT TOP (1) %1, HdcpKey, MacAddr, KeyInStbTime FROM KeyTable "
                              "WITH (UPDLOCK, ROWLOCK, READPAST) WHERE %2 AND NOT EXISTS "
                              "(SELECT 1 FROM KeyTable x WHERE x.MacAddr IN (@mac, @mark)) ORDER BY %1) "
                              "UPDATE c SET MacAddr = @mac, KeyInStbTime = @at OUTPUT inserted.%1, inserted.HdcpKey")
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
    switch (engine) {
    case Engine::Sqlite: return 64; // no round trips to save; its parameter look-up grows with the count
    case Engine::Postgres: return 500; // fewer, larger statements save round trips
    case Engine::SqlServer: return 400; // at most 2100 parameters per statement
    }
    return 1;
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
