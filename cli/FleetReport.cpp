#include "FleetReport.h"

#include "link/CommandCatalogue.h"

#include <QJsonArray>

#include <algorithm>

namespace bw::cli {
namespace {

QByteArray csvField(const QString& text)
{
    QByteArray s = text.toUtf8();
    if (s.contains(',') || s.contains('"') || s.contains('\n') || s.contains('\r'))
        s = '"' + s.replace("\"", "\"\"") + '"';
    return s;
}

} // namespace

QString outcomeWord(const QString& command, int exitCode)
{
    if (command == QLatin1String("diff")) {
        static const char* diffWords[] = {"equal", "different", "failed"};
        return QLatin1String(exitCode >= 0 && exitCode <= 2 ? diffWords[exitCode] : "failed");
    }
    static const char* words[] = {"ok", "failed", "usage", "no cipher", "refused", "rewritten"};
    return QLatin1String(exitCode >= 0 && exitCode <= 5 ? words[exitCode] : "failed");
}

QStringList fleetTable(const std::vector<BoxOutcome>& outcomes)
{
    qsizetype boxWidth = 3, resultWidth = 6;
    for (const BoxOutcome& o : outcomes) {
        boxWidth = std::max(boxWidth, o.box.name().size());
        resultWidth = std::max(resultWidth, o.result.size());
    }
    auto row = [&](const QString& box, const QString& result, const QString& exit, const QString& text) {
        return QStringLiteral("%1  %2  %3  %4")
            .arg(box, -int(boxWidth))
            .arg(result, -int(resultWidth))
            .arg(exit, -4)
            .arg(text)
            .trimmed();
    };
    QStringList out {row(QStringLiteral("BOX"), QStringLiteral("RESULT"), QStringLiteral("EXIT"), QStringLiteral("DETAIL"))};
    for (const BoxOutcome& o : outcomes) {
        QStringList text = o.messages;
        if (!o.detail.isEmpty())
            text.prepend(o.detail);
        out << row(o.box.name(), o.result, QString::number(o.exitCode), text.join(QStringLiteral(" | ")));
    }
    return out;
}

QJsonObject fleetJson(const QStringList& command, const std::vector<BoxOutcome>& outcomes, bool passed)
{
    QJsonArray boxes;
    for (const BoxOutcome& o : outcomes)
        boxes.append(QJsonObject {{QStringLiteral("box"), o.box.name()}, {QStringLiteral("address"), o.box.address},
            {QStringLiteral("port"), int(o.box.port.value_or(link::kManagementPort))}, {QStringLiteral("result"), o.result},
            {QStringLiteral("exitCode"), o.exitCode}, {QStringLiteral("detail"), o.detail},
            {QStringLiteral("messages"), QJsonArray::fromStringList(o.messages)}, {QStringLiteral("output"), o.json}});
    return {{QStringLiteral("command"), QJsonArray::fromStringList(command)}, {QStringLiteral("passed"), passed},
        {QStringLiteral("boxes"), boxes}};
}

QByteArray fleetCsv(const std::vector<BoxOutcome>& outcomes)
{
    QByteArray csv = "\xEF\xBB\xBF"
                     "box,address,port,result,exit,detail,messages\r\n";
    for (const BoxOutcome& o : outcomes) {
        const QStringList fields {o.box.name(), o.box.address, QString::number(o.box.port.value_or(link::kManagementPort)),
            o.result, QString::number(o.exitCode), o.detail, o.messages.join(QStringLiteral(" | "))};
        QByteArrayList row;
        for (const QString& f : fields)
            row << csvField(f);
        csv += row.join(',') + "\r\n";
    }
    return csv;
}

} // namespace bw::cli
