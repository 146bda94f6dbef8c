/*
 * Shared setup for board tests. BoardTestFixture starts a stbsim::BoardTestService on loopback
 * ports picked by the system and builds requests aimed at it. It drives BoardTestRun through a
 * link with short timings, a reporter that answers questions from a script, a RecordingView and a
 * FastClock. Each run() makes a fresh answer script and runner, but the link, reporter, view and
 * clock belong to the fixture and are reused, so a test that loops over cases must clear the
 * reporter or view itself. startService must come before request(), because request() reads the
 * service's ports.
 */
#pragma once
// Board tests against the simulated board-test service: a started service, a link with short
// waits, a fast clock, a reporter answering from a script, and a view that records.
#include "BoardTestService.h"
#include "common/TextLines.h"
#include "production/AnsweringReporter.h"
#include "production/BoardTests.h"
#include "production/StationSequence.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace bwtest {

// Keeps each view call except progress as one text line in events, in call order, so tests can
// compare whole sequences or search them with contains and filter; progress keeps only its latest
// pair.
class RecordingView : public bw::production::StationView {
public:
    void stbId(const QString& id) override { events << QStringLiteral("id %1").arg(id); }
    void clearResults() override { events << QStringLiteral("clear"); }
    void itemResult(int item, bw::production::ItemMark mark) override
    {
        events << QStringLiteral("item %1 %2").arg(item).arg(QLatin1String(markName(mark)));
    }
    void keyResult(int key, bw::production::ItemMark mark) override
    {
        events << QStringLiteral("key %1 %2").arg(key).arg(QLatin1String(markName(mark)));
    }
    void progress(int done, int total) override { lastProgress = {done, total}; }
    // Passed prints as pass, Failed as fail and any other mark as none, giving event lines such as
    // "item 5 fail".
    static const char* markName(bw::production::ItemMark m)
    {
        return m == bw::production::ItemMark::Passed ? "pass" : m == bw::production::ItemMark::Failed ? "fail" : "none";
    }
    QStringList events;
    // Stays at (-1, -1) until the first progress call, so a test can tell that progress was never
    // reported.
    std::pair<int, int> lastProgress {-1, -1};
};

class BoardTestFixture : public ::testing::Test {
public:
    // The 500 ms waits on replies, keys and disk let silent or dropped replies end the run quickly
    // while still giving the service thread time to answer; startListen is shorter still.
    static bw::production::TestLinkTimings fastTimings()
    {
        using namespace std::chrono_literals;
        bw::production::TestLinkTimings t;
        t.startListen = 20ms;
        t.replyWait = t.keyWait = t.diskWait = 500ms;
        return t;
    }
    // Replaces any earlier service, so a test looping over cases gets a fresh one each time. Port
    // 0 makes the system choose free TCP and UDP ports. ASSERT_TRUE in a void helper only returns
    // from the helper, so the test body goes on after a failed start.
    void startService(stbsim::SimBoardTest config = {})
    {
        service = std::make_unique<stbsim::BoardTestService>(std::move(config));
        std::string error;
        ASSERT_TRUE(service->start("127.0.0.1:0", "127.0.0.1:0", error)) << error;
    }
    // Item numbers are 1-based: item 1 sets items[0] and item 12 sets items[11]. An empty list
    // selects nothing.
    bw::production::BoardTestRequest request(std::initializer_list<int> items) const
    {
        bw::production::BoardTestRequest r;
        r.address = QStringLiteral("127.0.0.1");
        r.tcpPort = service->tcpPort();
        r.udpPort = service->udpPort();
        for (int i : items)
            r.items[size_t(i - 1)] = true;
        return r;
    }
    // The service works on its own thread: a frame that gets no reply (a verdict) may still be
    // on its way when the tool is done.
    std::vector<bw::production::TestFrame> framesAfter(size_t count)
    {
        // Polls every millisecond for up to two seconds. If too few frames arrive, the shorter
        // list is returned and the caller's size check reports it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        auto frames = service->framesReceived();
        while (frames.size() < count && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frames = service->framesReceived();
        }
        return frames;
    }
    // An empty answers string gives a script with no answers. questionsAsked is overwritten on
    // every run, so it always describes the latest run only.
    bw::production::BoardTestResult run(const bw::production::BoardTestRequest& r, const char* answers = "")
    {
        bw::production::AnswerScript script {QByteArray(answers)};
        // std::ref passes the script by reference, so the asked() read after the run sees the
        // questions this run put to it.
        bw::production::AnsweringReporter answering(reporter, std::ref(script));
        bw::production::BoardTestRun runner(link, answering, view, clock);
        auto result = runner.run(r);
        questionsAsked = script.asked();
        return result;
    }

    std::unique_ptr<stbsim::BoardTestService> service;
    // A single link lives for the whole fixture, so tests can check after a run that it was left
    // closed.
    bw::production::BoardTestLink link {fastTimings()};
    bw::RecordingReporter reporter;
    RecordingView view;
    bw::FastClock clock;
    qsizetype questionsAsked = 0;
};

} // namespace bwtest
