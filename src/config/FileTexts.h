#pragma once
// Texts about the parameter ini files themselves (what a save had to change or refused), in
// context "ConfigFiles". The Chinese lives in translations/sitecore_zh_CN.ts.
#include <QtGlobal>

namespace bw::config::text {

inline constexpr const char* kFilesContext = "ConfigFiles";

// Followed by the list of keys, one "  key\r\n" line each.
inline constexpr const char* ValuesCutAtLineBreak
    = QT_TRANSLATE_NOOP("ConfigFiles", "These values held a line break; each was saved up to it:\r\n");
inline constexpr const char* NotATextFile
    = QT_TRANSLATE_NOOP("ConfigFiles", "%1 is not a text file (it holds NUL bytes); it was left as it was");

inline constexpr const char* kFileTexts[] = {ValuesCutAtLineBreak, NotATextFile};

} // namespace bw::config::text
