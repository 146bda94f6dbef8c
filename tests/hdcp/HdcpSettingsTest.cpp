// Connection settings, the HDCP-off rule and the Chinese texts.
#include "common/SimFixture.h"
#include "common/TempDir.h"
#include "common/Translations.h"
#include "hdcp/HdcpStep.h"
#include "hdcp/HdcpTexts.h"
#include "hdcp/KeyFileImport.h"
#include "hdcp/KeyStoreSettings.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace bwtest {
namespace {

using namespace bw::hdcp;

KeyStoreSettings server(Engine engine, QString host, QString user, QString password)
{
    KeyStoreSettings s;
    s.engine = engine;
    s.host = std::move(host);
    s.user = std::move(user);
    s.password = std::move(password);
    return s;
}

TEST(HdcpSettings, ConnectChecksNameTheOffendingField)
{
    struct Case {
        KeyStoreSettings settings;
        const char* message; // nullptr: accepted
        SettingsField field;
    };
    KeyStoreSettings noFile;
    KeyStoreSettings file;
    file.sqlitePath = QStringLiteral("/tmp/keys.sqlite");
    KeyStoreSettings badDriver
        = server(Engine::SqlServer, QStringLiteral("10.0.0.5"), QStringLiteral("sa"), QStringLiteral("pw"));
    badDriver.odbcDriver = QStringLiteral("{SQL Server}");
    const Case cases[] = {
        {noFile, texts::kFileEmpty, SettingsField::SqlitePath},
        {file, nullptr, SettingsField::None},
        {server(Engine::SqlServer, {}, QStringLiteral("sa"), QStringLiteral("pw")), texts::kIpEmpty, SettingsField::Host},
        {server(Engine::SqlServer, QStringLiteral("0.0.0.0"), QStringLiteral("sa"), QStringLiteral("pw")), texts::kIpEmpty,
            SettingsField::Host},
        {server(Engine::Postgres, QStringLiteral("10.0.0.5"), {}, QStringLiteral("pw")), texts::kUserEmpty, SettingsField::User},
        {server(Engine::Postgres, QStringLiteral("10.0.0.5"), QStringLiteral("sa"), {}), texts::kPasswordEmpty,
            SettingsField::Password},
        {server(Engine::SqlServer, QStringLiteral("10.0.0.5;Trusted_Connection=yes"), QStringLiteral("sa"), QStringLiteral("pw")),
            texts::kForbiddenCharacter, SettingsField::Host},
        {server(Engine::SqlServer, QStringLiteral("10.0.0.5"), QStringLiteral("sa"), QStringLiteral("p;w")),
            texts::kForbiddenCharacter, SettingsField::Password},
        {server(Engine::SqlServer, QStringLiteral("10.0.0.5"), QStringLiteral("s}a"), QStringLiteral("pw")),
            texts::kForbiddenCharacter, SettingsField::User},
        {badDriver, texts::kForbiddenCharacter, SettingsField::Driver},
        // PostgreSQL quotes every field itself, so such passwords are fine there.
        {server(Engine::Postgres, QStringLiteral("10.0.0.5"), QStringLiteral("sa"), QStringLiteral("p;w={x}")), nullptr,
            SettingsField::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describeSettings(c.settings).toStdString());
        const auto problem = validateSettings(c.settings);
        if (!c.message) {
            EXPECT_FALSE(problem);
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_STREQ(problem->message.source, c.message);
        EXPECT_EQ(problem->field, c.field);
    }
    EXPECT_EQ(validateSettings(cases[7].settings)->message.text(),
        QStringLiteral("Database settings can't contain the character \";\""));
}

TEST(HdcpSettings, SqlServerConnectionStringAddsNothingElse)
{
    KeyStoreSettings s = server(Engine::SqlServer, QStringLiteral("192.168.1.20"), QStringLiteral("line"), QStringLiteral("k3y"));
    EXPECT_EQ(
        sqlServerConnectionString(s), QStringLiteral("Driver=SQL Server;Server=192.168.1.20;Database=master;UID=line;PWD=k3y"));
    s.odbcDriver = QStringLiteral("ODBC Driver 18 for SQL Server");
    s.port = 1444;
    EXPECT_EQ(sqlServerConnectionString(s),
        QStringLiteral("Driver=ODBC Driver 18 for SQL Server;Server=192.168.1.20,1444;Database=master;UID=line;PWD=k3y"));
}

TEST(HdcpSettings, DbSpecsOfTheCommandLine)
{
    QString error;
    auto s = parseDbSpec(QStringLiteral("sqlite:/var/keys.sqlite"), error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->engine, Engine::Sqlite);
    EXPECT_EQ(s->sqlitePath, QStringLiteral("/var/keys.sqlite"));

    s = parseDbSpec(QStringLiteral("postgresql://line:s%40cret@10.1.2.3:6543/keys"), error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->engine, Engine::Postgres);
    EXPECT_EQ(s->host, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(s->port, 6543);
    EXPECT_EQ(s->user, QStringLiteral("line"));
    EXPECT_EQ(s->password, QStringLiteral("s@cret"));
    EXPECT_EQ(s->database, QStringLiteral("keys"));

    s = parseDbSpec(QStringLiteral("sqlserver://sa:pw@10.1.2.4?driver=FreeTDS"), error);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->engine, Engine::SqlServer);
    EXPECT_EQ(s->odbcDriver, QStringLiteral("FreeTDS"));

    for (const char* bad : {"sqlite:", "mysql://a@b", "postgresql:///nohost", "keys.sqlite"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseDbSpec(QString::fromLatin1(bad), error));
        EXPECT_FALSE(error.isEmpty());
    }
}

class HdcpOffTest : public SimFixture { };

TEST_F(HdcpOffTest, HdcpOffNeverTouchesTheDatabase)
{
    startSim();
    connect();
    TempDir dir;
    KeyStoreSettings sqlite;
    sqlite.sqlitePath = dir.path(QStringLiteral("never.sqlite"));
    KeyStoreSettings unreachable
        = server(Engine::Postgres, QStringLiteral("127.0.0.1"), QStringLiteral("x"), QStringLiteral("y"));
    unreachable.port = 1; // nothing listens there
    for (const KeyStoreSettings& s : {sqlite, unreachable}) {
        KeyStore store(s);
        bw::RecordingSink sink;
        EXPECT_EQ(runHdcpStep(*link, store, false, QStringLiteral("00:11:22:33:44:55"), sink), 1);
        EXPECT_TRUE(sink.messages.isEmpty());
        EXPECT_FALSE(store.isOpen());
    }
    EXPECT_FALSE(QFileInfo::exists(sqlite.sqlitePath));
    EXPECT_TRUE(received().empty());

    // The same store with HDCP on does reach the database (and reports that it cannot).
    KeyStore store(unreachable);
    bw::RecordingSink sink;
    EXPECT_EQ(runHdcpStep(*link, store, true, QStringLiteral("00:11:22:33:44:55"), sink), 0);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_STREQ(sink.messages.first().source, texts::kConnectFailed);
}

TEST(HdcpTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(untranslated("Hdcp", texts::kAll), QStringList());
}

TEST(HdcpStore, TableWithoutRequiredColumnIsNamed)
{
    TempDir dir;
    KeyStoreSettings s;
    s.sqlitePath = dir.path(QStringLiteral("old.sqlite"));
    {
        KeyStore setup(s);
        ASSERT_TRUE(setup.open());
        QSqlQuery q(setup.database());
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE KeyTable")));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE keytable (hdcpkey BLOB, MACADDR TEXT, keyinstbtime TEXT, KeyInDbTime TEXT, place TEXT)")));
    }
    KeyStore store(s);
    EXPECT_FALSE(store.open());
    EXPECT_EQ(store.failure().english(), QStringLiteral("KeyTable has no column Comment"));
}

} // namespace
} // namespace bwtest
