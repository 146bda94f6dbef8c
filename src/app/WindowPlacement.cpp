#include "app/WindowPlacement.h"

#include "app/UserMemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTimer>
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
        if (event->type() == QEvent::Show) {
            if (!m_memory.restoreGeometry(m_window, m_name))
                placeAtNaturalSize(m_window);
            else if (m_relabelledWhileHidden)
                growToNaturalSize(m_window); // the size it was left at served the other language
            m_relabelledWhileHidden = false;
        } else if (event->type() == QEvent::Hide)
            m_memory.saveGeometry(m_window, m_name);
        else if (event->type() == QEvent::LanguageChange) {
            if (m_window.isVisible())
                QTimer::singleShot(0, this, [this] { growToNaturalSize(m_window); }); // once the pages are relabelled
            else
                m_relabelledWhileHidden = true;
        }
        return false;
    }

private:
    QWidget& m_window;
    UserMemory& m_memory;
    QString m_name;
    bool m_relabelledWhileHidden = false;
};

struct Room {
    QRect free; // the screen's free area
    int title; // the title bar above the client area
    QSize size; // the largest client area that fits
};

Room roomFor(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 728);
    // The title bar and borders come on top of the client area.
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return {free, title, free.size() - QSize(16, title + 16)};
}

} // namespace

QSize naturalSize(QWidget& window)
{
    // Layouts keep the size hints they last asked for, and a hidden page (another tab) does
    // not tell its parents when its texts change: every control is asked afresh.
    for (QWidget* w : window.findChildren<QWidget*>())
        w->updateGeometry();
    return window.sizeHint().expandedTo(window.minimumSizeHint());
}

void placeAtNaturalSize(QWidget& window)
{
    const Room room = roomFor(window);
    const QSize size = naturalSize(window).boundedTo(room.size);
    window.resize(size);
    window.move(room.free.center() - QPoint(size.width() / 2, (size.height() + room.title) / 2));
}

void growToNaturalSize(QWidget& window)
{
    if (!window.isVisible() || (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const Room room = roomFor(window);
    const QSize size = window.size().expandedTo(naturalSize(window).boundedTo(room.size));
    if (size == window.size())
        return;
    window.resize(size);
    // Still on the screen: the grown window moves back from the right and bottom edges.
    const QRect frame = window.frameGeometry();
    const QPoint overhang(qMax(0, frame.right() - room.free.right()), qMax(0, frame.bottom() - room.free.bottom()));
    if (!overhang.isNull())
        window.move(window.pos() - overhang);
}

void rememberPlacement(QWidget& window, UserMemory& memory, const QString& name)
{
    window.installEventFilter(new Placement(window, memory, name));
}

} // namespace bw::app
