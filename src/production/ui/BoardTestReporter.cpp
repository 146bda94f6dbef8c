/*
 * Carries each reporter and view call from the station sequence onto the board-test page's widgets
 * and dialogs. Every method wraps its widget work in onGui, which hands it to app::runOnThreadOf
 * on the page's thread. The lambdas capture arguments and locals by reference, so they hold only
 * while that call has run the work before it returns. Calls the page has no widget for are
 * dropped.
 */
#include "production/ui/BoardTestReporter.h"

#include "app/Dialogs.h"
#include "app/OperationRunner.h"
#include "production/ui/BoardTestPage.h"
#include "production/ui/ItemResultMark.h"
#include "production/ui/StatusPicture.h"

namespace bw::production::ui {

BoardTestReporter::BoardTestReporter(BoardTestPage& page, app::Dialogs& dialogs)
    : m_page(page)
    , m_dialogs(dialogs)
{
}

void BoardTestReporter::onGui(const std::function<void()>& f)
{
    // The page is the thread anchor: work always runs where the page lives, whatever thread the
    // sequence calls from.
    app::runOnThreadOf(&m_page, f);
}

int BoardTestReporter::show(const Message& message)
{
    // answer is filled inside the lambda; returning it straight after relies on onGui having run
    // the dialog already.
    int answer = 0;
    onGui([&] { answer = m_dialogs.show(message); });
    return answer;
}

void BoardTestReporter::status(const Message& text)
{
    onGui([&] { m_page.ui.tipsLabel->setText(text.text()); });
}

void BoardTestReporter::label(Label which, const QString& text)
{
    // Only the STB type label has a place here; it goes to the tips line, and any other label is
    // ignored.
    if (which == Label::StbType)
        onGui([&] { m_page.ui.tipsLabel->setText(text); });
}

void BoardTestReporter::stbId(const QString& id)
{
    onGui([&] { m_page.ui.stbId->setText(id); });
}

void BoardTestReporter::clearResults()
{
    onGui([&] {
        for (int i = 1; i <= 12; ++i)
            m_page.itemMark(i)->setMark(ItemMark::NotTested);
        for (int k = 1; k <= 8; ++k)
            m_page.keyMark(k)->setMark(ItemMark::NotTested);
    });
}

void BoardTestReporter::itemResult(int item, ItemMark mark)
{
    onGui([&] { m_page.itemMark(item)->setMark(mark); });
}

void BoardTestReporter::keyResult(int key, ItemMark mark)
{
    // keyMark indexes an eight-slot array with key - 1, so keys outside 1..8 are dropped rather
    // than passed on.
    if (key >= 1 && key <= 8)
        onGui([&] { m_page.keyMark(key)->setMark(mark); });
}

void BoardTestReporter::progress(int done, int total)
{
    onGui([&] {
        // A total of 0 becomes a range of 0..1, so progress(0, 0) shows an empty bar instead of a
        // 0..0 range.
        m_page.ui.progressBar->setRange(0, std::max(total, 1));
        m_page.ui.progressBar->setValue(done);
    });
}

void BoardTestReporter::stationState(StationState state)
{
    onGui([&] { m_page.statusPicture()->setState(state); });
}

void BoardTestReporter::scanFields(const ScanFields& fields)
{
    onGui([&] { m_page.showScanFields(fields); });
}

} // namespace bw::production::ui
