/*
 * Masks a line edit and adds a checkable eye action at its trailing end. Toggling the action
 * switches the echo mode between password and normal, then redraws the icon and rewrites the
 * tooltip. The toggle object is a QObject child of the field, so it lives and dies with it. It
 * also filters the field's events so that it can relabel itself on a language change.
 */
#include "app/SecretField.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace bw::app {
namespace {

constexpr const char* kContext = "Window";
constexpr const char* kShow = QT_TRANSLATE_NOOP("Window", "Show the text");
constexpr const char* kHide = QT_TRANSLATE_NOOP("Window", "Hide the text");

// An eye; crossed out while the text is hidden.
QIcon eyeIcon(const QColor& colour, bool crossed)
{
    // Draws on a transparent 32-pixel square. Two quadratic curves run from (3,16) to (29,16),
    // bulging up and down, and outline the lid around a filled pupil of radius 4.5 at the centre.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2.5));
    QPainterPath lid;
    lid.moveTo(3, 16);
    lid.quadTo(16, 3, 29, 16);
    lid.quadTo(16, 29, 3, 16);
    p.drawPath(lid);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 16), 4.5, 4.5);
    if (crossed)
        p.drawLine(QPointF(6, 27), QPointF(26, 5));
    return QIcon(pixmap);
}

class SecretToggle : public QObject {
public:
    SecretToggle(QLineEdit& field)
        : QObject(&field)
        , m_field(field)
        , m_action(new QAction(&field))
    {
        m_action->setObjectName(field.objectName() + QStringLiteral("Show"));
        m_action->setCheckable(true);
        field.setEchoMode(QLineEdit::Password);
        field.addAction(m_action, QLineEdit::TrailingPosition);
        connect(m_action, &QAction::toggled, this, [this](bool shown) {
            m_field.setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
            relabel();
        });
        field.installEventFilter(this);
        relabel();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            relabel();
        // Returning false lets the language change go on to the field itself.
        return false;
    }

private:
    void relabel()
    {
        const bool shown = m_action->isChecked();
        // The icon takes the field's placeholder colour. It is crossed while the action is
        // unchecked, that is, while the text is masked.
        m_action->setIcon(eyeIcon(m_field.palette().color(QPalette::PlaceholderText), !shown));
        // The tooltip names what a click will do: "Hide" while the text is shown, "Show" while it
        // is masked. The action text copies it, so both stay translated.
        m_action->setToolTip(QCoreApplication::translate(kContext, shown ? kHide : kShow));
        m_action->setText(m_action->toolTip());
    }

    QLineEdit& m_field;
    QAction* m_action;
};

} // namespace

void maskSecret(QLineEdit& field)
{
    // The field owns the toggle through its QObject parent, so nothing is kept here. Each call on
    // the same field adds another eye.
    new SecretToggle(field);
}

} // namespace bw::app
