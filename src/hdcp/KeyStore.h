#pragma once
// The shared HDCP key table (KeyTable) through QtSql. One KeyStore is one connection: use it
// on the thread that opened it; stations, worker threads and benchmarks each make their own.
// Constructing a store touches nothing; the connection opens on the first operation.
#include "common/Message.h"
#include "hdcp/KeyStoreSettings.h"
#include "hdcp/SqlDialect.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <optional>

namespace bw::hdcp {

inline constexpr int kKeySize = 308;
inline constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kReleasedTime = "2000-01-01 00:00:00";

struct KeyRow {
    qint64 id = 0;
    QString mac;
    QString keyInStbTime;
    QString keyInDbTime;
    QString place;
    QString comment;
};

struct KeyStats {
    qint64 total = 0;
    qint64 free = 0; // can be handed out
    qint64 used = 0; // held by a MAC
};

enum class ReserveStatus { Reserved, NoFreeKey, AlreadyHeld, Failed };

struct Reservation {
    ReserveStatus status = ReserveStatus::Failed;
    qint64 id = 0;
    QByteArray key; // the first 308 bytes of the row's key
};

enum class InsertStatus { Inserted, Duplicate, Failed };

class KeyStore {
public:
    using Clock = std::function<QDateTime()>;
    explicit KeyStore(KeyStoreSettings settings, Clock clock = {});
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    const KeyStoreSettings& settings() const { return m_settings; }

    // Opens the connection (again after a failure) and creates KeyTable and its indexes when
    // they are missing. Every operation below opens on demand.
    bool open();
    void close();
    bool isOpen() const { return m_ready; }

    // Why the last operation failed: the message to show, and the driver's own words.
    const Message& failure() const { return m_failure; }
    const QString& failureDetail() const { return m_detail; }

    // Gives the first free key to `mac` in one locked update. NoFreeKey also covers an empty
    // table; AlreadyHeld means some row already carries this MAC.
    Reservation reserve(const QString& mac);
    // Frees the keys held by `mac` (MacAddr empty, KeyInStbTime "2000-01-01 00:00:00").
    // Returns the number of rows freed, or -1.
    int release(const QString& mac);
    std::optional<KeyStats> stats();
    std::optional<QList<KeyRow>> find(const QString& mac);

    // Key-file import: one transaction (holding SQLite's write lock) in which batches of at
    // most insertBatchSize() keys are checked against the table and added.
    bool beginTransaction();
    InsertStatus insertKeys(const QList<QByteArray>& keys, const QString& place, const QString& comment);
    bool commit();
    void rollback();
    int insertBatchSize() const { return m_dialect.maxInsertRows(); }

    // The open connection (tests and benchmarks inspect the table through it).
    QSqlDatabase database() const;

private:
    bool fail(const char* text, const QString& detail, QStringList args = {});
    bool ensureSchema();
    bool exec(const QString& sql);
    QString now() const;

    KeyStoreSettings m_settings;
    SqlDialect m_dialect;
    Clock m_clock;
    QString m_connectionName;
    QString m_idColumn = QStringLiteral("KeyId");
    bool m_uniqueKeys = false; // the engine refuses a second row with the same key
    bool m_ready = false;
    bool m_inTransaction = false;
    QSqlQuery m_failedStatement; // freed after the rollback
    Message m_failure;
    QString m_detail;
};

} // namespace bw::hdcp
