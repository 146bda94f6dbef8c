#pragma once
// Records, ini files and logs carry GBK bytes; text becomes Unicode only where it is shown.
#include <QByteArray>
#include <QString>

namespace bw {

QString fromGbk(const QByteArray& bytes);
// Unrepresentable characters become '?'.
QByteArray toGbk(const QString& text);

} // namespace bw
