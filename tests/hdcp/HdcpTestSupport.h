#pragma once
// Key records, key files and a key table on either engine for the HDCP tests.
#include "ThrowawayPostgres.h"
#include "common/TempDir.h"
#include "hdcp/KeyStore.h"

#include <QByteArray>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace bwtest {

// The server of this test program, or nullptr where PostgreSQL does not run (the SQLite program).
ThrowawayPostgres* postgresServer();
// The engines this test program runs its engine-parameterised cases on.
std::vector<bw::hdcp::Engine> enginesUnderTest();

// A 308-byte key unique to `serial`, without zero bytes except at `zeroAt` (if given).
inline QByteArray makeKey(int serial, int zeroAt = -1)
{
    QByteArray key(bw::hdcp::kKeySize, '\0');
    for (int i = 0; i < key.size(); ++i)
        key[i] = char(1 + (serial * 131 + i * 7 + (serial >> 8) * 17) % 255);
    key[0] = char(1 + serial % 255);
    key[1] = char(1 + (serial / 255) % 255);
    key[2] = char(1 + (serial / 65025) % 255);
    if (zeroAt >= 0)
        key[zeroAt] = '\0';
    return key;
}

// A key file: 4 header bytes, the records, then `tail` stray bytes.
inline QByteArray keyFile(const QList<QByteArray>& keys, int tail = 0)
{
    QByteArray bytes("HDCP", 4);
    for (const QByteArray& k : keys)
        bytes += k;
    bytes += QByteArray(tail, '\x5A');
    return bytes;
}

inline QList<QByteArray> makeKeys(int count, int first = 0)
{
    QList<QByteArray> keys;
    for (int i = 0; i < count; ++i)
        keys << makeKey(first + i);
    return keys;
}

inline const QDateTime kFixedNow = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 15));

// A key table on one engine: an SQLite file in a temporary folder, or KeyTable dropped afresh
// on the program's PostgreSQL server.
class KeyTableOnEngine {
protected:
    void setUpTable(bw::hdcp::Engine engine)
    {
        if (engine == bw::hdcp::Engine::Postgres) {
            ASSERT_NE(postgresServer(), nullptr);
            settings = postgresServer()->settings();
            bw::hdcp::KeyStore cleaner(settings);
            ASSERT_TRUE(cleaner.open()) << cleaner.failureDetail().toStdString();
            QSqlQuery(cleaner.database()).exec(QStringLiteral("DROP TABLE IF EXISTS KeyTable"));
        } else {
            settings.engine = bw::hdcp::Engine::Sqlite;
            settings.sqlitePath = dir.path(QStringLiteral("keys.sqlite"));
        }
        store = makeStore();
        ASSERT_TRUE(store->open()) << store->failureDetail().toStdString();
    }

    std::unique_ptr<bw::hdcp::KeyStore> makeStore() const
    {
        return std::make_unique<bw::hdcp::KeyStore>(settings, [] { return kFixedNow; });
    }

    // Adds a row as another tool might have left it.
    void addRow(const QVariant& key, const QVariant& mac)
    {
        QSqlQuery q(store->database());
        q.prepare(QStringLiteral("INSERT INTO KeyTable (HdcpKey, MacAddr) VALUES (?, ?)"));
        q.addBindValue(key);
        q.addBindValue(mac);
        ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }

    qint64 rowCount()
    {
        QSqlQuery q(store->database());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM KeyTable")) && q.next());
        return q.value(0).toLongLong();
    }

    // MacAddr and KeyInStbTime of the row holding `key`.
    std::pair<QString, QString> holderOf(const QByteArray& key)
    {
        QSqlQuery q(store->database());
        q.prepare(QStringLiteral("SELECT MacAddr, KeyInStbTime FROM KeyTable WHERE HdcpKey = ?"));
        q.addBindValue(key);
        EXPECT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
        return {q.value(0).toString(), q.value(1).toString()};
    }

    TempDir dir;
    bw::hdcp::KeyStoreSettings settings;
    std::unique_ptr<bw::hdcp::KeyStore> store;
};

class KeyTableFixture : public ::testing::TestWithParam<bw::hdcp::Engine>, protected KeyTableOnEngine {
protected:
    void SetUp() override { setUpTable(GetParam()); }
};

inline std::string engineName(const ::testing::TestParamInfo<bw::hdcp::Engine>& info)
{
    return info.param == bw::hdcp::Engine::Postgres ? "PostgreSQL" : "SQLite";
}

} // namespace bwtest
