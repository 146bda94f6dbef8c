#include "hdcp/KeyStore.h"

#include "hdcp/HdcpTexts.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>

namespace bw::hdcp {

namespace {

std::atomic<int> g_connectionSerial {0};

const char* const kRequiredColumns[] = {"HdcpKey", "MacAddr", "KeyInStbTime", "KeyInDbTime", "Place", "Comment"};

} // namespace

QString uncertainMark(const QString& mac)
{
    return QLatin1String(kUncertainPrefix) + mac.trimmed();
}

QString macOfUncertainMark(const QString& macAddr)
{
    const QString text = macAddr.trimmed();
    if (!text.startsWith(QLatin1String(kUncertainPrefix), Qt::CaseInsensitive))
        return {};
    return text.mid(int(qstrlen(kUncertainPrefix)));
}

KeyStore::KeyStore(KeyStoreSettings settings, Clock clock)
    : m_settings(std::move(settings))
    , m_dialect {m_settings.engine}
    , m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
    , m_connectionName(QStringLiteral("bw-hdcp-%1").arg(++g_connectionSerial))
{
}

KeyStore::~KeyStore()
{
    close();
}

QSqlDatabase KeyStore::database() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

void KeyStore::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = database();
        if (m_inTransaction)
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        m_failedStatement = QSqlQuery();
        m_prepared.clear();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_ready = false;
    m_inTransaction = false;
}

bool KeyStore::fail(const char* text, const QString& detail, QStringList args)
{
    m_failure = Message {"Hdcp", text, Icon::Error, std::move(args)};
    m_detail = detail;
    if (!m_inTransaction)
        m_ready = false; // the connection may be gone: the next operation opens it again
    return false;
}

QString KeyStore::now() const
{
    return m_clock().toString(QLatin1String(kTimeFormat));
}

bool KeyStore::exec(const QString& sql)
{
    QSqlQuery q(database());
    if (q.exec(sql))
        return true;
    return fail(texts::kOpenTableFailed, q.lastError().text());
}

QSqlQuery* KeyStore::prepared(const QString& sql)
{
    auto it = m_prepared.find(sql);
    if (it != m_prepared.end())
        return &it->second;
    QSqlQuery q(database());
    if (!q.prepare(sql)) {
        fail(texts::kOpenTableFailed, q.lastError().text());
        return nullptr;
    }
    return &m_prepared.emplace(sql, std::move(q)).first->second;
}

bool KeyStore::open()
{
    if (m_ready)
        return true;
    close();
    if (!QSqlDatabase::isDriverAvailable(m_dialect.driverName()))
        return fail(
            texts::kCreateInstanceFailed, QStringLiteral("Qt SQL driver %1 is not installed").arg(m_dialect.driverName()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(m_dialect.driverName(), m_connectionName);
        switch (m_settings.engine) {
        case Engine::Sqlite:
            db.setDatabaseName(m_settings.sqlitePath);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=15000"));
            break;
        case Engine::Postgres:
            db.setHostName(m_settings.host.trimmed());
            db.setPort(m_settings.port > 0 ? m_settings.port : 5432);
            db.setDatabaseName(m_settings.database.isEmpty() ? QStringLiteral("postgres") : m_settings.database);
            db.setUserName(m_settings.user);
            db.setPassword(m_settings.password);
            db.setConnectOptions(QStringLiteral("connect_timeout=5"));
            break;
        case Engine::SqlServer:
            if (auto problem = validateSettings(m_settings)) {
                m_failure = problem->message;
                m_detail.clear();
                return false;
            }
            db.setDatabaseName(sqlServerConnectionString(m_settings));
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=5;SQL_ATTR_CONNECTION_TIMEOUT=5"));
            break;
        }
        if (!db.open())
            return fail(texts::kConnectFailed, db.lastError().text());
    }
    if (!ensureSchema())
        return false;
    m_ready = true;
    return true;
}

bool KeyStore::ensureSchema()
{
    QSqlDatabase db = database();
    if (m_dialect.engine == Engine::Postgres)
        QSqlQuery(db).exec(QStringLiteral("SET client_min_messages TO WARNING")); // no "already exists" notices
    if (m_dialect.engine == Engine::Sqlite) {
        // Write-ahead log: readers do not block the station that reserves; FULL keeps every
        // committed reservation across a power cut.
        QSqlQuery(db).exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=FULL"));
        QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size=-32768")); // 32 MiB: the key index of a large import stays in memory
    }
    // The columns as the engine names them (drivers differ in how they look tables up).
    auto tableColumns = [&] {
        QSqlQuery probe(db);
        return probe.exec(QStringLiteral("SELECT * FROM KeyTable WHERE 1 = 0")) ? probe.record() : QSqlRecord();
    };
    QSqlRecord columns = tableColumns();
    if (columns.isEmpty()) {
        if (!exec(m_dialect.createTable()))
            return false;
        columns = tableColumns();
    }
    auto hasColumn = [&](const char* name) {
        for (int i = 0; i < columns.count(); ++i)
            if (columns.fieldName(i).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    for (const char* name : kRequiredColumns)
        if (!hasColumn(name))
            return fail(texts::kMissingColumn, {}, {QString::fromLatin1(name)});
    if (hasColumn("KeyId"))
        m_idColumn = QStringLiteral("KeyId");
    else if (m_dialect.addIdColumn().isEmpty())
        m_idColumn = QStringLiteral("rowid");
    else if (!exec(m_dialect.addIdColumn()))
        return false;

    // Indexes only make look-ups fast; a table whose rows forbid one still works.
    m_uniqueKeys = QSqlQuery(db).exec(m_dialect.uniqueKeyIndex());
    if (!m_uniqueKeys)
        QSqlQuery(db).exec(m_dialect.plainKeyIndex());
    for (const QString& sql : m_dialect.lookupIndexes(m_idColumn))
        QSqlQuery(db).exec(sql);
    return ensureUniqueMacs();
}

bool KeyStore::ensureUniqueMacs()
{
    m_duplicateMacs.clear();
    QSqlQuery index(database());
    if (index.exec(m_dialect.uniqueMacIndex()))
        return true;
    // Most likely boxes that already hold two keys: name them, and leave the rows as they are.
    QSqlQuery q(database());
    if (!q.exec(m_dialect.duplicateMacs()))
        return fail(texts::kOpenTableFailed, q.lastError().text());
    while (q.next())
        m_duplicateMacs.append({q.value(0).toString(), q.value(1).toLongLong()});
    if (m_duplicateMacs.isEmpty())
        qWarning("HDCP key table: no one-key-per-MAC index: %s", qPrintable(index.lastError().text()));
    return true;
}

Reservation KeyStore::reserve(const QString& rawMac)
{
    Reservation r;
    const QString mac = rawMac.trimmed();
    if (mac.isEmpty()) {
        fail(texts::kMacEmpty, {});
        return r;
    }
    if (mac.startsWith(QLatin1String(kUncertainPrefix), Qt::CaseInsensitive)) { // would read as a key in doubt
        fail(texts::kMacInvalid, {}, {mac});
        return r;
    }
    if (!open())
        return r;
    // One statement: look-up, MAC check and update cannot be split by another station.
    QSqlQuery* claim = prepared(m_dialect.claimFreeRow(m_idColumn));
    if (!claim)
        return r;
    claim->bindValue(QStringLiteral(":mac"), mac);
    claim->bindValue(QStringLiteral(":mark"), uncertainMark(mac));
    claim->bindValue(QStringLiteral(":at"), now());
    if (!claim->exec()) {
        // Another station took a key for this MAC at the same instant: the index refused ours.
        if (m_dialect.isUniqueViolation(claim->lastError())) {
            claim->finish();
            r.status = ReserveStatus::AlreadyHeld;
            return r;
        }
        fail(texts::kOpenTableFailed, claim->lastError().text());
        return r;
    }
    if (claim->next()) {
        r.id = claim->value(0).toLongLong();
        r.key = claim->value(1).toByteArray().left(kKeySize);
        r.status = ReserveStatus::Reserved;
        claim->finish();
        return r;
    }
    claim->finish();
    // Nothing taken: either this MAC holds a key already (maybe in doubt), or no key is free.
    QSqlQuery* held = prepared(m_dialect.macHeld());
    if (!held)
        return r;
    held->bindValue(0, mac);
    held->bindValue(1, uncertainMark(mac));
    if (!held->exec()) {
        fail(texts::kOpenTableFailed, held->lastError().text());
        return r;
    }
    r.status = ReserveStatus::NoFreeKey;
    while (held->next())
        if (r.status != ReserveStatus::HeldForReview)
            r.status = macOfUncertainMark(held->value(0).toString()).isEmpty() ? ReserveStatus::AlreadyHeld
                                                                               : ReserveStatus::HeldForReview;
    held->finish();
    return r;
}

bool KeyStore::releaseReservation(const Reservation& reservation, const QString& mac)
{
    if (!open())
        return false;
    QSqlQuery* q = prepared(
        QStringLiteral("UPDATE KeyTable SET MacAddr = '', KeyInStbTime = ? WHERE %1 = ? AND MacAddr = ?").arg(m_idColumn));
    if (!q)
        return false;
    q->bindValue(0, QString::fromLatin1(kReleasedTime));
    q->bindValue(1, reservation.id);
    q->bindValue(2, mac.trimmed());
    if (!q->exec())
        return fail(texts::kOpenTableFailed, q->lastError().text());
    return true;
}

bool KeyStore::markUncertain(const Reservation& reservation, const QString& mac)
{
    if (!open())
        return false;
    QSqlQuery* q = prepared(QStringLiteral("UPDATE KeyTable SET MacAddr = ? WHERE %1 = ? AND MacAddr = ?").arg(m_idColumn));
    if (!q)
        return false;
    q->bindValue(0, uncertainMark(mac));
    q->bindValue(1, reservation.id);
    q->bindValue(2, mac.trimmed());
    if (!q->exec())
        return fail(texts::kOpenTableFailed, q->lastError().text());
    return true;
}

int KeyStore::release(const QString& rawMac)
{
    const QString mac = rawMac.trimmed();
    if (mac.isEmpty())
        return fail(texts::kMacEmpty, {}), -1;
    if (!open())
        return -1;
    QSqlQuery* q = prepared(QStringLiteral("UPDATE KeyTable SET MacAddr = '', KeyInStbTime = ? WHERE %1 = ? OR MacAddr = ?")
                                .arg(m_dialect.trimmed(QStringLiteral("MacAddr"))));
    if (!q)
        return -1;
    q->bindValue(0, QString::fromLatin1(kReleasedTime));
    q->bindValue(1, mac);
    q->bindValue(2, uncertainMark(mac));
    if (!q->exec())
        return fail(texts::kOpenTableFailed, q->lastError().text()), -1;
    return q->numRowsAffected();
}

std::optional<KeyStats> KeyStore::stats()
{
    if (!open())
        return std::nullopt;
    QSqlQuery q(database());
    const QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0), "
                                       "COALESCE(SUM(CASE WHEN MacAddr IS NULL OR %2 = '' OR %3 THEN 0 ELSE 1 END), 0), "
                                       "COALESCE(SUM(CASE WHEN %3 THEN 1 ELSE 0 END), 0) FROM KeyTable")
                            .arg(m_dialect.freeRow(), m_dialect.trimmed(QStringLiteral("MacAddr")), uncertainRow());
    if (!q.exec(sql) || !q.next()) {
        fail(texts::kOpenTableFailed, q.lastError().text());
        return std::nullopt;
    }
    return KeyStats {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong()};
}

std::optional<QList<KeyRow>> KeyStore::find(const QString& rawMac)
{
    const QString mac = rawMac.trimmed();
    if (mac.isEmpty()) {
        fail(texts::kMacEmpty, {});
        return std::nullopt;
    }
    if (!open())
        return std::nullopt;
    QSqlQuery* q = prepared(QStringLiteral("SELECT %1 FROM KeyTable WHERE %2 = ? OR MacAddr = ? ORDER BY %3")
                                .arg(rowColumns(), m_dialect.trimmed(QStringLiteral("MacAddr")), m_idColumn));
    if (!q)
        return std::nullopt;
    q->bindValue(0, mac);
    q->bindValue(1, uncertainMark(mac));
    return rows(*q);
}

std::optional<QList<KeyRow>> KeyStore::uncertain()
{
    if (!open())
        return std::nullopt;
    QSqlQuery* q
        = prepared(QStringLiteral("SELECT %1 FROM KeyTable WHERE %2 ORDER BY %3").arg(rowColumns(), uncertainRow(), m_idColumn));
    if (!q)
        return std::nullopt;
    return rows(*q);
}

QString KeyStore::rowColumns() const
{
    return m_idColumn + QStringLiteral(", MacAddr, KeyInStbTime, KeyInDbTime, Place, Comment");
}

QString KeyStore::uncertainRow() const
{
    return QStringLiteral("MacAddr LIKE '%1%'").arg(QLatin1String(kUncertainPrefix));
}

std::optional<QList<KeyRow>> KeyStore::rows(QSqlQuery& q)
{
    if (!q.exec()) {
        fail(texts::kOpenTableFailed, q.lastError().text());
        return std::nullopt;
    }
    QList<KeyRow> out;
    while (q.next())
        out.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
            q.value(4).toString(), q.value(5).toString()});
    q.finish();
    return out;
}

bool KeyStore::beginTransaction()
{
    if (!open())
        return false;
    if (!exec(m_dialect.beginTransaction()))
        return false;
    m_inTransaction = true;
    return true;
}

bool KeyStore::commit()
{
    m_inTransaction = false;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("COMMIT")))
        return true;
    fail(texts::kOpenTableFailed, q.lastError().text());
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    return false;
}

void KeyStore::rollback()
{
    if (!m_inTransaction)
        return;
    m_inTransaction = false;
    QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    m_failedStatement = QSqlQuery();
}

InsertStatus KeyStore::insertKeys(const QList<QByteArray>& keys, const QString& place, const QString& comment)
{
    if (keys.isEmpty())
        return InsertStatus::Inserted;
    QSqlDatabase db = database();
    // Duplicates within the batch, then against the table (earlier batches of this file included).
    QSet<QByteArray> seen;
    seen.reserve(keys.size());
    for (const QByteArray& k : keys) {
        if (seen.contains(k))
            return InsertStatus::Duplicate;
        seen.insert(k);
    }
    if (!m_uniqueKeys) { // else the unique index refuses a duplicate during the insert
        QSqlQuery existing(db);
        existing.setForwardOnly(true);
        existing.prepare(m_dialect.keysIn(int(keys.size())));
        for (const QByteArray& k : keys)
            existing.addBindValue(k);
        if (!existing.exec())
            return fail(texts::kOpenTableFailed, existing.lastError().text()), InsertStatus::Failed;
        if (existing.next())
            return InsertStatus::Duplicate;
    }

    QSqlQuery insert(db);
    insert.prepare(m_dialect.insertKeys(int(keys.size())));
    const QString time = now();
    for (const QByteArray& k : keys) {
        insert.addBindValue(k);
        insert.addBindValue(place);
        insert.addBindValue(comment);
        insert.addBindValue(time);
    }
    if (insert.exec())
        return InsertStatus::Inserted;
    // A key already in the table (or committed by another station meanwhile).
    const QSqlError error = insert.lastError();
    // PostgreSQL cannot free the statement inside the failed transaction: keep it until the rollback.
    m_failedStatement = std::move(insert);
    if (m_dialect.isUniqueViolation(error))
        return InsertStatus::Duplicate;
    fail(texts::kOpenTableFailed, error.text());
    return InsertStatus::Failed;
}

} // namespace bw::hdcp
