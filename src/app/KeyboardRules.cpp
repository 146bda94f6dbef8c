/*
 * Turns off default buttons and makes Enter press the focused push button. An event filter
 * parented to the window reapplies dropDefaults on every Show and handles Return or Enter itself.
 */
#include "app/KeyboardRules.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace bw::app {
namespace {

void dropDefaults(QWidget& window)
{
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

class KeyboardRules : public QObject {
public:
    // Parented to the window, so the filter is deleted together with the window.
    explicit KeyboardRules(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window)
            return false;
        if (event->type() == QEvent::Show) {
            dropDefaults(m_window); // buttons added since the last showing
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Return and Enter with any modifier except the keypad flag, such as Ctrl+Enter, pass
        // through unhandled.
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* button = qobject_cast<QPushButton*>(m_window.focusWidget());
        // A focused widget that is not a push button, or a button in another window, leaves the
        // key to normal handling.
        if (!button || button->window() != &m_window)
            return false;
        // A focused button that is disabled or hidden still consumes Enter, without any click.
        if (button->isEnabled() && button->isVisible())
            button->click();
        return true; // never a default button instead
    }

private:
    QWidget& m_window;
};

} // namespace

void installKeyboardRules(QWidget& window)
{
    dropDefaults(window);
    window.installEventFilter(new KeyboardRules(window));
}

} // namespace bw::app
