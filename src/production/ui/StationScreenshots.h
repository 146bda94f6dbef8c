#pragma once
// The screenshot walk's part for the configuration station: the production window on each of
// its tabs and the status picture in each of its states.
#include <QString>
#include <functional>

class QWidget;

namespace bw::app {
class ProductionMainWindow;
}

namespace bw::production::ui {

using Shoot = std::function<void(QWidget*, const QString& name)>;

// Names end in `suffix` (the language).
void shootStation(app::ProductionMainWindow& window, const Shoot& shoot, const QString& suffix);

} // namespace bw::production::ui
