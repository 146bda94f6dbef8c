#pragma once
// Finds marked texts that lack their Chinese translation.
#include "common/Language.h"

#include <QCoreApplication>
#include <QStringList>

namespace bwtest {

// Returns the English sources of `context` whose Chinese translation is missing or empty.
// Texts that are Chinese already (no ASCII letters) count as translated when unchanged.
template <typename Range> QStringList untranslated(const char* context, const Range& sources)
{
    bw::LanguageSwitch zh;
    zh.set(bw::Language::Chinese);
    QStringList missing;
    for (const char* source : sources) {
        const QString english = QString::fromUtf8(source);
        const QString chinese = QCoreApplication::translate(context, source);
        bool hasLatinLetters = false;
        for (QChar c : english)
            hasLatinLetters |= (c.unicode() < 128 && c.isLetter());
        if (chinese.isEmpty() || (hasLatinLetters && chinese == english))
            missing << english;
    }
    return missing;
}

} // namespace bwtest
