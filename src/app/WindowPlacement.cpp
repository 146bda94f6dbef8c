#include "app/WindowPlacement.h"

#include "app/UserMemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace bw::app {
namespace {

class Placement : public QObject {
public:
    Placement(QWidget& window, UserMemory& memory, const QString& name)
        : QObject(&window)
        , m_window(window)
        , m_memory(memory)
        , m_name(name)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_window || event->spontaneous())
            return false;
        if (event->type() == QEvent::Show && !m_memory.restoreGeometry(m_window, m_name))
            placeAtNaturalSize(m_window);
        else if (event->type() == QEvent::Hide)
            m_memory.saveGeometry(m_window, m_name);
        return false;
    }

private:
    QWidget& m_window;
    UserMemory& m_memory;
    QString m_name;
};

} // namespace

void placeAtNaturalSize(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 728);
    // The title bar and borders come on top of the client area.
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QSize room = free.size() - QSize(16, title + 16);
    const QSize size = window.sizeHint().expandedTo(window.minimumSizeHint()).boundedTo(room);
    window.resize(size);
    window.move(free.center() - QPoint(size.width() / 2, (size.height() + title) / 2));
}

void rememberPlacement(QWidget& window, UserMemory& memory, const QString& name)
{
    window.installEventFilter(new Placement(window, memory, name));
}

} // namespace bw::app
