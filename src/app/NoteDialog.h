#pragma once
// The tool's own message box for English messages: a caption ("Note Info"), an icon, a text
// and a button set. exec() returns 1 for the affirmative button (OK or Yes), else 0.
#include "common/Message.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace bw::app {

class NoteDialog : public QDialog {
    Q_OBJECT
public:
    enum class Buttons { Ok, OkCancel };

    NoteDialog(const QString& caption, const QString& text, Icon icon, Buttons buttons, QWidget* parent = nullptr);

    QString text() const;
    Icon icon() const { return m_icon; }
    QPushButton* affirmativeButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    QLabel* m_text;
    QPushButton* m_ok;
    QPushButton* m_cancel = nullptr;
    Icon m_icon;
};

// Shows `message` in the current language: English in a NoteDialog, Chinese in the platform
// message box. Questions get OK and Cancel. Returns 1 for the affirmative answer.
int showMessage(QWidget* parent, const Message& message, bool chinese, const char* englishCaption = "Note Info",
    const char* chineseCaption = "信息提示");

} // namespace bw::app
