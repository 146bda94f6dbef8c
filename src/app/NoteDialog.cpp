/*
 * Builds the tool's English message box and the helper that shows a Message in either language.
 * pixmapFor and boxIconFor turn an Icon into a style pixmap and a QMessageBox icon. NoteDialog
 * lays out the icon beside a wrapping, selectable text, always with OK and with Cancel only for
 * OkCancel; OK accepts and Cancel rejects. showMessage builds a NoteDialog for English and a
 * QMessageBox with its own button texts for Chinese, and reduces both to 1 for OK and 0 for
 * anything else.
 */
#include "app/NoteDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace bw::app {
namespace {

QStyle::StandardPixmap pixmapFor(Icon icon)
{
    // Information leaves the switch, so it shares the return below with any value not listed here.
    switch (icon) {
    case Icon::Error: return QStyle::SP_MessageBoxCritical;
    case Icon::Warning: return QStyle::SP_MessageBoxWarning;
    case Icon::Question: return QStyle::SP_MessageBoxQuestion;
    case Icon::Information: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

QMessageBox::Icon boxIconFor(Icon icon)
{
    switch (icon) {
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: break;
    }
    return QMessageBox::Information;
}

} // namespace

NoteDialog::NoteDialog(const QString& caption, const QString& text, Icon icon, Buttons buttons, QWidget* parent)
    : QDialog(parent)
    , m_text(new QLabel(text, this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_icon(icon)
{
    setObjectName(QStringLiteral("NoteDialog"));
    setWindowTitle(caption);
    auto* iconLabel = new QLabel(this);
    // The size comes from the style's message-box metric, so the icon matches the platform's own
    // boxes.
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(pixmapFor(icon), nullptr, this).pixmap(size, size));
    iconLabel->setAlignment(Qt::AlignTop);
    m_text->setObjectName(QStringLiteral("noteText"));
    m_text->setWordWrap(true);
    // A floor on the width keeps a short text from making a narrow box and a long one from
    // wrapping every few words.
    m_text->setMinimumWidth(260);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel);
    // Stretch 1 gives the text all extra width while the icon keeps its pixmap size.
    top->addWidget(m_text, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    m_ok->setObjectName(QStringLiteral("noteOk"));
    // Enter presses OK, which is the only default button in both button sets.
    m_ok->setDefault(true);
    row->addWidget(m_ok);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    if (buttons == Buttons::OkCancel) {
        m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
        m_cancel->setObjectName(QStringLiteral("noteCancel"));
        row->addWidget(m_cancel);
        connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(row);
    // The dialog takes exactly its layout's size hint and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString NoteDialog::text() const
{
    return m_text->text();
}

int showMessage(QWidget* parent, const Message& message, bool chinese, const char* englishCaption, const char* chineseCaption)
{
    const bool question = message.icon == Icon::Question;
    if (!chinese) {
        NoteDialog note(QString::fromUtf8(englishCaption), message.text(), message.icon,
            question ? NoteDialog::Buttons::OkCancel : NoteDialog::Buttons::Ok, parent);
        // Cancel, Escape and the title-bar close all reject, so each of them gives 0.
        return note.exec() == QDialog::Accepted ? 1 : 0;
    }
    // The box starts with no buttons, so both button texts below come from this code rather than
    // from Qt's translations.
    QMessageBox box(boxIconFor(message.icon), QString::fromUtf8(chineseCaption), message.text(), QMessageBox::NoButton, parent);
    QPushButton* ok = box.addButton(QString::fromUtf8("确定"), QMessageBox::AcceptRole);
    if (question)
        box.addButton(QString::fromUtf8("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    box.exec();
    // With custom buttons exec() returns no usable button value, so the clicked button is compared
    // instead.
    return box.clickedButton() == ok ? 1 : 0;
}

} // namespace bw::app
