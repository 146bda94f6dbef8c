/*
 * Computes differences between two configuration files, or between a file and the connected STB,
 * and powers write's dry run. The same difference list is shown as an aligned table or a JSON
 * array. Exit code 0 means equal, 1 means different, and kDiffTrouble means usage, import,
 * connection or comparison trouble. For STB comparison and dry runs, the file is imported into its
 * own store, through the STB's capability probe as a real write would, with only failures
 * reported.
 */
#include "DiffCommand.h"

#include "SessionOptions.h"
#include "common/FailuresOnlyReporter.h"
#include "common/Gbk.h"
#include "config/ImportExport.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"
#include "site/StbComparison.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace bw::cli {
namespace {

constexpr int kDiffTrouble = 2;
constexpr const char* kStbUsage = "diff (--ip ADDR | --ipv6 ADDR) --password DIGITS FILE.ini";

config::PathChooser fixedPath(const QString& path)
{
    return [path]() -> std::optional<QString> { return path; };
}

// The import's refusals only: its success is no difference.
class ProblemSink : public TextSink {
public:
    using TextSink::TextSink;
    // Information messages are swallowed and answered 1; errors, warnings and questions are still
    // printed.
    int show(const Message& m) override { return m.icon == Icon::Information ? 1 : TextSink::show(m); }
};

QString quoted(const QByteArray& gbk)
{
    // Quotes and backslashes get a backslash; characters below 0x20 become \x plus two hex digits.
    // Example: a"b followed by a tab gives "a\"b\x09".
    QString out = QStringLiteral("\"");
    for (const QChar c : fromGbk(gbk)) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c.unicode() < 0x20)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + u'"';
}

QString shown(const config::DiffEntry& d, const std::optional<QByteArray>& value)
{
    // "-" marks a side that has no value for this key.
    if (!value)
        return QStringLiteral("-");
    return d.field->isText() ? quoted(*value) : QString::fromLatin1(*value);
}

QJsonValue jsonValue(const config::DiffEntry& d, const std::optional<QByteArray>& value)
{
    if (!value)
        return QJsonValue::Null;
    // Non-text values become numbers; a value that does not parse becomes 0, as
    // QByteArray::toLongLong gives.
    return d.field->isText() ? QJsonValue(fromGbk(*value)) : QJsonValue(value->toLongLong());
}

// The file imported as the write imports it: the STB's capability probe first. Only failures
// are reported: a diff prints differences.
std::unique_ptr<config::ConfigStore> importAsTheWrite(CliSession& s, const QString& path)
{
    // A fresh store, so the session's own store is not touched by the import.
    auto file = std::make_unique<config::ConfigStore>();
    FailuresOnlyReporter quiet(s.reporter());
    site::ConfigReader reader(s.link(), *file, s.state(), quiet);
    config::SiteImportHooks hooks;
    hooks.readCapabilities = [&] { return reader.importProbe() == 0; };
    if (config::ImportParameterIni(*file, fixedPath(path), quiet, hooks) != 0)
        return nullptr;
    return file;
}

int diffFiles(CliContext& ctx, QStringList args)
{
    // args is a copy, so taking --json here leaves ctx.args as it was.
    const bool json = takeFlag(args, QStringLiteral("--json"));
    if (args.size() != 2) {
        ctx.err << "usage: boxwright-cli diff A.ini B.ini [--json]\n       boxwright-cli " << kStbUsage << " [--json]"
                << Qt::endl;
        return kDiffTrouble;
    }
    std::unique_ptr<config::ConfigStore> sides[2];
    for (int i = 0; i < 2; ++i) {
        sides[i] = std::make_unique<config::ConfigStore>();
        ProblemSink sink(ctx.err);
        // Plain file imports: no capability hooks are given, and only problems are printed.
        if (config::ImportParameterIni(*sides[i], fixedPath(args[i]), sink) != 0)
            return kDiffTrouble;
    }
    // Each side's siteOther is compared as well as its main records.
    const auto diff = config::diffConfigurations({*sides[0], &sides[0]->siteOther}, {*sides[1], &sides[1]->siteOther});
    if (json) {
        const QJsonObject result {{QStringLiteral("equal"), diff.empty()}, {QStringLiteral("differences"), diffJson(diff)}};
        ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& row : diffTable(diff))
            ctx.out << row << '\n';
    }
    ctx.out.flush();
    return diff.empty() ? 0 : 1;
}

int diffWithStb(CliContext& ctx)
{
    CliSession s(ctx);
    if (!s.parse(kStbUsage) || ctx.args.size() != 1)
        return kDiffTrouble;
    const QString path = QFileInfo(ctx.args.takeFirst()).absoluteFilePath();
    if (!s.open())
        return s.finish(kDiffTrouble, {});
    const auto file = importAsTheWrite(s, path);
    if (!file)
        return s.finish(kDiffTrouble, {});
    // Carried scope is used here; the dry run compares in Sent scope instead.
    const auto diff = site::compareWithStb(s.link(), s.state(), s.reporter(), *file, config::DiffScope::Carried);
    if (!diff)
        return s.finish(kDiffTrouble, {});
    const QJsonObject result {{QStringLiteral("file"), path}, {QStringLiteral("equal"), diff->empty()},
        {QStringLiteral("differences"), diffJson(*diff)}};
    return s.finish(diff->empty() ? 0 : 1, result, diffTable(*diff));
}

} // namespace

QStringList diffTable(const std::vector<config::DiffEntry>& diff)
{
    struct Row {
        QString cells[4];
    };
    std::vector<Row> rows;
    // Widths are the longest cell in each of the first three columns over all rows. A negative
    // field width left-aligns, so with sections "A" and "Basic", "A" is padded to five characters.
    // The last column is not padded.
    qsizetype width[3] = {0, 0, 0};
    for (const config::DiffEntry& d : diff) {
        Row r {{QString::fromLatin1(d.section), QString::fromLatin1(d.key()), shown(d, d.oldValue), shown(d, d.newValue)}};
        for (int i = 0; i < 3; ++i)
            width[i] = std::max(width[i], r.cells[i].size());
        rows.push_back(std::move(r));
    }
    QStringList out;
    for (const Row& r : rows)
        out << QStringLiteral("%1  %2  %3  %4")
                   .arg(r.cells[0], -int(width[0]))
                   .arg(r.cells[1], -int(width[1]))
                   .arg(r.cells[2], -int(width[2]))
                   .arg(r.cells[3]);
    return out;
}

QJsonArray diffJson(const std::vector<config::DiffEntry>& diff)
{
    QJsonArray out;
    // Text values are strings, numbers are numbers, and a missing side is null.
    for (const config::DiffEntry& d : diff)
        out.append(QJsonObject {{QStringLiteral("section"), QString::fromLatin1(d.section)},
            {QStringLiteral("key"), QString::fromLatin1(d.key())}, {QStringLiteral("old"), jsonValue(d, d.oldValue)},
            {QStringLiteral("new"), jsonValue(d, d.newValue)}});
    return out;
}

int runDiff(CliContext& ctx)
{
    // Either address option selects the STB comparison; otherwise the arguments must name two
    // files.
    if (ctx.args.contains(QStringLiteral("--ip")) || ctx.args.contains(QStringLiteral("--ipv6")))
        return diffWithStb(ctx);
    return diffFiles(ctx, ctx.args);
}

int runDryRunWrite(CliSession& s, const QString& path)
{
    if (!s.open())
        return s.finish(ExitFailed, {});
    const auto file = importAsTheWrite(s, path);
    if (!file)
        return s.finish(s.link().isOpen() ? ExitRefused : ExitFailed, {});
    // The record as the write would send it (NetType, MAC and colour checks).
    if (!site::prepareBasicForWrite(*file, s.reporter()))
        return s.finish(ExitRefused, {{QStringLiteral("file"), path}, {QStringLiteral("dryRun"), true}});
    const auto diff = site::compareWithStb(s.link(), s.state(), s.reporter(), *file, config::DiffScope::Sent);
    if (!diff)
        return s.finish(ExitFailed, {});
    // Exits ExitOk whether or not there are changes; the table lists what a write would alter.
    QStringList lines {diff->empty() ? QStringLiteral("dry run, nothing sent: the STB already holds what the write would send")
                                     : QStringLiteral("dry run, nothing sent: the write would change")};
    lines += diffTable(*diff);
    const QJsonObject result {{QStringLiteral("file"), path}, {QStringLiteral("dryRun"), true},
        {QStringLiteral("written"), false}, {QStringLiteral("changes"), diffJson(*diff)}};
    return s.finish(ExitOk, result, lines);
}

} // namespace bw::cli
