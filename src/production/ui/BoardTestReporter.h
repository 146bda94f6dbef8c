#pragma once
// The station sequence's reporter and view on the board-test page: dialogs for messages and
// questions, the tips line, the STB ID, the result pictures, the progress bar and the status
// picture. The sequence runs on a worker; every call is carried out on the page's thread and
// waited for, so the operator sees each step in order.
#include "common/Reporter.h"
#include "production/StationSequence.h"

namespace bw::app {
class Dialogs;
}

namespace bw::production::ui {

class BoardTestPage;

class BoardTestReporter : public Reporter, public StationView {
public:
    BoardTestReporter(BoardTestPage& page, app::Dialogs& dialogs);

    int show(const Message& message) override;
    void status(const Message& text) override;
    void caption(Control, const Message&) override { }
    void enable(Control, bool) override { }
    void label(Label which, const QString& text) override;
    void clearAndFocus(Control) override { }
    void refresh(Refresh) override { }

    void stbId(const QString& id) override;
    void clearResults() override;
    void itemResult(int item, ItemMark mark) override;
    void keyResult(int key, ItemMark mark) override;
    void progress(int done, int total) override;
    void stationState(StationState state) override;
    void scanFields(const ScanFields& fields) override;

private:
    void onGui(const std::function<void()>& f);
    BoardTestPage& m_page;
    app::Dialogs& m_dialogs;
};

} // namespace bw::production::ui
