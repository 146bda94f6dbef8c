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
#include <QPair>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <map>
#include <optional>

namespace bw::hdcp {

inline constexpr int kKeySize = 308;
inline constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";
inline constexpr const char* kReleasedTime = "2000-01-01 00:00:00";
// MacAddr of a key that a box may hold although its write was not verified: the box's MAC
// behind this prefix. No MAC text starts with it, and it is not blank, so every station
// (also one that only knows that blank rows are free) leaves the row alone until a person
// has checked the box and released it.
inline constexpr const char* kUncertainPrefix = "UNCERTAIN:";

// The MacAddr text that marks `mac`'s key as held in doubt.
QString uncertainMark(const QString& mac);
// The MAC behind an in-doubt mark, or an empty text when `macAddr` is no such mark.
QString macOfUncertainMark(const QString& macAddr);

struct KeyRow {
    qint64 id = 0;
    QString mac; // MacAddr as stored (an in-doubt mark included)
    QString keyInStbTime;
    QString keyInDbTime;
    QString place;
    QString comment;
};

struct KeyStats {
    qint64 total = 0;
    qint64 free = 0; // can be handed out
    qint64 used = 0; // held by a MAC, not in doubt
    qint64 uncertain = 0; // held in doubt, until a person releases it
};

// AlreadyHeld: a row carries this MAC; HeldForReview: the MAC's key is held in doubt.
enum class ReserveStatus { Reserved, NoFreeKey, AlreadyHeld, HeldForReview, Failed };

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
    // table; AlreadyHeld means some row already carries this MAC (also when another station
    // took a key for it at the same instant), HeldForReview that its key is held in doubt.
    Reservation reserve(const QString& mac);
    // What becomes of a reservation whose write failed: released when the key never left for
    // the box, held in doubt (uncertainMark) when the box may hold it. Both touch only the
    // reserved row, and only while `mac` still holds it. Return false after a failure.
    bool releaseReservation(const Reservation& reservation, const QString& mac);
    bool markUncertain(const Reservation& reservation, const QString& mac);
    // Frees the keys held by `mac`, in doubt or not (MacAddr empty, KeyInStbTime
    // "2000-01-01 00:00:00"). Returns the number of rows freed, or -1.
    int release(const QString& mac);
    std::optional<KeyStats> stats();
    std::optional<QList<KeyRow>> find(const QString& mac); // the MAC's rows, in doubt or not
    std::optional<QList<KeyRow>> uncertain(); // every row held in doubt

    // MACs that hold more than one key, with their counts, found when the table could not get
    // its one-key-per-MAC index (an older table is reported, never altered). Set by open().
    const QList<QPair<QString, qint64>>& duplicateMacs() const { return m_duplicateMacs; }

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
    bool ensureUniqueMacs();
    bool exec(const QString& sql);
    QString now() const;
    // The statement `sql`, prepared once per connection (PostgreSQL plans it once and skips
    // the PREPARE and DEALLOCATE round trips of a fresh statement).
    QSqlQuery* prepared(const QString& sql); // nullptr after a failure
    QString rowColumns() const; // the columns of a KeyRow
    QString uncertainRow() const; // a row held in doubt
    std::optional<QList<KeyRow>> rows(QSqlQuery& q);

    KeyStoreSettings m_settings;
    SqlDialect m_dialect;
    Clock m_clock;
    QString m_connectionName;
    QString m_idColumn = QStringLiteral("KeyId");
    bool m_uniqueKeys = false; // the engine refuses a second row with the same key
    bool m_ready = false;
    bool m_inTransaction = false;
    QSqlQuery m_failedStatement; // freed after the rollback
    std::map<QString, QSqlQuery> m_prepared; // by SQL text; dropped with the connection
    QList<QPair<QString, qint64>> m_duplicateMacs;
    Message m_failure;
    QString m_detail;
};

} // namespace bw::hdcp
