/*
 * Converts the STB's self-check record between its wire bytes and SelfCheckRecord, and turns
 * device texts into page texts. fromWire and toWire use the same fixed offsets: texts at 0, 128
 * and 256, the count at 384 and, for extended records, the block status at 388 and the bad-block
 * count at 420.
 */
#include "site/SelfCheckRecord.h"

#include "common/Gbk.h"
#include "common/Message.h"
#include "link/ByteOrder.h"
#include "site/SiteTexts.h"

#include <algorithm>

namespace bw::site {

namespace {

QByteArray textAt(std::span<const uint8_t> bytes, size_t offset, size_t width)
{
    const auto* start = reinterpret_cast<const char*>(bytes.data() + offset);
    // A field with no zero byte is taken whole, so a 128-byte field yields at most 128 bytes.
    const auto* end = std::find(start, start + width, '\0');
    return QByteArray(start, end - start);
}

void putText(QByteArray& out, size_t offset, size_t width, const QByteArray& text)
{
    // At most width-1 bytes are copied, so each field keeps a zero from the zero-filled buffer; a
    // 200-byte usb1 is cut to 127.
    const qsizetype n = std::min<qsizetype>(text.size(), qsizetype(width) - 1);
    std::copy_n(text.constData(), n, out.data() + offset);
}

QString siteText(const char* source)
{
    return QCoreApplication::translate(site_text::kContext, source);
}

} // namespace

SelfCheckRecord SelfCheckRecord::fromWire(std::span<const uint8_t> bytes)
{
    SelfCheckRecord r;
    // A buffer under 388 bytes yields a default record: empty texts, usbCount 0, not extended.
    if (bytes.size() < kSize)
        return r;
    r.usb1 = textAt(bytes, 0, 128);
    r.usb2 = textAt(bytes, 128, 128);
    r.smartCard = textAt(bytes, 256, 128);
    r.usbCount = int32_t(loadBe32(bytes.data() + 384));
    if (bytes.size() >= kExtendedSize) {
        r.extended = true;
        r.blockStatus = textAt(bytes, 388, 32);
        r.badBlocks = int32_t(loadBe32(bytes.data() + 420));
    }
    return r;
}

QByteArray SelfCheckRecord::toWire() const
{
    QByteArray out(qsizetype(extended ? kExtendedSize : kSize), '\0');
    putText(out, 0, 128, usb1);
    putText(out, 128, 128, usb2);
    putText(out, 256, 128, smartCard);
    storeBe32(reinterpret_cast<uint8_t*>(out.data()) + 384, uint32_t(usbCount));
    if (extended) {
        putText(out, 388, 32, blockStatus);
        storeBe32(reinterpret_cast<uint8_t*>(out.data()) + 420, uint32_t(badBlocks));
    }
    return out;
}

QString usbText(const QByteArray& gbk)
{
    // The match is on exact GBK bytes; any other content is decoded as it stands.
    return gbk == toGbk(QStringLiteral("无")) ? siteText(site_text::NoUsbDevice) : fromGbk(gbk);
}

QString smartCardText(const QByteArray& gbk)
{
    return gbk == toGbk(QStringLiteral("无smartcard设备")) ? siteText(site_text::NoSmartCard) : fromGbk(gbk);
}

} // namespace bw::site
