#pragma once
// The operating system's own text for an error code (errno on POSIX, GetLastError() or a
// returned Win32 status on Windows), as UTF-8, for messages that tell an operator why.
#include <string>

namespace bw::platform {

std::string systemErrorText(unsigned long code);

} // namespace bw::platform
