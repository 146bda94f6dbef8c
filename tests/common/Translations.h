#pragma once
// Finds marked texts that lack their Chinese translation.
#include "common/Language.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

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

// The texts of a Designer form (its class is the translation context) that lack their Chinese;
// texts marked notr="true" are left out. A form that cannot be read comes back as its path.
inline QStringList untranslatedFormTexts(const QString& uiPath)
{
    QFile f(uiPath);
    if (!f.open(QIODevice::ReadOnly))
        return {uiPath};
    QXmlStreamReader xml(&f);
    QByteArray context;
    std::vector<QByteArray> sources;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("class") && context.isEmpty())
            context = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("string")
            && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
            const QByteArray text = xml.readElementText().toUtf8();
            if (!text.trimmed().isEmpty())
                sources.push_back(text);
        }
    }
    std::vector<const char*> pointers;
    for (const QByteArray& s : sources)
        pointers.push_back(s.constData());
    return untranslated(context.constData(), pointers);
}

} // namespace bwtest
