/*
 * Asks the system for its UTF-16 text for the code, trims trailing breaks and spaces, and converts
 * the rest to UTF-8. When there is no text or the conversion yields nothing, the result is "error
 * <code>".
 */
#include "common/platform/SystemError.h"

#include <windows.h>

namespace bw::platform {

std::string systemErrorText(unsigned long code)
{
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the function stores a pointer to a buffer it allocates into text, which
    // is why the address is cast. LocalFree releases that buffer below.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || !text)
        return "error " + std::to_string(code);
    // The system's texts end with a line break; a message box line does not want it.
    DWORD kept = length;
    while (kept > 0 && (text[kept - 1] == L'\r' || text[kept - 1] == L'\n' || text[kept - 1] == L' '))
        --kept;
    std::string utf8;
    // The first call only measures the UTF-8 byte count, and the second fills the sized string.
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, int(kept), nullptr, 0, nullptr, nullptr);
    if (bytes > 0) {
        utf8.resize(size_t(bytes));
        WideCharToMultiByte(CP_UTF8, 0, text, int(kept), utf8.data(), bytes, nullptr, nullptr);
    }
    LocalFree(text);
    return utf8.empty() ? "error " + std::to_string(code) : utf8;
}

} // namespace bw::platform
