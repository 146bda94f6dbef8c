/*
 * Splits a buffer into lines at '\n', trims each, drops empty and section lines, and splits the
 * rest at the first '=' before passing them to the visitor; the same trim and section test serve
 * single lines, and echoedLine shortens long lines for messages.
 */
#include "config/ScanLines.h"

#include "common/Gbk.h"

namespace bw::config {
namespace {

// isSectionLine tests whether the line occurs anywhere inside this string, not whether it equals
// one header.
constexpr QByteArrayView kSectionHeaders = "[StbCfg][IPV6][VideoPhone][SIP][Acs][Vlan][Vmdrm][Wvdrm][Smdrm][Irdrm]"
                                           "[Icasdrm][Other][Unicom][Common]";

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

QByteArray trimmedLine(QByteArrayView line)
{
    qsizetype b = 0, e = line.size();
    while (b < e && isSpace(line[b]))
        ++b;
    while (e > b && isSpace(line[e - 1]))
        --e;
    return line.sliced(b, e - b).toByteArray();
}

bool isSectionLine(QByteArrayView line)
{
    return !line.isEmpty() && kSectionHeaders.contains(line);
}

QString echoedLine(QByteArrayView line)
{
    // Two GBK bytes per character at most: decode a little more than is shown, never all.
    const QString text = fromGbk(line.first(std::min<qsizetype>(line.size(), 2 * kEchoChars + 2)).toByteArray());
    // The whole text is returned only when both the byte count and the character count fit; e.g. a
    // 200-byte ASCII line decodes its first 162 bytes and returns 80 characters plus the ellipsis.
    if (text.size() <= kEchoChars && line.size() <= 2 * kEchoChars + 2)
        return text;
    return text.left(kEchoChars) + QChar(0x2026);
}

void forEachScanLine(const QByteArray& content, const std::function<bool(const ScanLine&)>& visit)
{
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype nl = content.indexOf('\n', start);
        const qsizetype end = nl < 0 ? content.size() : nl;
        ScanLine line;
        line.text = trimmedLine(QByteArrayView(content).sliced(start, end - start));
        start = end + 1;
        if (line.text.isEmpty() || isSectionLine(line.text))
            continue;
        // The first '=' splits, so a value may itself hold '='; "a=" sets equals with an empty
        // value.
        const qsizetype eq = line.text.indexOf('=');
        if (eq >= 0) {
            line.equals = true;
            line.key = trimmedLine(QByteArrayView(line.text).first(eq));
            line.value = trimmedLine(QByteArrayView(line.text).sliced(eq + 1));
        }
        if (!visit(line))
            return;
    }
}

} // namespace bw::config
