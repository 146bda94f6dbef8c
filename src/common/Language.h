#pragma once
// The interface language: English source texts, Chinese from the embedded zh_CN translations.
#include <QList>
#include <QTranslator>
#include <memory>

namespace bw {

enum class Language { Chinese = 1, English = 2 }; // the values of LanguageFlag

// Installs or removes the Chinese translators on the application. The application owns one;
// tests and the CLI create their own.
class LanguageSwitch {
public:
    ~LanguageSwitch();
    // Returns false when a Chinese translation could not be loaded.
    bool set(Language language);
    Language current() const { return m_current; }

private:
    void removeAll();
    QList<std::shared_ptr<QTranslator>> m_installed;
    Language m_current = Language::English;
};

// Names of the embedded translation files (":/i18n/*.qm").
QStringList embeddedTranslations();

} // namespace bw
