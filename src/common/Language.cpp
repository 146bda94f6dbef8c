/*
 * Each switch first removes every translator installed before. Chinese then installs one
 * translator per embedded .qm file, in name order, and keeps them so they can be removed later.
 */
#include "common/Language.h"

#include <QCoreApplication>
#include <QDir>

namespace bw {

QStringList embeddedTranslations()
{
    QStringList files;
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString& name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

LanguageSwitch::~LanguageSwitch() { removeAll(); }

void LanguageSwitch::removeAll()
{
    for (const auto& t : m_installed)
        QCoreApplication::removeTranslator(t.get());
    m_installed.clear();
}

bool LanguageSwitch::set(Language language)
{
    // The new language is recorded even when some translations later fail to load.
    removeAll();
    m_current = language;
    if (language == Language::English)
        return true;
    bool ok = true;
    for (const QString& file : embeddedTranslations()) {
        auto t = std::make_shared<QTranslator>();
        if (!t->load(file)) {
            ok = false;
            // A file that fails to load is skipped, the others still install, and set returns
            // false.
            continue;
        }
        QCoreApplication::installTranslator(t.get());
        m_installed << t;
    }
    return ok;
}

} // namespace bw
