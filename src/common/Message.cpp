/*
 * Fills %1, %2 and so on in order, one arg() call per value, on the translated or the English
 * source text, then appends the untranslated detail.
 */
#include "common/Message.h"

namespace bw {
namespace {

QString fill(QString text, const QStringList& args)
{
    for (const QString& a : args)
        text = text.arg(a);
    return text;
}

} // namespace

QString Message::text() const { return fill(QCoreApplication::translate(context, source), args) + detail; }

QString Message::english() const { return fill(QString::fromUtf8(source), args) + detail; }

} // namespace bw
