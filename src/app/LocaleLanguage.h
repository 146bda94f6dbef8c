#pragma once
// The start-up language: the system locale's Windows locale identifier decides it;
// 2052 (PRC), 3076 (Hong Kong) and 1028 (Taiwan) give Chinese, every other English.
#include "common/Language.h"

#include <QLocale>

namespace bw::app {

// The Windows locale identifier of `locale` (1033 for US English; 0 when not known).
int windowsLocaleId(const QLocale& locale);
Language languageForLocaleId(int localeId);

} // namespace bw::app
