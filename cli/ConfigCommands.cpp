/*
 * The connect, read and write commands each run through a CliSession: parse the common options,
 * open the link, do the work, then finish with an exit code, a JSON object and text lines.
 * sessionJson supplies the link state every result starts from. write also reports which
 * parameters the STB rewrote and which records it did not take.
 */
#include "ConfigCommands.h"

#include "DiffCommand.h"
#include "SessionOptions.h"
#include "common/Gbk.h"
#include "config/ImportExport.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"

#include <QFileInfo>

namespace bw::cli {

namespace {

// Current link and session state: open, STB type decoded from GBK, enciphered and key version.
QJsonObject sessionJson(CliSession& s)
{
    return {{QStringLiteral("connected"), s.link().isOpen()}, {QStringLiteral("stbType"), fromGbk(s.state().stbTypeString())},
        {QStringLiteral("enciphered"), s.link().isEncrypted()},
        {QStringLiteral("keyVersion"), s.link().context().keyVersion.load()}};
}

config::PathChooser pathOf(const QString& path)
{
    // The chooser returns the given path every time, so import and export never ask for a file.
    return [path] { return std::optional<QString>(path); };
}

} // namespace

int runConnect(CliContext& ctx)
{
    CliSession s(ctx);
    if (!s.parse("connect") || !ctx.args.isEmpty())
        return ExitUsage;
    const bool up = s.open();
    QStringList lines;
    if (up) {
        lines << QStringLiteral("connected: %1 link, key version %2")
                     .arg(s.link().isEncrypted() ? QStringLiteral("enciphered") : QStringLiteral("plain"))
                     .arg(s.link().context().keyVersion.load());
        lines << QStringLiteral("STB type: %1").arg(s.reporter().labelText(Label::StbType).trimmed());
    }
    return s.finish(up ? ExitOk : ExitFailed, sessionJson(s), lines);
}

int runRead(CliContext& ctx)
{
    CliSession s(ctx);
    // Taken out before the leftover check, so -o FILE does not count as an unknown argument.
    const QString file = takeOption(ctx.args, QStringLiteral("-o"));
    if (!s.parse("read -o FILE.ini") || file.isEmpty() || !ctx.args.isEmpty()) {
        if (file.isEmpty())
            ctx.err << "read needs -o FILE.ini" << Qt::endl;
        return ExitUsage;
    }
    if (!s.open())
        return s.finish(ExitFailed, sessionJson(s));
    site::ConfigReader reader(s.link(), s.store(), s.state(), s.reporter());
    if (!reader.ReadStbConfiguration())
        return s.finish(ExitFailed, sessionJson(s));
    const QString path = QFileInfo(file).absoluteFilePath();
    // The export returns 0 on success.
    const bool saved = config::ExportParameterIni(s.store(), pathOf(path), s.reporter()) == 0;
    QJsonObject result = sessionJson(s);
    result.insert(QStringLiteral("file"), path);
    result.insert(QStringLiteral("drmSupplier"), s.store().drmSupplier);
    result.insert(QStringLiteral("saved"), saved);
    return s.finish(saved ? ExitOk : ExitFailed, result,
        saved ? QStringList {QStringLiteral("configuration saved to %1").arg(path)} : QStringList {});
}

int runWrite(CliContext& ctx)
{
    CliSession s(ctx);
    const bool dryRun = takeFlag(ctx.args, QStringLiteral("--dry-run"));
    // With the flag removed, exactly one argument must remain: the file.
    if (!s.parse("write FILE.ini [--dry-run]") || ctx.args.size() != 1)
        return ExitUsage;
    const QString path = QFileInfo(ctx.args.takeFirst()).absoluteFilePath();
    // The dry run opens its own session and never writes.
    if (dryRun)
        return runDryRunWrite(s, path);
    if (!s.open())
        return s.finish(ExitFailed, sessionJson(s));
    site::ConfigReader reader(s.link(), s.store(), s.state(), s.reporter());
    config::SiteImportHooks hooks;
    // The import calls the STB's capability probe through this hook; a probe result of 0 counts as
    // success.
    hooks.readCapabilities = [&] { return reader.importProbe() == 0; };
    if (config::ImportParameterIni(s.store(), pathOf(path), s.reporter(), hooks) != 0)
        return s.finish(s.link().isOpen() ? ExitRefused : ExitFailed, sessionJson(s));

    site::ConfigWriter writer(s.link(), s.store(), s.state(), s.reporter(), s.clock());
    const site::WriteOutcome outcome = writer.WriteStbConfiguration();
    const QByteArray list = s.state().RewrittenParameterList();
    QStringList rewritten;
    // The lists are newline-separated; each line is trimmed and blank lines are dropped.
    for (const QByteArray& line : list.split('\n'))
        if (!line.trimmed().isEmpty())
            rewritten << QString::fromLatin1(line.trimmed());
    QStringList notWritten;
    for (const QByteArray& line : writer.notWritten().split('\n'))
        if (!line.trimmed().isEmpty())
            notWritten << QString::fromLatin1(line.trimmed());
    QJsonObject result = sessionJson(s);
    result.insert(QStringLiteral("file"), path);
    result.insert(QStringLiteral("rewritten"), QJsonArray::fromStringList(rewritten));
    result.insert(QStringLiteral("notWritten"), QJsonArray::fromStringList(notWritten));
    QStringList lines;
    int code = ExitOk;
    switch (outcome) {
    case site::WriteOutcome::Written: lines << QStringLiteral("written and read back: no parameter rewritten"); break;
    case site::WriteOutcome::Rewritten:
        lines << QStringLiteral("parameters rewritten by the STB:");
        for (const QString& key : rewritten)
            lines << QStringLiteral("  ") + key;
        code = ExitRewritten;
        break;
    case site::WriteOutcome::NotStarted:
    // Like a failed import: ExitRefused while the link is open, ExitFailed once it is lost.
    case site::WriteOutcome::Failed: code = s.link().isOpen() ? ExitRefused : ExitFailed; break;
    }
    if (!notWritten.isEmpty()) {
        // The STB does not hold the whole file: its supplier settings kept these records out.
        lines << QStringLiteral("records not written (the STB's supplier settings do not take them):");
        for (const QString& name : notWritten)
            lines << QStringLiteral("  ") + name;
        // Records left out turn a clean result into ExitRefused but leave ExitRewritten and
        // failure codes unchanged.
        if (code == ExitOk)
            code = ExitRefused;
    }
    result.insert(QStringLiteral("written"), outcome == site::WriteOutcome::Written || outcome == site::WriteOutcome::Rewritten);
    return s.finish(code, result, lines);
}

} // namespace bw::cli
