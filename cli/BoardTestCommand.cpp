/*
 * Runs the boardtest command line: the options become a BoardTestRequest, and the CliReporter is
 * wrapped in an AnsweringReporter whose questions go either to the terminal or to the --answers
 * script. A "run" drives BoardTestRun over a BoardTestLink built from the timings; a "check" reads
 * the results the box has stored through CheckStoredResults. Each path fills one JSON object and
 * one list of text lines. Only one of them is printed at the end, chosen by --json, and the exit
 * code comes from how the run ended or whether the check succeeded.
 */
#include "BoardTestCommand.h"

#include "CliReporter.h"
#include "SessionOptions.h"
#include "production/AnsweringReporter.h"
#include "production/BoardTestTexts.h"
#include "production/BoardTests.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace bw::cli {
namespace {

using namespace production;

// Printed on every usage error. The exit codes listed here are the ones exitFor and the check
// branch return.
constexpr const char* kUsage = "boardtest run --ip ADDR --items 1,3,9 [--new --keys 8|7] [--answers yyn...|--ask]\n"
                               "       boardtest check --ip ADDR\n"
                               "  [--test-port N] [--start-port N] [--timeout S] [--json] [--verbose]\n"
                               "  exit codes: 0 passed, 1 no start reply, link lost or no STB ID, 2 usage, 4 an item failed";

// Collects what the view shows, for the text and JSON output.
class CollectingView : public BoardTestView {
public:
    // Only the latest ID is kept; a later call replaces an earlier one.
    void stbId(const QString& id) override { m_id = id; }
    // Keyed by item number; a second mark for the same item overwrites the first.
    void itemResult(int item, ItemMark mark) override { marks[item] = mark; }
    QString id() const { return m_id; }
    std::map<int, ItemMark> marks;

private:
    QString m_id;
};

// Asks on the terminal: the question, then a y/n line from standard input.
int askOnTerminal(QTextStream& out, const Message& question)
{
    // Repeats the question until a line starts with y, Y, n or N; only the first character counts,
    // so "yes" is 1 and "nope" is 0.
    for (;;) {
        out << question.text() << " [y/n] " << Qt::flush;
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin))
            return 0; // no answer: No, never a pass by accident
        if (line[0] == 'y' || line[0] == 'Y')
            return 1;
        if (line[0] == 'n' || line[0] == 'N')
            return 0;
    }
}

const char* resultWord(int r)
{
    // Any code not listed here, including results of items that were never started, prints as "not
    // run".
    switch (r) {
    case kItemPassed: return "pass";
    case kItemFailed: return "fail";
    case kItemLinkLost: return "link lost";
    case kItemNotAvailable: return "not available";
    default: return "not run";
    }
}

const char* endWord(BoardTestEnd end)
{
    switch (end) {
    case BoardTestEnd::Refused: return "refused";
    case BoardTestEnd::StartFailed: return "start failed";
    case BoardTestEnd::LinkFailed: return "test port refused";
    case BoardTestEnd::NoStbId: return "no STB ID";
    case BoardTestEnd::ItemFailed: return "item failed";
    case BoardTestEnd::Disconnected: return "disconnected";
    case BoardTestEnd::Completed: return "completed";
    }
    return "?";
}

int exitFor(BoardTestEnd end)
{
    // Only Completed gives ExitOk; a refused start maps to ExitUsage, a failed item to
    // ExitRefused, and every other end to ExitFailed.
    switch (end) {
    case BoardTestEnd::Completed: return ExitOk;
    case BoardTestEnd::Refused: return ExitUsage;
    case BoardTestEnd::ItemFailed: return ExitRefused;
    default: return ExitFailed;
    }
}

bool parseItems(const QString& text, std::array<bool, kItemCount>& items)
{
    // Parts are split on commas with empty parts skipped and each part trimmed. Example: "1, 3,,9"
    // sets indices 0, 2 and 8. A single part that is not a number from 1 to kItemCount ("0", "x")
    // makes the whole list invalid; repeated numbers are harmless.
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok || n < 1 || n > kItemCount)
            return false;
        items[size_t(n - 1)] = true;
    }
    return true;
}

QString caption(int item)
{
    // item is 1-based, so callers must pass 1 to kItemCount; the caption is translated in the
    // board-test text context.
    return QCoreApplication::translate(boardtexts::kContext, boardtexts::kItemCaptions[size_t(item - 1)]);
}

} // namespace

int runBoardTest(CliContext& ctx)
{
    QStringList& args = ctx.args;
    // The action word is removed first so that, once every known option has been taken, anything
    // left in args is an unknown argument.
    const QString action = args.isEmpty() ? QString() : args.takeFirst();
    BoardTestRequest request;
    request.address = takeOption(args, QStringLiteral("--ip"));
    bool ok = true;
    // An absent option gives the fallback. A value that is not a number from 1 to 65535 clears ok
    // for good, so "--test-port 70000" ends in the usage message even though a truncated port is
    // returned.
    auto port = [&](const char* name, uint16_t fallback) {
        const QString v = takeOption(args, QLatin1String(name));
        if (v.isEmpty())
            return fallback;
        bool good = false;
        const uint n = v.toUInt(&good);
        ok = ok && good && n > 0 && n < 65536;
        return uint16_t(n);
    };
    request.tcpPort = port("--test-port", kBoardTestPort);
    request.udpPort = port("--start-port", kBoardStartPort);
    const QString items = takeOption(args, QStringLiteral("--items"));
    request.keyByKey = takeFlag(args, QStringLiteral("--new"));
    const QString keys = takeOption(args, QStringLiteral("--keys"));
    const QString answers = takeOption(args, QStringLiteral("--answers"));
    const bool ask = takeFlag(args, QStringLiteral("--ask"));
    const QString timeout = takeOption(args, QStringLiteral("--timeout"));
    const bool json = takeFlag(args, QStringLiteral("--json"));
    const bool verbose = takeFlag(args, QStringLiteral("--verbose"));
    // Without --keys this is 0, which is only checked against 7 and 8 when --keys was given.
    request.panelKeys = keys.toInt();
    const bool isRun = action == QLatin1String("run");
    // A usage error is any of: leftover arguments, no --ip, a bad port, an action other than run
    // or check, run without a valid --items list, --ask together with --answers, or --keys other
    // than 7 or 8.
    if (!args.isEmpty() || request.address.isEmpty() || !ok || (!isRun && action != QLatin1String("check"))
        || (isRun && (items.isEmpty() || !parseItems(items, request.items))) || (ask && !answers.isEmpty())
        || (!keys.isEmpty() && request.panelKeys != 7 && request.panelKeys != 8)) {
        ctx.err << "usage: boxwright-cli " << kUsage << Qt::endl;
        return ExitUsage;
    }
    TestLinkTimings timings;
    // A missing, non-numeric or non-positive --timeout keeps the default timings; a positive value
    // sets both the reply wait and the key wait.
    if (const int s = timeout.toInt(); s > 0)
        timings.replyWait = timings.keyWait = std::chrono::seconds(s);

    CliReporter printer(ctx.out, json, verbose);
    AnswerScript script(answers.toLatin1());
    // With --ask, every question is asked on the terminal; otherwise the script answers from the
    // --answers letters.
    AnsweringReporter reporter(printer, [&](const Message& m) { return ask ? askOnTerminal(ctx.out, m) : script(m); });
    CollectingView view;
    BoardTestLink link(timings);
    QJsonObject result;
    QStringList lines;
    int code = ExitOk;
    if (isRun) {
        BoardTestRun run(link, reporter, view, *ctx.clock);
        const BoardTestResult r = run.run(request);
        code = exitFor(r.end);
        result.insert(QStringLiteral("stbId"), QString::fromLatin1(r.stbId));
        result.insert(QStringLiteral("end"), QLatin1String(endWord(r.end)));
        QJsonArray list;
        // Only the items the request asked for are listed; results are indexed by item number
        // minus one.
        for (int i = 1; i <= kItemCount; ++i) {
            if (!request.items[size_t(i - 1)])
                continue;
            const char* word = resultWord(r.results[size_t(i - 1)]);
            list.append(QJsonObject {{QStringLiteral("item"), i}, {QStringLiteral("caption"), caption(i)},
                {QStringLiteral("result"), QLatin1String(word)}});
            lines << QStringLiteral("%1: %2").arg(caption(i), QLatin1String(word));
        }
        QJsonArray keyList;
        // A key counts as "pass" only for kItemPassed; any other value prints as "fail". The keys
        // array is left out of the JSON when there are none.
        for (int k : r.keys)
            keyList.append(k == kItemPassed ? QStringLiteral("pass") : QStringLiteral("fail"));
        result.insert(QStringLiteral("items"), list);
        if (!r.keys.empty())
            result.insert(QStringLiteral("keys"), keyList);
        // Prepended so that the STB ID comes before the item lines in the text output.
        if (!r.stbId.isEmpty())
            lines.prepend(QStringLiteral("STB ID: %1").arg(QString::fromLatin1(r.stbId)));
    } else {
        // Zero-filled, and read only when the check succeeds; on failure no item list is produced.
        std::array<int, kItemCount> stored {};
        code = CheckStoredResults(link, request, reporter, view, &stored) ? ExitOk : ExitFailed;
        if (code == ExitOk) {
            QJsonArray list;
            for (int i = 1; i <= kItemCount; ++i) {
                const int v = stored[size_t(i - 1)];
                // Stored value 3 reads as pass and 0 as fail; any other value reads as not tested.
                const QString word = v == 3 ? QStringLiteral("pass")
                    : v == 0                ? QStringLiteral("fail")
                                            : QStringLiteral("not tested");
                list.append(QJsonObject {
                    {QStringLiteral("item"), i}, {QStringLiteral("caption"), caption(i)}, {QStringLiteral("result"), word}});
                lines << QStringLiteral("%1: %2").arg(caption(i), word);
            }
            result.insert(QStringLiteral("items"), list);
        }
    }
    // The JSON also carries the exit code and the messages the CliReporter collected. In text mode
    // the messages were already printed as they came, so only the result lines follow.
    if (json) {
        result.insert(QStringLiteral("exitCode"), code);
        result.insert(QStringLiteral("messages"), printer.messages());
        ctx.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    } else {
        for (const QString& line : lines)
            ctx.out << line << '\n';
    }
    ctx.out.flush();
    return code;
}

} // namespace bw::cli
