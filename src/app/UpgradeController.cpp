/*
 * Runs boot and whole-flash upgrades on the runner's worker thread. start loads the line data from
 * the settings file, then gives the worker a lambda. The lambda builds a reporter, a script
 * context and an STB link, then calls runUpgrade. Messages and state changes go back to the GUI
 * thread through runOnThreadOf. busyChanged toggles the upgrade buttons and the cancel button. One
 * cancel interrupt is shared: it is reset at each start and triggered by the cancel button and by
 * the destructor.
 */
#include "app/UpgradeController.h"

#include "app/AppContext.h"
#include "production/LineScriptTexts.h"
#include "production/ProductionTexts.h"
#include "production/ui/StatusPicture.h"
#include "site/LineSessions.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace bw::app {

namespace {

namespace t = production::script_text;

// Messages through the window's dialogs; the status line is the upgrade label. Every call
// runs on the GUI thread and is waited for.
class UpgradeReporter : public Reporter {
public:
    UpgradeReporter(AppContext& app, QWidget* window, QLabel* status)
        : m_app(app)
        , m_window(window)
        , m_status(status)
    {
    }
    int show(const Message& message) override
    {
        int answer = 0;
        // The answer is captured by reference, which works only because runOnThreadOf waits until
        // the dialog call has returned.
        runOnThreadOf(m_window, [&] { answer = m_app.dialogs.show(message); });
        return answer;
    }
    void status(const Message& text) override
    {
        runOnThreadOf(m_window, [&] { m_status->setText(text.text()); });
    }
    // The upgrade has no sheet controls, labels or pages, so these requests do nothing.
    void caption(Control, const Message&) override { }
    void enable(Control, bool) override { }
    void label(Label, const QString&) override { }
    void clearAndFocus(Control) override { }
    void refresh(Refresh) override { }

private:
    AppContext& m_app;
    QWidget* m_window;
    QLabel* m_status;
};

} // namespace

UpgradeController::UpgradeController(AppContext& app, QWidget* window, QPushButton* boot, QPushButton* flash, QPushButton* cancel,
    QLabel* status, production::ui::StatusPicture* picture)
    : QObject(window)
    , m_app(app)
    , m_window(window)
    , m_boot(boot)
    , m_flash(flash)
    , m_cancel(cancel)
    , m_status(status)
    , m_picture(picture)
    , m_arpFlush(site::clearArpCache)
{
    m_cancel->setVisible(false);
    m_picture->setVisible(false);
    connect(m_boot, &QPushButton::clicked, this, [this] { start(production::UpgradeKind::Boot); });
    connect(m_flash, &QPushButton::clicked, this, [this] { start(production::UpgradeKind::WholeFlash); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_cancelled.trigger(); });
    connect(&m_runner, &OperationRunner::busyChanged, this, [this](bool busy) {
        m_boot->setEnabled(!busy);
        m_flash->setEnabled(!busy);
        m_cancel->setVisible(busy);
    });
}

UpgradeController::~UpgradeController()
{
    // Cancelling before waiting makes a running script stop early instead of finishing the
    // upgrade. Waiting keeps `this`, which the worker captured, valid until the worker ends.
    m_cancelled.trigger();
    m_runner.waitForIdle();
}

void UpgradeController::showState(production::UpgradeState state)
{
    using production::StationState;
    // kLooks is indexed by int(state), so UpgradeState's values must map, in this order, to the
    // working, passed and failed looks.
    static constexpr StationState kLooks[] = {StationState::Configuring, StationState::ConfigPassed, StationState::ConfigFailed};
    m_state = state;
    m_picture->setState(kLooks[int(state)]);
    m_picture->setVisible(true);
}

bool UpgradeController::start(production::UpgradeKind kind)
{
    if (m_runner.busy())
        return false;
    const QString settings = m_app.settings.path();
    QString error, source;
    std::optional<production::LineData> line = production::LineData::load(settings, &error, &source);
    if (!line) {
        m_app.dialogs.show(
            Message {production::texts::kContext, production::texts::kLineDataInvalid, Icon::Error, {source, error}});
        return false;
    }
    // The interrupt is reset before the worker starts, so a cancel left over from the previous run
    // cannot stop this one.
    m_cancelled.reset();
    // The result is shared between the two lambdas: the worker writes it, and the finish callback
    // reads it afterwards.
    auto passed = std::make_shared<bool>(false);
    const QString workDir = QFileInfo(settings).absolutePath();
    return m_runner.start(
        [this, kind, passed, workDir, flush = m_arpFlush, line = std::move(*line)] {
            UpgradeReporter reporter(m_app, m_window, m_status);
            production::LineScriptContext ctx {
                line, production::LineScriptContext::runnerFor(line, workDir, &m_cancelled), reporter, *m_app.clock};
            link::StbLink link(m_app.linkContext);
            // An empty function skips the ARP flush.
            if (flush)
                flush();
            *passed = production::runUpgrade(
                kind, link, ctx, [this](production::UpgradeState s) { runOnThreadOf(m_window, [&] { showState(s); }); },
                m_app.stbPort);
        },
        [this, passed] { emit finished(*passed); });
}

} // namespace bw::app
