/*
 * Returns strerror's text for the code, narrowed to int.
 */
#include "common/platform/SystemError.h"

#include <cstring>

namespace bw::platform {

std::string systemErrorText(unsigned long code)
{
    return std::strerror(int(code));
}

} // namespace bw::platform
