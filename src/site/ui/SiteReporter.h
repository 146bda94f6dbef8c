#pragma once
// The site workflows' reporter on the widgets of the sheet: messages through the dialogs,
// status, captions, enabling, result labels and refreshes on the connect page and the
// configuration pages. Workflows run on a worker thread; every call is carried out on the GUI
// thread and waited for, so the user sees each step in the order the workflow took it.
#include "common/Reporter.h"

#include <QHash>
#include <QPointer>
#include <optional>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class SiteSheet;

class SiteReporter : public Reporter {
public:
    SiteReporter(app::AppContext& app, SiteSheet& sheet);

    int show(const Message& message) override;
    void status(const Message& text) override;
    void caption(Control control, const Message& text) override;
    void enable(Control control, bool on) override;
    void label(Label which, const QString& text) override;
    void labelText(Label which, const Message& text) override;
    void clearAndFocus(Control control) override;
    void refresh(Refresh what) override;

    // After a language change: the captions, labels and status given so far, in the new
    // language.
    void recaption();
    // The caption a workflow last gave to a control (its English source), or nullptr.
    const char* captionSource(Control control) const;

private:
    void onGui(const std::function<void()>& f);

    app::AppContext& m_app;
    SiteSheet& m_sheet;
    void showLabel(Label which, const QString& text);

    // GUI thread only:
    QHash<int, Message> m_captions;
    QHash<int, Message> m_labels; // labels given in the user's language
    std::optional<Message> m_status;
};

} // namespace bw::site::ui
