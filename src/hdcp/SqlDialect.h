#pragma once
// The statements that differ between the engines of the key table. Everything else the key
// store sends is plain SQL that SQLite, PostgreSQL and SQL Server all accept.
#include "hdcp/KeyStoreSettings.h"

#include <QSqlError>
#include <QString>
#include <QStringList>

namespace bw::hdcp {

struct SqlDialect {
    Engine engine;

    QString driverName() const;
    QString beginTransaction() const; // SQLite takes the write lock at once
    QString createTable() const; // nothing happens when KeyTable exists
    QString addIdColumn() const; // empty when the engine cannot add one (SQLite uses rowid)
    QString uniqueKeyIndex() const; // old tables may hold duplicates: then plainKeyIndex() instead
    QString plainKeyIndex() const;
    QStringList lookupIndexes(const QString& idColumn) const; // MacAddr, and the free rows by id where possible
    // One box, one key: no two rows with the same non-blank MacAddr. Fails on a table that
    // already holds such rows; duplicateMacs() then names them.
    QString uniqueMacIndex() const;
    QString duplicateMacs() const; // (MAC, number of rows) of every MAC held by more than one row

    // TRIM(expr) of the engine.
    QString trimmed(const QString& expr) const;
    // A row whose key can be handed out: binary, at least 308 bytes, MacAddr NULL or blank.
    QString usableKey() const;
    QString freeRow() const;
    QString macHeld() const; // MacAddr of the rows whose MacAddr is one of (?, ?)
    // Takes the first free row for :mac at :at in one statement, unless some row holds the MAC
    // or its in-doubt :mark; returns (id, HdcpKey) of the row taken.
    QString claimFreeRow(const QString& idColumn) const;
    QString keysIn(int count) const; // HdcpKey of the rows whose key is one of `count` values
    QString insertKeys(int count) const; // `count` rows of (HdcpKey, Place, Comment, KeyInDbTime)
    int maxInsertRows() const; // bounded by the engine's parameter limit

    bool isUniqueViolation(const QSqlError& error) const;
};

} // namespace bw::hdcp
