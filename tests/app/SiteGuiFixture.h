#pragma once
// The site window over an in-process simulator: the GUI fixture plus a simulated STB with a
// configuration given by field name, and helpers to wait for the window's worker.
#include "GuiFixture.h"
#include "StbSimulator.h"
#include "app/SiteMainWindow.h"
#include "common/Clock.h"
#include "config/Record.h"
#include "site/ui/SiteSheet.h"
#include "site/ui/SiteController.h"

#include <QJsonObject>

namespace bwtest {

class SiteGuiFixture : public GuiFixture {
protected:
    // Starts the simulator holding `configuration` ({"Basic": {...}, "Vlan": {...}}).
    void startSim(const QJsonObject& configuration, stbsim::SimProfile profile = {});
    // Opens the site window pointed at the simulator.
    void openSite(const QString& password = QStringLiteral("123456"));
    // Lets the window's worker finish (the GUI thread keeps serving it meanwhile).
    ::testing::AssertionResult waitIdle(int ms = 10000);
    void connectAndRead();

    // The basic record the simulator holds now, in host order.
    bw::config::Record simBasic();
    bw::config::Record simRecord(bw::config::RecordKind kind);

    bw::site::ui::SiteSheet& sheet() { return *site->sheet(); }
    bw::site::ui::SiteController& controller() { return *sheet().controller(); }
    template <typename W> W* widget(QWidget* page, const char* name) { return page->findChild<W*>(QLatin1String(name)); }

    void TearDown() override;

    bw::FastClock clock;
    std::unique_ptr<stbsim::StbSimulator> sim;
    std::unique_ptr<bw::app::SiteMainWindow> site;
};

} // namespace bwtest
