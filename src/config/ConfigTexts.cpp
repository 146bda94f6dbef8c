/*
 * Builds this subsystem's messages and GBK texts, both looked up in the "Config" translation
 * context.
 */
#include "config/ConfigTexts.h"

#include "common/Gbk.h"

namespace bw::config::text {

Message message(const char* source, Icon icon, const QStringList& args, const QString& detail)
{
    return Message {kContext, source, icon, args, detail};
}

QByteArray translatedBytes(const char* source)
{
    return toGbk(QCoreApplication::translate(kContext, source));
}

} // namespace bw::config::text
