#pragma once
// The STB's hardware-type reply and the SN mode of a line.
#include "production/CheckResult.h"

#include <QByteArray>

namespace bw::production {

// The SN mode of a production page; the line ini carries it as the GSN value.
enum class SnMode : int { General = 0, Fixed = 1, Order = 2 };

// The reply cut after its first ")"; a reply without ")" gives ")".
QByteArray StbTypeName(const QByteArray& stbTypeString);

// The SN mode of an imported GSN value; any value but 0, 1 and 2 is refused with its message.
struct SnModeResult {
    std::optional<SnMode> mode;
    std::optional<Message> message;
};
SnModeResult SnModeFromGsn(int gsn);

} // namespace bw::production
