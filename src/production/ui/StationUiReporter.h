#pragma once
// The station workflows' reporter on the configuration page: messages through the dialogs,
// captions, enabling, the STB type and self-check labels, the looks and the status picture.
// Workflows run on a worker thread; each call is carried out on the page's thread and waited
// for.
#include "production/station/BoxConfigure.h"

namespace bw::app {
struct AppContext;
}

namespace bw::production::ui {

class ConfigurationPage;

class StationUiReporter : public StationReporter {
public:
    StationUiReporter(app::AppContext& app, ConfigurationPage& page)
        : m_app(app)
        , m_page(page)
    {
    }
    int show(const Message& message) override;
    void status(const Message& text) override;
    void caption(Control control, const Message& text) override;
    void enable(Control control, bool on) override;
    void label(Label which, const QString& text) override;
    void clearAndFocus(Control control) override;
    void refresh(Refresh what) override;
    void picture(StationState state) override;

private:
    void onPage(const std::function<void()>& f);

    app::AppContext& m_app;
    ConfigurationPage& m_page;
};

} // namespace bw::production::ui
