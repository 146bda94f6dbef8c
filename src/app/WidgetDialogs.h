#pragma once
// The program's dialogs: messages in NoteDialog or the platform box by the current language,
// file choices in the platform's file dialogs.
#include "app/Dialogs.h"
#include "common/Language.h"

namespace bw::app {

class WidgetDialogs : public Dialogs {
public:
    explicit WidgetDialogs(const LanguageSwitch& language)
        : m_language(language)
    {
    }
    using Dialogs::show;
    int show(const Message& message, const Caption& caption) override;
    QString openFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& filter) override;
    QString openFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter) override;
    QString saveFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter) override;

private:
    const LanguageSwitch& m_language;
};

} // namespace bw::app
