// "boxwright-cli keys" as a line script runs it: the real program on a real key table.
#include "HdcpTestSupport.h"

#include <QProcess>

namespace bwtest {
namespace {

using namespace bw::hdcp;

struct CliRun {
    int exit = -1;
    QString out;
    QString err;
};

class CliKeysTest : public ::testing::Test {
protected:
    CliRun cli(QStringList args)
    {
        args.prepend(QStringLiteral("--settings"));
        args.insert(1, dir.path(QStringLiteral("selfinfo.ini")));
        QProcess p;
        p.start(QStringLiteral(BW_CLI_PATH), args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    QString defaultDb() const { return dir.path(QStringLiteral("HdcpKeys.sqlite")); }

    TempDir dir;
};

TEST_F(CliKeysTest, ImportStatsFindRelease)
{
    dir.write(QStringLiteral("k.bin"), keyFile(makeKeys(3)));
    const QString file = dir.path(QStringLiteral("k.bin"));
    CliRun r = cli({QStringLiteral("keys"), QStringLiteral("import"), file, QStringLiteral("--position"), QStringLiteral("L1"),
        QStringLiteral("--remarks"), QStringLiteral("first lot")});
    EXPECT_EQ(r.exit, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("[info] Input complete"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("3 keys imported")));

    r = cli({QStringLiteral("keys"), QStringLiteral("import"), file});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Entry fail, The key file has been input already")));

    {
        KeyStoreSettings s;
        s.sqlitePath = defaultDb();
        KeyStore store(s);
        ASSERT_EQ(store.reserve(QStringLiteral("00:AA:BB:CC:DD:EE")).status, ReserveStatus::Reserved);
    }
    r = cli({QStringLiteral("keys"), QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("total 3\nfree 2\nused 1\nuncertain 0\n"));

    r = cli({QStringLiteral("keys"), QStringLiteral("find"), QStringLiteral("--mac"), QStringLiteral("00:AA:BB:CC:DD:EE")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("\t00:AA:BB:CC:DD:EE\t"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("\tL1\tfirst lot")));

    r = cli({QStringLiteral("keys"), QStringLiteral("release"), QStringLiteral("--mac"), QStringLiteral("00:AA:BB:CC:DD:EE")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("released 1 key of 00:AA:BB:CC:DD:EE\n"));
    r = cli({QStringLiteral("keys"), QStringLiteral("find"), QStringLiteral("--mac"), QStringLiteral("00:AA:BB:CC:DD:EE")});
    EXPECT_EQ(r.exit, 1);
    r = cli({QStringLiteral("keys"), QStringLiteral("stats")});
    EXPECT_EQ(r.out, QStringLiteral("total 3\nfree 3\nused 0\nuncertain 0\n"));
}

TEST_F(CliKeysTest, KeysInDoubtAreCountedListedAndReleasedByAPerson)
{
    dir.write(QStringLiteral("k.bin"), keyFile(makeKeys(3)));
    ASSERT_EQ(cli({QStringLiteral("keys"), QStringLiteral("import"), dir.path(QStringLiteral("k.bin"))}).exit, 0);
    const QString mac = QStringLiteral("00:AA:BB:CC:DD:EE");
    {
        KeyStoreSettings s;
        s.sqlitePath = defaultDb();
        KeyStore store(s);
        const Reservation r = store.reserve(mac);
        ASSERT_EQ(r.status, ReserveStatus::Reserved);
        ASSERT_TRUE(store.markUncertain(r, mac));
        ASSERT_EQ(store.reserve(QStringLiteral("00:AA:BB:CC:DD:EF")).status, ReserveStatus::Reserved);
    }
    CliRun r = cli({QStringLiteral("keys"), QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("total 3\nfree 1\nused 1\nuncertain 1\n"));

    r = cli({QStringLiteral("keys"), QStringLiteral("uncertain")});
    EXPECT_EQ(r.exit, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << r.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1\tUNCERTAIN:00:AA:BB:CC:DD:EE\t"))) << r.out.toStdString();

    r = cli({QStringLiteral("keys"), QStringLiteral("release"), QStringLiteral("--mac"), mac});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("released 1 key of 00:AA:BB:CC:DD:EE\n"));
    r = cli({QStringLiteral("keys"), QStringLiteral("uncertain")});
    EXPECT_EQ(r.out, QStringLiteral("no key is held for review\n"));
    r = cli({QStringLiteral("keys"), QStringLiteral("stats")});
    EXPECT_EQ(r.out, QStringLiteral("total 3\nfree 2\nused 1\nuncertain 0\n"));
}

TEST_F(CliKeysTest, RefusalsAndLanguages)
{
    dir.write(QStringLiteral("broken.bin"), keyFile(makeKeys(3), 10));
    CliRun r = cli({QStringLiteral("--lang"), QStringLiteral("zh"), QStringLiteral("keys"), QStringLiteral("--db"),
        QStringLiteral("sqlite:") + dir.path(QStringLiteral("other.sqlite")), QStringLiteral("import"),
        dir.path(QStringLiteral("broken.bin"))});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("录入失败，密钥文件不符合规则！"))) << r.out.toStdString();

    r = cli(
        {QStringLiteral("keys"), QStringLiteral("--db"), QStringLiteral("sqlserver://sa:a;b@10.0.0.1"), QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.out.contains(QStringLiteral("can't contain the character \";\""))) << r.out.toStdString();

    r = cli({QStringLiteral("keys"), QStringLiteral("--db"), QStringLiteral("oracle://x@y"), QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 2);
    r = cli({QStringLiteral("keys"), QStringLiteral("find")});
    EXPECT_EQ(r.exit, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("usage:")));

    // A server that is not there: the connect failure, and the driver's words on stderr.
    r = cli({QStringLiteral("keys"), QStringLiteral("--db"), QStringLiteral("postgresql://u:p@127.0.0.1:1/x"),
        QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 1);
    EXPECT_TRUE(r.out.contains(QStringLiteral("Connect Database failed, please try again")));
    EXPECT_FALSE(r.err.isEmpty());
}

TEST_F(CliKeysTest, StatsNameMacsThatHoldTwoKeys)
{
    {
        KeyStoreSettings s;
        s.sqlitePath = defaultDb();
        KeyStore older(s);
        ASSERT_TRUE(older.open());
        QSqlQuery q(older.database());
        ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX KeyTable_UniqueMac")));
        for (int i = 0; i < 3; ++i) {
            q.prepare(QStringLiteral("INSERT INTO KeyTable (HdcpKey, MacAddr) VALUES (?, ?)"));
            q.addBindValue(makeKey(i));
            q.addBindValue(i < 2 ? QStringLiteral("00:AA:BB:CC:DD:EE") : QString());
            ASSERT_TRUE(q.exec());
        }
    }
    const CliRun r = cli({QStringLiteral("keys"), QStringLiteral("stats")});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(r.out, QStringLiteral("total 3\nfree 1\nused 2\nuncertain 0\nduplicate 00:AA:BB:CC:DD:EE 2 keys\n"));
}

} // namespace
} // namespace bwtest
