/*
 * Fills the board-test page with a fixed set of results and grabs it, then opens the
 * function-configuration dialog with a fixed selection and grabs that too. The results go through
 * a BoardTestReporter, the same path a run takes, while the scan fields are written into the form
 * directly. After the shots the results are cleared and the status set back to idle.
 */
#include "production/ui/BoardTestScreenshots.h"

#include "app/ProductionMainWindow.h"
#include "app/ProductionSheet.h"
#include "production/ui/BoardTestPage.h"
#include "production/ui/BoardTestReporter.h"
#include "production/ui/FunctionConfigDialog.h"

#include <QCoreApplication>

namespace bw::production::ui {

void shootBoardTest(app::ProductionMainWindow& window, app::Dialogs& dialogs, const Shoot& shoot, const QString& suffix)
{
    auto* page = qobject_cast<BoardTestPage*>(window.sheet()->widget(0));
    // If the sheet's first tab is not the board-test page, nothing is shot.
    if (!page)
        return;
    window.sheet()->setCurrentIndex(0);
    window.show();
    // A box as the page shows it after a run whose panel key test ended at the sixth key.
    BoardTestReporter view(*page, dialogs);
    page->ui.scanBarcode->setText(QStringLiteral("0010302110300020001A2B3C4D5E6F"));
    page->ui.macAddress->setText(QStringLiteral("00:1A:2B:3C:4D:5E"));
    page->ui.brandId->setText(QStringLiteral("A01"));
    page->ui.processNum->setText(QStringLiteral("2"));
    view.stbId(QStringLiteral("0010302110300020001A2B3C4D5E6F"));
    view.clearResults();
    for (int item : {1, 2, 3})
        view.itemResult(item, ItemMark::Passed);
    view.itemResult(4, ItemMark::Failed);
    // Keys 1 to 5 pass and 6 to 8 fail.
    for (int key = 1; key <= 8; ++key)
        view.keyResult(key, key <= 5 ? ItemMark::Passed : ItemMark::Failed);
    // Four of six selected items done: the bar's range becomes 0..6 with value 4.
    view.progress(4, 6);
    view.stationState(StationState::SelfCheckFailed);
    // Lets the posted widget updates be handled and painted before the grab.
    QCoreApplication::processEvents();
    shoot(&window, QStringLiteral("production-overall-test-") + suffix);

    FunctionConfig functions;
    functions.config = functions.webAudioVideo = functions.stbTest = true;
    for (int i = 0; i < 6; ++i)
        functions.items[size_t(i)] = true;
    functions.keyByKey = true;
    // The empty save function means Save in this dialog always reports a failure.
    FunctionConfigDialog dialog(functions, dialogs, {}, &window);
    dialog.show();
    QCoreApplication::processEvents();
    shoot(&dialog, QStringLiteral("production-function-config-") + suffix);
    dialog.hide();
    // Leaves the page blank and idle for whatever the walk shows next.
    view.clearResults();
    view.stationState(StationState::Idle);
}

} // namespace bw::production::ui
