#pragma once
// Enter in the program's windows: Enter on a focused push button runs that button, and no
// button is a hidden default (a dialog otherwise makes its first button the default, so
// Enter in any field or on another button would run it).
class QWidget;

namespace bw::app {

// Installs the rule on `window`: its push buttons lose auto-default (now and whenever the
// window is shown again), and Enter reaching the window runs the focused push button.
void installKeyboardRules(QWidget& window);

} // namespace bw::app
