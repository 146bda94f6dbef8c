/*
 * Converts between GBK bytes and QString through Qt's codecs. Where no GBK codec is available,
 * Latin-1 is used instead, mapping byte to character one to one.
 */
#include "common/Gbk.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace bw {

QString fromGbk(const QByteArray& bytes)
{
    QStringDecoder decoder("GBK");
    return decoder.isValid() ? decoder.decode(bytes) : QString::fromLatin1(bytes);
}

QByteArray toGbk(const QString& text)
{
    QStringEncoder encoder("GBK");
    return encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toLatin1();
}

} // namespace bw
