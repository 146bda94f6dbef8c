#pragma once
// What the production logs tell beyond the line's own texts (context "ProductionLogs").
// Chinese in translations/sitecore_zh_CN.ts.
#include <QtGlobal>

namespace bw::production::log_texts {

inline constexpr const char* kContext = "ProductionLogs";

inline constexpr const char* ResultCompleted = QT_TRANSLATE_NOOP("ProductionLogs",
    "The last result had reached only one of the two logs when the tool stopped; it was added to the other: %1");

inline constexpr const char* kAll[] = {ResultCompleted};

} // namespace bw::production::log_texts
