#pragma once
// Where a main window opens: where the user left it (remembered per user), or else at its
// natural size, which shows every page without scrolling, centred on the screen and never
// larger than the screen's free area.
class QSize;
class QWidget;
class QString;

namespace bw::app {

class UserMemory;

// Watches `window`: each opening restores or places it, each closing remembers its geometry
// under `name`, each change of language grows it to its new natural size when it needs more.
void rememberPlacement(QWidget& window, UserMemory& memory, const QString& name);

// What the window asks for to show every page without scrolling (its size hint, with every
// hidden page's current texts).
QSize naturalSize(QWidget& window);
// The natural size bounded by the free area of the window's screen, centred there.
void placeAtNaturalSize(QWidget& window);
// After a change of language: a window smaller than its new natural size grows to it (within
// the screen's free area) so its pages still show without scrolling; it never shrinks.
void growToNaturalSize(QWidget& window);

} // namespace bw::app
