/*
 * Shoots the production window once per sheet tab, leaving the last tab current. Then, if there is
 * a configuration page, it shoots the status picture in every state and restores the state it had
 * before.
 */
#include "production/ui/StationScreenshots.h"

#include "app/ProductionMainWindow.h"
#include "app/ProductionSheet.h"
#include "production/ui/ConfigurationPage.h"

namespace bw::production::ui {

void shootStation(app::ProductionMainWindow& window, const Shoot& shoot, const QString& suffix)
{
    app::ProductionSheet* sheet = window.sheet();
    for (int tab = 0; tab < sheet->count(); ++tab) {
        sheet->setCurrentIndex(tab);
        shoot(&window, QStringLiteral("production-tab%1-").arg(tab) + suffix);
    }
    ConfigurationPage* page = window.configurationPage();
    if (!page)
        return;
    StatusPicture* picture = page->ui.statusPicture;
    const StationState before = picture->state();
    // The loop assumes the states run from 0 to SelfCheckFailed, with names giving one entry per
    // value in that order.
    static const char* const names[] = {"idle", "connecting", "connected", "connection-failed", "configuring", "config-passed",
        "config-failed", "self-check-running", "self-check-passed", "self-check-failed"};
    for (int s = 0; s <= int(StationState::SelfCheckFailed); ++s) {
        picture->setState(StationState(s));
        shoot(picture, QStringLiteral("status-%1-").arg(QLatin1String(names[s])) + suffix);
    }
    picture->setState(before);
}

} // namespace bw::production::ui
