// Auto connect against the simulated box: a box that arrives is connected once, a box that
// leaves ends the session, nothing happens while no box is there, and a stop ends the thread
// at once. The 3 s waits run through a fast clock.
#include "production/station/AutoConnectProbe.h"
#include "common/SimFixture.h"

#include <QElapsedTimer>
#include <mutex>

using namespace bw;
using namespace bw::production;

namespace bwtest {
namespace {

// Polls `done` for up to 5 s of real time.
bool eventually(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 5000)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class AutoConnect : public SimFixture {
protected:
    ProbeHooks hooks()
    {
        ProbeHooks h;
        h.sessionOpen = [this] { return session.load(); };
        h.connect = [this](PauseInterrupt&) {
            ++connects;
            session = true;
        };
        h.boxLeft = [this] {
            ++departures;
            session = false;
        };
        return h;
    }

    FastClock clock {std::chrono::microseconds(1000)};
    AutoConnectProbe probe {clock};
    std::atomic<bool> session {false};
    std::atomic<int> connects {0};
    std::atomic<int> departures {0};
};

TEST_F(AutoConnect, ConnectsAnArrivingBoxOnceAndDisconnectsWhenItLeaves)
{
    startSim();
    probe.start(QStringLiteral("127.0.0.1"), sim->port(), hooks());
    ASSERT_TRUE(eventually([&] { return connects == 1; }));
    const int knocks = probe.knocks();
    ASSERT_TRUE(eventually([&] { return probe.knocks() > knocks + 3; }));
    EXPECT_EQ(connects, 1) << "a box with an open session is not connected again";
    EXPECT_EQ(departures, 0);

    sim->leave();
    ASSERT_TRUE(eventually([&] { return departures == 1; }));
    EXPECT_FALSE(session);
    sim->arrive();
    ASSERT_TRUE(eventually([&] { return connects == 2; }));
    probe.stop();
    EXPECT_FALSE(probe.running());
    // The 50 ms before each connect and the 3 s between knocks, nothing else.
    for (auto p : clock.pauses())
        EXPECT_TRUE(p == std::chrono::milliseconds(50) || p == std::chrono::milliseconds(3000)) << p.count();
}

TEST_F(AutoConnect, NoBoxNoActionAndStopIsPrompt)
{
    startSim();
    const uint16_t port = sim->port();
    sim->leave();
    probe.start(QStringLiteral("127.0.0.1"), port, hooks());
    ASSERT_TRUE(eventually([&] { return probe.knocks() >= 5; }));
    EXPECT_EQ(connects, 0);
    EXPECT_EQ(departures, 0);

    // A probe waiting its real 3 s stops at once.
    AutoConnectProbe slow;
    slow.start(QStringLiteral("127.0.0.1"), port, hooks());
    ASSERT_TRUE(eventually([&] { return slow.knocks() == 1; }));
    QElapsedTimer t;
    t.start();
    slow.stop();
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(slow.knocks(), 1);
}

TEST_F(AutoConnect, KnockAnswers)
{
    startSim();
    const uint16_t port = sim->port();
    EXPECT_TRUE(probeTcp(QStringLiteral("127.0.0.1"), port, std::chrono::milliseconds(1000)));
    EXPECT_FALSE(probeTcp(QStringLiteral("not an address"), port, std::chrono::milliseconds(1000)));
    sim->leave();
    EXPECT_FALSE(probeTcp(QStringLiteral("127.0.0.1"), port, std::chrono::milliseconds(1000)));
    PauseInterrupt stopped;
    stopped.trigger();
    EXPECT_FALSE(probeTcp(QStringLiteral("127.0.0.1"), port, std::chrono::milliseconds(1000), &stopped));
}

} // namespace
} // namespace bwtest
