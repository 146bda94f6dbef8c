#pragma once
// The screenshot walk's part for the board-test station: the " Overall Test " tab with a box's
// results on it, and the "Function Config" dialog.
#include "production/ui/StationScreenshots.h"

namespace bw::app {
class Dialogs;
}

namespace bw::production::ui {

// `dialogs` takes what the page would show (the walk prints it).
void shootBoardTest(app::ProductionMainWindow& window, app::Dialogs& dialogs, const Shoot& shoot, const QString& suffix);

} // namespace bw::production::ui
