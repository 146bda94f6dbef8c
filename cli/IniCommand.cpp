#include "IniCommand.h"

#include "config/ConfigStore.h"
#include "config/ImportExport.h"

#include <QFile>

namespace bw::cli {
namespace {

config::PathChooser fixedPath(const QString& path)
{
    return [path]() -> std::optional<QString> { return path; };
}

int usage(CliContext& ctx)
{
    ctx.err << "usage: boxwright-cli ini check FILE\n"
               "       boxwright-cli ini normalize IN OUT [--force]"
            << Qt::endl;
    return 2;
}

// The site import of `path` into `store`, messages on standard output.
int importFile(CliContext& ctx, config::ConfigStore& store, const QString& path)
{
    TextSink sink(ctx.out);
    return config::ImportParameterIni(store, fixedPath(path), sink);
}

int check(CliContext& ctx, const QStringList& args)
{
    if (args.size() != 1)
        return usage(ctx);
    config::ConfigStore store;
    return importFile(ctx, store, args[0]) == 0 ? 0 : 1;
}

int normalize(CliContext& ctx, QStringList args)
{
    const bool force = takeFlag(args, QStringLiteral("--force"));
    if (args.size() != 2)
        return usage(ctx);
    const QString& out = args[1];
    if (QFile::exists(out) && !force) {
        ctx.err << out << " exists; give a new file or --force" << Qt::endl;
        return 2;
    }
    // OUT is replaced only by a complete new file, after IN has passed.
    config::ConfigStore store;
    if (importFile(ctx, store, args[0]) != 0)
        return 1;
    TextSink sink(ctx.out);
    config::ExportHooks whole;
    whole.replaceWhole = true;
    return config::ExportParameterIni(store, fixedPath(out), sink, whole) == 0 ? 0 : 1;
}

} // namespace

int runIni(CliContext& ctx)
{
    QStringList args = ctx.args;
    if (args.isEmpty())
        return usage(ctx);
    const QString sub = args.takeFirst();
    if (sub == QLatin1String("check"))
        return check(ctx, args);
    if (sub == QLatin1String("normalize"))
        return normalize(ctx, args);
    return usage(ctx);
}

} // namespace bw::cli
