/*
 * Runs the board tests over a BoardTestLink and reads back the results a box has stored. run
 * checks the selection, starts the box, connects and reads the STB ID. It then hands each selected
 * item, in item order, to RunTestItem, which exchanges one frame and, for operator items, asks the
 * operator and sends the verdict. The first item that does not pass ends the run; the link is then
 * closed and one closing message is shown. BoardTestView gets the STB ID, a mark per item or key
 * and the progress as they happen, and BoardTestResult keeps them for the log.
 */
#include "production/BoardTests.h"

#include "production/BoardTestTexts.h"

namespace bw::production {
namespace bt = boardtexts;
namespace {

// The items the operator watches or listens to: their notice and their question.
struct OperatorItem {
    int item;
    const char* notice;
    const char* question;
};
// Items 3, 5, 6, 7, 8 and 12 get a notice before their request and a Yes/No question after a
// usable reply. For every other item operatorItem returns null.
constexpr OperatorItem kOperatorItems[] = {
    {3, bt::kNoticeLed, bt::kAskLed},
    {5, bt::kNoticeAudioLr, bt::kAskAudioLr},
    {6, bt::kNoticeSpdif, bt::kAskSpdif},
    {7, bt::kNoticeCvbs, bt::kAskCvbs},
    {8, bt::kNoticeHdmi, bt::kAskHdmi},
    {12, bt::kNoticeWifi, bt::kAskWifi},
};

const OperatorItem* operatorItem(int item)
{
    for (const OperatorItem& o : kOperatorItems)
        if (o.item == item)
            return &o;
    return nullptr;
}

Message text(const char* source, Icon icon, QStringList args = {})
{
    return Message {bt::kContext, source, icon, std::move(args)};
}

// Maps an item number to one log character: items 1 to 9 give '1' to '9', item 10 gives 'A' and
// item 12 gives 'C'.
char itemCharacter(int item)
{
    return item <= 9 ? char('0' + item) : char('A' + item - 10);
}

} // namespace

// Writes one character per selected item in item order, so with items 2, 10 and 12 selected the
// column reads "2AC".
QByteArray BoardTestResult::logItems(const std::array<bool, kItemCount>& selected) const
{
    QByteArray out;
    for (int i = 0; i < kItemCount; ++i)
        if (selected[size_t(i)])
            out += itemCharacter(i + 1);
    return out;
}

QByteArray BoardTestResult::logResults(const std::array<bool, kItemCount>& selected) const
{
    QByteArray out;
    for (int i = 0; i < kItemCount; ++i) {
        if (!selected[size_t(i)])
            continue;
        const int r = results[size_t(i)];
        // Only a pass gives '1'. Failed, link lost and not available all give '0'. kItemNotRun,
        // which stays on items after the one that ended the run, gives '2'.
        out += r == kItemPassed ? '1' : r == kItemNotRun ? '2' : '0';
    }
    return out;
}

bool checkItemSelection(const std::array<bool, kItemCount>& items, Reporter& reporter)
{
    int chosen = 0;
    for (bool on : items)
        chosen += on ? 1 : 0;
    // The WiFi rule is checked before the empty check. So WiFi together with any other item, for
    // example items 3 and 12 (chosen 2), is refused with the coexistence warning.
    if (items[size_t(kWifiItem - 1)] && chosen > 1) {
        reporter.show(text(bt::kCoexistence, Icon::Warning));
        return false;
    }
    if (chosen == 0) {
        reporter.show(text(bt::kNoItems, Icon::Warning));
        return false;
    }
    return true;
}

BoardTestRun::BoardTestRun(BoardTestLink& link, Reporter& reporter, BoardTestView& view, Clock& clock)
    : m_link(link)
    , m_reporter(reporter)
    , m_view(view)
    , m_clock(clock)
{
}

int BoardTestRun::show(const char* source, Icon icon, QStringList args)
{
    return m_reporter.show(text(source, icon, std::move(args)));
}

BoardTestResult BoardTestRun::run(const BoardTestRequest& request, const BoardTestWording& wording)
{
    BoardTestResult result;
    // The prefill lets selected items that are never reached keep kItemNotRun. A refused selection
    // returns here with end still Refused and nothing sent.
    result.results.fill(kItemNotRun);
    if (!checkItemSelection(request.items, m_reporter))
        return result;

    m_reporter.status(text(bt::kConnecting, Icon::Information));
    const std::string address = request.address.toStdString();
    if (!m_link.Start(address, request.udpPort, m_clock)) {
        show(wording.startFailed ? wording.startFailed : bt::kStartFailed, Icon::Error);
        result.end = BoardTestEnd::StartFailed;
        return result;
    }
    if (m_link.Connect(address, request.tcpPort) != 0) {
        show(wording.startFailed ? wording.startFailed : bt::kTestLinkFailed, Icon::Error);
        result.end = BoardTestEnd::LinkFailed;
        return result;
    }
    const auto id = m_link.ReadStbId();
    if (!id) {
        m_link.Close();
        show(bt::kStbIdFailed, Icon::Error);
        result.end = BoardTestEnd::NoStbId;
        return result;
    }
    result.stbId = QByteArray::fromStdString(id->id);
    m_view.stbId(QString::fromLatin1(result.stbId));

    m_reporter.status(text(bt::kTesting, Icon::Information));
    m_view.clearResults();
    // total counts the selected items. done rises even for the item that fails, so a run that
    // stops early ends with done below total.
    int total = 0;
    for (bool on : request.items)
        total += on ? 1 : 0;
    int done = 0;
    m_view.progress(0, total);
    result.end = BoardTestEnd::Completed;
    for (int item = 1; item <= kItemCount; ++item) {
        if (!request.items[size_t(item - 1)])
            continue;
        // keyByKey's kItemNotAvailable and kItemFailed both mark the item Failed and end the run
        // as ItemFailed. Only kItemLinkLost gives Disconnected.
        const int r = RunTestItem(item, request, result, wording);
        result.results[size_t(item - 1)] = r;
        m_view.itemResult(item, r == kItemPassed ? ItemMark::Passed : ItemMark::Failed);
        m_view.progress(++done, total);
        if (r == kItemLinkLost) {
            result.end = BoardTestEnd::Disconnected;
            break;
        }
        if (r != kItemPassed) {
            result.end = BoardTestEnd::ItemFailed;
            break;
        }
    }
    m_link.Close();
    switch (result.end) {
    case BoardTestEnd::Disconnected: show(bt::kDisconnected, Icon::Error); break;
    case BoardTestEnd::ItemFailed: show(bt::kTestFailed, Icon::Error); break;
    default: show(bt::kCompleted, Icon::Information); break;
    }
    return result;
}

// A lost link becomes kItemLinkLost. Any other fault shows the damaged-reply message with the
// link's last fault name and counts as a failed item.
int BoardTestRun::replyProblem(ReplyResult r)
{
    if (r == ReplyResult::LinkLost)
        return kItemLinkLost;
    show(bt::kDamagedReply, Icon::Error, {QString::fromLatin1(frameFaultName(m_link.lastFault()))});
    return kItemFailed;
}

int BoardTestRun::RunTestItem(int item, const BoardTestRequest& request, BoardTestResult& result, const BoardTestWording& wording)
{
    if (item == kPanelKeyItem && request.keyByKey)
        return keyByKey(request, result);
    const OperatorItem* op = operatorItem(item);
    if (op)
        show(op->notice, Icon::Information);
    const uint8_t code = kItemCodes[size_t(item - 1)];
    // Only the NAND item carries a parameter. The disk item also waits diskWait instead of
    // replyWait.
    const TestFrame frame = m_link.request(code, item == kNandItem ? kNandParameter : kUnused);
    const auto& t = m_link.timings();
    if (item == kDiskItem)
        m_reporter.status(text(bt::kDiskRepairing, Icon::Information));
    TestFrame reply {};
    const ReplyResult r = m_link.Exchange(frame, reply, item == kDiskItem ? t.diskWait : t.replyWait);
    if (r != ReplyResult::Ok)
        return replyProblem(r);
    // Byte 3 of the reply is the status. A wrong-command status fails any item, and a failed
    // status on the LED item fails it without asking the operator.
    if (reply[3] == kStatusWrongCommand) {
        show(bt::kWrongCommand, Icon::Error);
        return kItemFailed;
    }
    if (item == kLedItem && reply[3] == kStatusFailed) {
        show(bt::kLedFailed, Icon::Error);
        return kItemFailed;
    }
    // For operator items the operator's answer decides; the reply status matters only for the two
    // cases above.
    if (op)
        return operatorVerdict(frame, item, wording);
    return reply[3] == kStatusPassed ? kItemPassed : kItemFailed;
}

// Reached only for items in kOperatorItems, so operatorItem is not null here. The answer 1 from
// the question means Yes, and the verdict frame is built from the original request.
int BoardTestRun::operatorVerdict(const TestFrame& request, int item, const BoardTestWording& wording)
{
    const char* question = operatorItem(item)->question;
    if (item == kWifiItem && wording.wifiQuestion)
        question = wording.wifiQuestion;
    const bool yes = show(question, Icon::Question) == 1;
    // The STB learns the verdict; it sends nothing back.
    if (!m_link.Send(verdictFrame(request, yes)))
        return kItemLinkLost;
    return yes ? kItemPassed : kItemFailed;
}

int BoardTestRun::keyByKey(const BoardTestRequest& request, BoardTestResult& result)
{
    // Only 7 or 8 keys have a key-by-key test. Any other count returns not available, which still
    // ends the run as ItemFailed.
    if (request.panelKeys != 7 && request.panelKeys != 8) {
        show(bt::kKeysUnavailable, Icon::Error);
        return kItemNotAvailable;
    }
    // The request is sent without waiting for a reply; ReadKeys then collects the key reports.
    if (!m_link.Send(m_link.request(kCodePanelKeys)))
        return kItemLinkLost;
    const KeyRun run = m_link.ReadKeys(request.panelKeys);
    result.keys.assign(size_t(request.panelKeys), kItemFailed);
    // Keys pass in order. With 8 keys and passedKeys 5, keys 1 to 5 are marked Passed, keys 6 to 8
    // Failed, and the item fails. The marks are set before run.result is checked, so a lost link
    // still shows how far the keys got.
    for (int k = 0; k < request.panelKeys; ++k) {
        const bool passed = k < run.passedKeys;
        result.keys[size_t(k)] = passed ? kItemPassed : kItemFailed;
        m_view.keyResult(k + 1, passed ? ItemMark::Passed : ItemMark::Failed);
    }
    if (run.result != ReplyResult::Ok)
        return replyProblem(run.result);
    if (run.wrongCommand)
        show(bt::kWrongCommand, Icon::Error);
    return run.passedKeys == request.panelKeys ? kItemPassed : kItemFailed;
}

// Unlike run, this closes the link whatever happened. A failure to start, connect or read gives
// the single "Check failed!" message.
bool CheckStoredResults(BoardTestLink& link, const BoardTestRequest& where, Reporter& reporter, BoardTestView& view,
    std::array<int, kItemCount>* stored)
{
    const std::string address = where.address.toStdString();
    // The check needs the test service as a run does, but without the growing start waits.
    FastClock noWait;
    std::optional<std::array<int, kItemCount>> results;
    if (link.Start(address, where.udpPort, noWait) && link.Connect(address, where.tcpPort) == 0)
        results = link.ReadStoredResults();
    link.Close();
    if (!results) {
        reporter.show(text(bt::kCheckFailed, Icon::Error));
        return false;
    }
    for (int i = 0; i < kItemCount; ++i) {
        const int r = (*results)[size_t(i)];
        if (r == 3 || r == 0)
            view.itemResult(i + 1, r == 3 ? ItemMark::Passed : ItemMark::Failed);
    }
    // stored is written only after a successful read; on failure it is left untouched.
    if (stored)
        *stored = *results;
    return true;
}

} // namespace bw::production
