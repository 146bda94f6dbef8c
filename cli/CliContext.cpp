/*
 * Helpers every command uses: a sink that prints messages as tagged lines, and takeOption and
 * takeFlag, which remove what they consume so leftovers can be reported as usage errors.
 */
#include "CliContext.h"

#include "config/ToolSettings.h"

namespace bw::cli {

int TextSink::show(const Message& message)
{
    // Indexed by the message icon's value, in this order.
    static const char* kinds[] = {"info", "error", "warning", "question"};
    m_out << '[' << kinds[int(message.icon)] << "] " << message.text() << Qt::endl;
    // Every message, questions included, is answered 1.
    return 1;
}

QString takeOption(QStringList& args, const QString& name, const QString& fallback)
{
    // Only the first occurrence is taken. If the name is the last argument, it has no value, so
    // the fallback is returned and the name stays in args.
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size())
        return fallback;
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

// Removes every occurrence; true if there was at least one.
bool takeFlag(QStringList& args, const QString& name) { return args.removeAll(name) > 0; }

void loadCipherSettings(CliContext& ctx)
{
    if (const auto secret = config::readKeyV3Secret(ctx.settingsPath))
        ctx.link.setKeyV3Secret(*secret);
}

} // namespace bw::cli
