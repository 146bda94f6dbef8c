#pragma once
// Where a main window opens: where the user left it (remembered per user), or else at its
// natural size, which shows every page without scrolling, centred on the screen and never
// larger than the screen's free area.
class QWidget;
class QString;

namespace bw::app {

class UserMemory;

// Watches `window`: each opening restores or places it, each closing remembers its geometry
// under `name`.
void rememberPlacement(QWidget& window, UserMemory& memory, const QString& name);

// The natural size bounded by the free area of the window's screen, centred there.
void placeAtNaturalSize(QWidget& window);

} // namespace bw::app
