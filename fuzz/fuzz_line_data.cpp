// Arbitrary bytes as the line data file (linedata.txt): the parse either refuses with a reason
// or gives a table whose every lookup answers, and every name it read finds a row again.
#include "production/LineData.h"

#include <cstddef>
#include <cstdint>

using namespace bw::production;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<LineData> line = LineData::parse(text, &error);
    if (!line) {
        if (error.isEmpty())
            __builtin_trap(); // a refusal always says why
        return 0;
    }
    const Column columns[] = {Column::Config, Column::Board, Column::StbId18, Column::StbId18Config,
        Column::PanelKeys, Column::Reboot, Column::Any};
    // The file's first line stands in for what a box reports as its type.
    const QByteArray reports[] = {text.left(text.indexOf('\n')), QByteArray("STB"), QByteArray()};
    for (const QByteArray& reported : reports) {
        for (Column c : columns)
            line->types.find(reported, c);
        line->types.findModel(reported);
        line->rebootCheck(reported);
        line->panelKeys(reported);
        line->isFormatAndShutdown(reported);
        line->isProcessLogType(reported);
        line->presetMatches(reported, reported);
    }
    line->ftpRootIn(QStringLiteral("/tmp"));
    for (const HardwareType& row : line->types.rows()) {
        row.displayName();
        for (const QByteArray& name : row.names) {
            if (!name.isEmpty() && !line->types.find(name, Column::Any))
                __builtin_trap(); // a name the file gave is always found again
        }
    }
    return 0;
}
