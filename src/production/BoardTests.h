#pragma once
// The board tests of a box: the start datagram, the STB ID, then each selected item in item
// order over the test link, with the operator's notices and questions through the reporter
// (a question is a Message with Icon::Question; the answer 1 is Yes). Check reads the results
// the box has stored.
#include "common/Clock.h"
#include "common/Reporter.h"
#include "production/BoardTestLink.h"
#include "production/BoardTestView.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

namespace bw::production {

struct BoardTestRequest {
    QString address;
    uint16_t tcpPort = kBoardTestPort;
    uint16_t udpPort = kBoardStartPort;
    std::array<bool, kItemCount> items {};
    bool keyByKey = false; // "New"
    int panelKeys = 0; // keys of the type (8 or 7); 0: no key-by-key test for it
};

// RunTestItem's results.
inline constexpr int kItemPassed = 1;
inline constexpr int kItemFailed = 0;
inline constexpr int kItemLinkLost = -1;
inline constexpr int kItemNotAvailable = -2;
inline constexpr int kItemNotRun = 2; // selected, but the run ended before it

enum class BoardTestEnd {
    Refused, // the selection is not allowed (nothing sent)
    StartFailed, // no start reply after the last wait
    LinkFailed, // the test port did not accept the connection
    NoStbId,
    ItemFailed, // "Test failed, Test ended!"
    Disconnected, // "Test disconnected, Test ended!"
    Completed, // "The test is completed"
};

struct BoardTestResult {
    BoardTestEnd end = BoardTestEnd::Refused;
    QByteArray stbId;
    std::array<int, kItemCount> results {}; // per item: 1, 0, -1, -2, or kItemNotRun
    std::vector<int> keys; // key-by-key results (1/0), key 1 first
    bool passed() const { return end == BoardTestEnd::Completed; }
    bool started() const { return end != BoardTestEnd::Refused; }
    // The board-test log's columns: "1".."9", "A".."C" per selected item, and per item
    // 1 passed, 0 failed, 2 not run.
    QByteArray logItems(const std::array<bool, kItemCount>& selected) const;
    QByteArray logResults(const std::array<bool, kItemCount>& selected) const;
};

// Texts that a caller puts in place of the usual ones (the WiFi function test).
struct BoardTestWording {
    const char* startFailed = nullptr;
    const char* wifiQuestion = nullptr;
};

class BoardTestRun {
public:
    BoardTestRun(BoardTestLink& link, Reporter& reporter, BoardTestView& view, Clock& clock = systemClock());

    BoardTestResult run(const BoardTestRequest& request, const BoardTestWording& wording = {});
    // One item on the open link: 1 passed, 0 failed, -1 link lost, -2 not available.
    int RunTestItem(int item, const BoardTestRequest& request, BoardTestResult& result, const BoardTestWording& wording);

private:
    int keyByKey(const BoardTestRequest& request, BoardTestResult& result);
    int operatorVerdict(const TestFrame& request, int item, const BoardTestWording& wording);
    int replyProblem(ReplyResult r);
    int show(const char* text, Icon icon, QStringList args = {});

    BoardTestLink& m_link;
    Reporter& m_reporter;
    BoardTestView& m_view;
    Clock& m_clock;
};

// The selection may run: the WiFi function test alone, at least one item. Shows the refusal.
bool checkItemSelection(const std::array<bool, kItemCount>& items, Reporter& reporter);

// Check: the stored results of the box (code 20). Marks 3 passed and 0 failed; 1 and 2 leave
// the item's picture alone. Returns false after "Check failed!".
bool CheckStoredResults(BoardTestLink& link, const BoardTestRequest& where, Reporter& reporter, BoardTestView& view,
    std::array<int, kItemCount>* stored = nullptr);

} // namespace bw::production
