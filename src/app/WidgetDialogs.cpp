/*
 * Implements the dialog interface with widgets: a message goes to showMessage over the active
 * window, with the current language choosing between the two captions. The four file choices each
 * make one call into a shared helper that runs a modal QFileDialog. Open and save differ in accept
 * mode, file mode and default suffix, and the folder variants also pass a starting folder.
 */
#include "app/WidgetDialogs.h"

#include "app/NoteDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace bw::app {

int WidgetDialogs::show(const Message& message, const Caption& caption)
{
    // The active window is null when no window of the program has focus, and the flag is true only
    // for Chinese.
    return showMessage(
        QApplication::activeWindow(), message, m_language.current() == Language::Chinese, caption.english, caption.chinese);
}

namespace {

// Saving adds the extension "ini" to a bare name and asks before replacing a file.
QString chooseFile(
    QWidget* parent, const QString& title, const QString& filter, QFileDialog::AcceptMode mode, const QString& folder = {})
{
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QStringLiteral("ini"));
    // Cancelling, or a dialog that returns no selection, yields an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString WidgetDialogs::openFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return chooseFile(parent, title, filter, QFileDialog::AcceptOpen);
}

QString WidgetDialogs::saveFileName(QWidget* parent, const QString& title, const QString& filter)
{
    return chooseFile(parent, title, filter, QFileDialog::AcceptSave);
}

QString WidgetDialogs::openFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter)
{
    return chooseFile(parent, title, filter, QFileDialog::AcceptOpen, folder);
}

QString WidgetDialogs::saveFileIn(const QString& folder, QWidget* parent, const QString& title, const QString& filter)
{
    return chooseFile(parent, title, filter, QFileDialog::AcceptSave, folder);
}

} // namespace bw::app
