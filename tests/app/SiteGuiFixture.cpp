/*
 * Brings up the simulated STB, points the site window at it and lets tests wait for the window's
 * worker and read back what the simulator stored. startSim must run before openSite, which takes
 * the simulator's port and writes selfinfo.ini for the window to read. waitIdle pumps the GUI
 * event loop while the controller is busy, so results queued by the worker can arrive. simBasic
 * and simRecord decode the simulator's raw record bytes the way the program does. TearDown
 * destroys the window before stopping the simulator.
 */
#include "SiteGuiFixture.h"

#include "SimRecords.h"
#include "config/RecordWire.h"
#include "site/ui/ConnectPage.h"

#include <QElapsedTimer>

namespace bwtest {

void SiteGuiFixture::startSim(const QJsonObject& configuration, stbsim::SimProfile profile)
{
    std::string error;
    // ASSERT_* in a void function returns early, so on failure sim stays null and no simulator
    // starts.
    ASSERT_TRUE(stbsim::loadConfiguration(configuration, profile, error)) << error;
    sim = std::make_unique<stbsim::StbSimulator>(std::move(profile));
    // Port 0 lets the system choose a free port; sim->port() reports the chosen one to openSite.
    ASSERT_TRUE(sim->start({"127.0.0.1:0"}, error)) << error;
}

void SiteGuiFixture::openSite(const QString& password)
{
    app->clock = &clock;
    // Each link step waits at most 3 seconds, which bounds how long a failing test can hang.
    app->linkContext.defaultWait = std::chrono::seconds(3);
    app->linkContext.connectWait = std::chrono::seconds(3);
    // Without a simulator, port 10042 is used and nothing is listening there.
    app->stbPort = sim ? sim->port() : 10042;
    // Gives the window its initial address and system password; the window reads this file, so it
    // is written before the window is built.
    dir.write(QStringLiteral("selfinfo.ini"), "[Other]\r\nInitIP=127.0.0.1\r\nSysPwd=" + password.toLatin1() + "\r\n");
    site = std::make_unique<bw::app::SiteMainWindow>(*app);
    site->show();
}

::testing::AssertionResult SiteGuiFixture::waitIdle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // Polls busy() and processes events for up to 10 ms each round; passes the ms limit (10000 by
    // default) and the wait fails.
    while (controller().busy()) {
        if (timer.elapsed() > ms)
            return ::testing::AssertionFailure() << "the operation did not finish in " << ms << " ms";
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Settles once more so the last updates posted by the worker reach the widgets before the
    // caller checks them.
    settle();
    return ::testing::AssertionSuccess();
}

void SiteGuiFixture::connectAndRead()
{
    ASSERT_TRUE(controller().connectStb());
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(controller().state().sessionUp);
    ASSERT_TRUE(controller().readConfig());
    ASSERT_TRUE(waitIdle());
}

bw::config::Record SiteGuiFixture::simBasic()
{
    const std::vector<uint8_t> wire = sim->profile().records[64];
    // The reply length decides the DRM supplier, and the supplier selects which basic-record
    // layout the bytes follow.
    const int drm = bw::config::drmSupplierForReplyLength(uint32_t(wire.size()));
    bw::config::Record r = bw::config::Record::basic(bw::config::basicLayoutIndex(drm));
    r.assignBytes(wire);
    // Converts the wire bytes for that supplier, so the returned record reads in host order.
    bw::config::RecordFromWire(r.bytes(), drm);
    return r;
}

bw::config::Record SiteGuiFixture::simRecord(bw::config::RecordKind kind)
{
    bw::config::Record r(kind);
    const auto codes = bw::config::supplementaryCodes(kind);
    // Takes the bytes the simulator holds under the kind's read code.
    r.assignBytes(sim->profile().records[codes->read]);
    bw::config::supplementaryFromWire(kind, r.bytes());
    return r;
}

void SiteGuiFixture::TearDown()
{
    // The window goes first, so it is gone before the simulator it talks to stops.
    site.reset();
    if (sim)
        sim->stop();
}

} // namespace bwtest
