#pragma once
// The record an STB sends after a self check: three 128-byte device texts and the USB count
// (388 bytes); some hardware types append a 32-byte block status text and a bad-block count
// (424 bytes). Counts are big-endian on the wire. Texts stay GBK bytes.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

namespace bw::site {

struct SelfCheckRecord {
    static constexpr size_t kSize = 388;
    static constexpr size_t kExtendedSize = 424;

    QByteArray usb1; // "无" when nothing is attached
    QByteArray usb2;
    QByteArray smartCard; // "无smartcard设备" when there is none
    int32_t usbCount = 0; // -1: the STB could not detect its USB devices
    bool extended = false;
    QByteArray blockStatus;
    int32_t badBlocks = 0;

    // Parses 388 or more bytes (424 or more: the extended fields too).
    static SelfCheckRecord fromWire(std::span<const uint8_t> bytes);
    // Builds the wire bytes (the simulator and tests use it).
    QByteArray toWire() const;
};

// The texts a page shows: "Null" for "无", "No device" for "无smartcard设备", else the text.
QString usbText(const QByteArray& gbk);
QString smartCardText(const QByteArray& gbk);

} // namespace bw::site
