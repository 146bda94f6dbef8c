// Arbitrary bytes as an HDCP key file, imported into an SQLite key table: the file enters the
// table whole (one row per 308-byte record after the 4-byte header) or not at all.
#include "hdcp/KeyFileImport.h"
#include "hdcp/KeyStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace bw::hdcp;

namespace {

struct Fixture {
    int argc = 1;
    char name[10] = "fuzz_keys";
    char* argv[2] = {name, nullptr};
    QCoreApplication app {argc, argv}; // SQL drivers are plugins found through the application
    QTemporaryDir dir;
    QString keyFile = dir.filePath(QStringLiteral("keys.bin"));
    KeyStore store {KeyStoreSettings {Engine::Sqlite, dir.filePath(QStringLiteral("keys.sqlite"))}};

    Fixture()
    {
        if (!store.open())
            __builtin_trap();
    }
    qint64 rows()
    {
        QSqlQuery q(store.database());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM KeyTable")) || !q.next())
            __builtin_trap();
        return q.value(0).toLongLong();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * kKeySize)
        return 0;
    static Fixture f;
    QFile file(f.keyFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        __builtin_trap();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const ImportOutcome out = importKeyFile(f.store, ImportRequest {f.keyFile, QStringLiteral("line"), QStringLiteral("fuzz")});
    const qint64 records = size >= size_t(kKeyFileHeader) ? qint64(size - kKeyFileHeader) / kKeySize : 0;
    const qint64 stored = f.rows();
    if (out.ok && (out.imported != records || stored != records))
        __builtin_trap(); // a success stores every record
    if (!out.ok && (stored != 0 || out.message.text().isEmpty()))
        __builtin_trap(); // a refusal stores nothing and says why
    QSqlQuery(f.store.database()).exec(QStringLiteral("DELETE FROM KeyTable"));
    return 0;
}
