#include "app/WidgetDialogs.h"

#include "app/NoteDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace bw::app {

int WidgetDialogs::show(const Message& message, const Caption& caption)
{
    return showMessage(QApplication::activeWindow(), message, m_language.current() == Language::Chinese,
                       caption.english, caption.chinese);
}

QString WidgetDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

QString WidgetDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, title, QString(), filter);
}

} // namespace bw::app
