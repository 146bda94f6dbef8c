/*
 * Maps a Message's icon to a QMessageBox icon and button set, shows the box modally with a caption
 * in the current language, and reduces the answer to 1 or 0.
 */
#include "app/MessageBoxSink.h"

#include <QMessageBox>

namespace bw {

MessageBoxSink::MessageBoxSink(QWidget* parent, const LanguageSwitch& language)
    : m_parent(parent)
    , m_language(language)
{
}

int MessageBoxSink::show(const Message& message)
{
    const bool chinese = m_language.current() == Language::Chinese;
    // fromUtf8 is used because the Chinese caption is a UTF-8 literal.
    const QString caption = chinese ? QString::fromUtf8("信息提示") : QStringLiteral("Note Info");
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (message.icon) {
    case Icon::Error: icon = QMessageBox::Critical; break;
    case Icon::Warning: icon = QMessageBox::Warning; break;
    case Icon::Question:
        icon = QMessageBox::Question;
        // Only a question offers Yes and No; every other icon has just Ok.
        buttons = QMessageBox::Yes | QMessageBox::No;
        break;
    case Icon::Information: break;
    }
    QMessageBox box(icon, caption, message.text(), buttons, m_parent);
    const int result = box.exec();
    // Ok or Yes gives 1. No, or a box closed with Escape, gives 0.
    return (result == QMessageBox::Ok || result == QMessageBox::Yes) ? 1 : 0;
}

} // namespace bw
