#include "KeysCommand.h"

#include "hdcp/KeyFileImport.h"
#include "hdcp/KeyStore.h"

namespace bw::cli {

using namespace bw::hdcp;

namespace {

constexpr const char* kUsage
    = "usage: boxwright-cli keys [--db DB] import FILE [--position P] [--remarks R]\n"
      "       boxwright-cli keys [--db DB] stats | uncertain | find --mac MAC | release --mac MAC\n"
      "DB: sqlite:PATH (default HdcpKeys.sqlite beside the settings file), "
      "postgresql://USER[:PASSWORD]@HOST[:PORT][/DB], sqlserver://USER[:PASSWORD]@HOST[:PORT][?driver=NAME]\n"
      "a password left out of DB is read from BOXWRIGHT_DB_PASSWORD";

int usage(CliContext& ctx)
{
    ctx.err << kUsage << Qt::endl;
    return 2;
}

// Shows the store's failure and, on the error stream, the database's own words.
int storeFailed(CliContext& ctx, const KeyStore& store)
{
    TextSink(ctx.out).show(store.failure());
    if (!store.failureDetail().isEmpty())
        ctx.err << store.failureDetail() << Qt::endl;
    return 1;
}

int importKeys(CliContext& ctx, KeyStore& store, QStringList& args)
{
    ImportRequest request;
    request.place = takeOption(args, QStringLiteral("--position"));
    request.comment = takeOption(args, QStringLiteral("--remarks"));
    if (args.size() != 1)
        return usage(ctx);
    request.path = args.takeFirst();
    int shownTenth = 0;
    const ImportOutcome out = importKeyFile(store, request, [&](qint64 done, qint64 total) {
        const int tenth = int(done * 10 / std::max<qint64>(total, 1));
        if (tenth > shownTenth) { // at most ten progress lines
            shownTenth = tenth;
            ctx.err << done << '/' << total << " keys" << Qt::endl;
        }
    });
    TextSink(ctx.out).show(out.message);
    if (!out.detail.isEmpty())
        ctx.err << out.detail << Qt::endl;
    if (out.ok)
        ctx.out << out.imported << " keys imported" << Qt::endl;
    return out.ok ? 0 : 1;
}

int showStats(CliContext& ctx, KeyStore& store)
{
    const auto stats = store.stats();
    if (!stats)
        return storeFailed(ctx, store);
    ctx.out << "total " << stats->total << "\nfree " << stats->free << "\nused " << stats->used << "\nuncertain "
            << stats->uncertain << Qt::endl;
    if (const qint64 unusable = stats->total - stats->free - stats->used - stats->uncertain)
        ctx.out << "unusable " << unusable << " (free rows whose key is missing or shorter than 308 bytes)" << Qt::endl;
    for (const auto& [mac, keys] : store.duplicateMacs())
        ctx.out << "duplicate " << mac << ' ' << keys << " keys" << Qt::endl;
    return 0;
}

void printRows(CliContext& ctx, const QList<KeyRow>& rows)
{
    ctx.out << "KeyId\tMacAddr\tKeyInStbTime\tKeyInDbTime\tPlace\tComment" << Qt::endl;
    for (const KeyRow& r : rows)
        ctx.out << r.id << '\t' << r.mac << '\t' << r.keyInStbTime << '\t' << r.keyInDbTime << '\t' << r.place << '\t'
                << r.comment << Qt::endl;
}

// The keys held in doubt, for a person to check the boxes they name.
int listUncertain(CliContext& ctx, KeyStore& store)
{
    const auto rows = store.uncertain();
    if (!rows)
        return storeFailed(ctx, store);
    if (rows->isEmpty())
        ctx.out << "no key is held for review" << Qt::endl;
    else
        printRows(ctx, *rows);
    return 0;
}

int findKeys(CliContext& ctx, KeyStore& store, const QString& mac)
{
    const auto rows = store.find(mac);
    if (!rows)
        return storeFailed(ctx, store);
    if (rows->isEmpty()) {
        ctx.out << "no key is held by " << mac << Qt::endl;
        return 1;
    }
    printRows(ctx, *rows);
    return 0;
}

int releaseKeys(CliContext& ctx, KeyStore& store, const QString& mac)
{
    const int released = store.release(mac);
    if (released < 0)
        return storeFailed(ctx, store);
    ctx.out << "released " << released << (released == 1 ? " key" : " keys") << " of " << mac << Qt::endl;
    return released > 0 ? 0 : 1;
}

} // namespace

int runKeys(CliContext& ctx)
{
    QStringList& args = ctx.args;
    const QString spec
        = takeOption(args, QStringLiteral("--db"), QStringLiteral("sqlite:") + defaultSqlitePath(ctx.settingsPath));
    if (args.isEmpty())
        return usage(ctx);
    QString error;
    const auto settings = parseDbSpec(spec, error);
    if (!settings) {
        ctx.err << error << Qt::endl;
        return 2;
    }
    if (const auto problem = validateSettings(*settings)) {
        TextSink(ctx.out).show(problem->message);
        return 2;
    }
    KeyStore store(*settings);
    const QString action = args.takeFirst();
    if (action == QLatin1String("import"))
        return importKeys(ctx, store, args);
    if (action == QLatin1String("stats") && args.isEmpty())
        return showStats(ctx, store);
    if (action == QLatin1String("uncertain") && args.isEmpty())
        return listUncertain(ctx, store);
    const QString mac = takeOption(args, QStringLiteral("--mac"));
    if (mac.isEmpty() || !args.isEmpty())
        return usage(ctx);
    if (action == QLatin1String("find"))
        return findKeys(ctx, store, mac);
    if (action == QLatin1String("release"))
        return releaseKeys(ctx, store, mac);
    return usage(ctx);
}

} // namespace bw::cli
