/*
 * Runs the configuration station's operations for its page. Every exchange with the box goes
 * through the single m_runner: the first lambda works on the worker thread, the second runs when
 * it ends and updates the page, and a busy runner refuses a new start. Auto connect drives
 * connectStb and disconnectStb by queued calls from the probe. updateMtd works in two phases: the
 * first call requests the upgrade, and later calls fetch its information.
 */
#include "production/ui/StationController.h"

#include "app/AppContext.h"
#include "hdcp/KeyStore.h"
#include "production/LineSettings.h"
#include "production/station/MtdUpgrade.h"
#include "production/station/StationConnect.h"
#include "production/station/StationTexts.h"
#include "production/ui/ConfigurationPage.h"
#include "production/ui/StationUiReporter.h"
#include "production/ui/UpgradePasswordDialog.h"
#include "site/LineSessions.h"
#include "site/Maintenance.h"
#include "site/SiteTexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <future>

namespace bw::production::ui {

namespace t = station_text;

namespace {

LineData loadLine(const QString& settingsPath)
{
    QString error;
    std::optional<LineData> line = LineData::load(settingsPath, &error);
    if (!line) // a broken override: the compiled-in data still describes the line's types
        line = LineData::parse(LineData::compiledIn(), &error);
    // If the compiled-in data fails to parse too, a default LineData is used, so the controller is
    // never built without line data.
    return line.value_or(LineData {});
}

} // namespace

StationController::StationController(app::AppContext& app, ConfigurationPage& page)
    : QObject(&page)
    , m_app(app)
    , m_page(page)
    , m_line(loadLine(app.settings.path()))
    , m_reporter(std::make_unique<StationUiReporter>(app, page))
    , m_probe(*app.clock)
{
    // Both are defaults that setFileOpener and setUpgradePasswordPrompt replace, so updateMtd can
    // run without a desktop viewer or a modal dialog.
    m_openFile = [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    m_upgradePassword = [this] { return askUpgradePassword(); };
}

StationController::~StationController()
{
    // The probe stops first so it cannot queue another connect, then the runner drains, since
    // worker lambdas use this object's members.
    m_probe.stop();
    m_runner.waitForIdle();
}

StationReporter& StationController::reporter()
{
    return *m_reporter;
}

bool StationController::openSnRecord()
{
    // A record already open on the same path is reused and its next SN is shown again; a changed
    // snLogPath opens the new file instead.
    if (m_snRecord.isOpen() && m_snRecord.path() == m_app.snLogPath) {
        m_page.ui.nextSn->setText(m_snRecord.nextSn());
        return true;
    }
    if (!m_snRecord.open(m_app.snLogPath)) {
        m_app.dialogs.show(t::stationMessage(t::SnRecordOpenFail, Icon::Error));
        return false;
    }
    m_page.ui.nextSn->setText(m_snRecord.nextSn());
    return true;
}

bool StationController::connectStb(std::function<void()> ended)
{
    // finish calls ended on every exit path, refused or started, so a caller waiting on it, such
    // as the auto connect hook, is always released.
    auto finish = [ended] {
        if (ended)
            ended();
    };
    Ui::ConfigurationPage& ui = m_page.ui;
    if (m_runner.busy()) {
        finish();
        return false;
    }
    StationConnectInput input;
    input.address = ui.ipAddress->text().trimmed();
    input.password = ui.password->text();
    input.presetType = ui.hwType->text().toLatin1();
    input.port = m_app.stbPort;
    if (!checkStationConnect(input, reporter())) {
        finish();
        return false;
    }
    site::clearArpCache();
    ui.connectButton->setEnabled(false);
    ui.statusPicture->setState(StationState::Connecting);
    // Shared between the worker and the end callback; it starts as ConnectFailed, so a worker that
    // never assigns it reads as a failed connect.
    auto result = std::make_shared<site::ProductionConnectResult>(site::ProductionConnectResult::ConnectFailed);
    const bool started
        = m_runner.start([this, input, result] { *result = connectStation(m_app.link, m_session, reporter(), input, m_line); },
            [this, result, finish] {
                Ui::ConfigurationPage& ui = m_page.ui;
                if (*result == site::ProductionConnectResult::Up) {
                    const QByteArray type = m_session.stbTypeString();
                    ui.stbMode->setText(QString::fromLatin1(StbTypeName(type)));
                    m_page.setFormatShutdownType(m_line.isFormatAndShutdown(type));
                    m_page.showConnected();
                } else {
                    ui.statusPicture->setState(StationState::ConnectionFailed);
                    ui.connectButton->setEnabled(!ui.autoConnect->isChecked());
                    if (*result == site::ProductionConnectResult::TypeMismatch)
                        ui.sn->setEnabled(false);
                }
                finish();
            });
    if (!started)
        finish();
    return started;
}

void StationController::disconnectStb()
{
    if (m_runner.busy())
        return;
    m_app.link.Close();
    // With sessionUp cleared, configure, maintenance and updateMtd refuse until the next connect.
    m_session.sessionUp = 0;
    m_session.configAllowed = false;
    m_page.ui.statusPicture->setState(StationState::Idle);
    m_page.showDisconnected();
    resetMtd();
}

void StationController::linkDown()
{
    m_page.showDisconnected();
    resetMtd();
}

bool StationController::configure(bool formatFirst)
{
    // Unlike the maintenance buttons, configure tells the operator why it refuses: a busy runner,
    // or no session or no open link.
    if (m_runner.busy()) {
        m_app.dialogs.show(t::stationMessage(t::Busy, Icon::Warning));
        return false;
    }
    if (!sessionUp() || !m_app.link.isOpen()) {
        m_app.dialogs.show(t::stationMessage(t::NotConnected, Icon::Warning));
        return false;
    }
    Ui::ConfigurationPage& ui = m_page.ui;
    BoxInput input;
    input.fields.sn = ui.sn->text();
    input.fields.mac = ui.mac->text();
    input.fields.mac2 = ui.mac2->text();
    input.fields.nextSn = ui.nextSn->text();
    input.ip = ui.boxIp->text();
    input.settings.mode = m_page.snMode();
    input.settings.checkContinuity = ui.continuity->isChecked();
    input.settings.doubleMac = ui.doubleMac->isChecked();
    // Order mode needs the SN record open before starting; openSnRecord has already shown its
    // message when it fails.
    if (input.settings.mode == SnMode::Order && !openSnRecord())
        return false;
    ui.connectButton->setEnabled(false);
    ui.sn->setEnabled(false);
    // The HDCP flag and key store settings are copied on the page thread; the worker builds its
    // own KeyStore from the copy.
    const bool hdcpOn = m_app.hdcp.hdcpEnabled;
    const hdcp::KeyStoreSettings keySettings = m_app.hdcp.settings;
    auto result = std::make_shared<BoxResult>();
    return m_runner.start(
        [this, input, formatFirst, hdcpOn, keySettings, result] {
            // The key table connection belongs to the thread that uses it.
            hdcp::KeyStore keys(keySettings);
            StationBox box {m_app.link, m_app.store, m_session, m_line.types, *m_app.clock};
            box.hdcpEnabled = hdcpOn;
            box.keys = &keys;
            box.snRecord = &m_snRecord;
            // Workflow questions go through the reporter, which shows the dialog on the page's
            // thread; only an answer of 1 counts as yes.
            const AskYesNo ask = [this](const Message& question) { return reporter().show(question) == 1; };
            *result = formatFirst ? formatAndConfigure(box, input, reporter(), ask) : configureBox(box, input, reporter(), ask);
        },
        [this, result] {
            Ui::ConfigurationPage& ui = m_page.ui;
            m_lastBox = *result;
            const BoxResult& r = *result;
            ui.mac->setText(r.fields.mac);
            ui.mac2->setText(r.fields.mac2);
            if (m_page.snMode() == SnMode::Order)
                ui.nextSn->setText(m_snRecord.nextSn());
            // Refused and Stopped keep the connection and reopen the SN field unless the mode is
            // Fixed; Passed and Failed both show the finished-box look.
            switch (r.end) {
            case BoxEnd::Refused:
                ui.sn->setEnabled(m_page.snMode() != SnMode::Fixed);
                if (r.refusal && r.refusal->focus == Field::Mac)
                    ui.mac->setFocus();
                else if (r.refusal && r.refusal->focus == Field::Sn)
                    ui.sn->setFocus();
                break;
            case BoxEnd::Stopped:
                ui.sn->setEnabled(m_page.snMode() != SnMode::Fixed);
                ui.boxIp->setEnabled(true);
                break;
            case BoxEnd::LinkLost: linkDown(); break;
            case BoxEnd::Passed:
            case BoxEnd::Failed: m_page.showBoxDone(); break;
            }
        });
}

bool StationController::runMaintenance(const std::function<void()>& work)
{
    // Maintenance refuses without any message when busy or without a session; the caller only gets
    // false.
    if (m_runner.busy() || !sessionUp())
        return false;
    // After every maintenance run, a link that was closed during it turns the page to the
    // disconnected look and resets the MTD state.
    return m_runner.start(work, [this] {
        if (!m_app.link.isOpen())
            linkDown();
    });
}

bool StationController::reboot()
{
    return runMaintenance([this] {
        // Each action builds its own Maintenance on the worker thread; the picture returns to Idle
        // only when the action reports success.
        site::Maintenance m(m_app.link, m_session, reporter(), site::MaintenancePage::Production);
        if (m.restart())
            reporter().picture(StationState::Idle);
    });
}

bool StationController::shutdown()
{
    return runMaintenance([this] {
        site::Maintenance m(m_app.link, m_session, reporter(), site::MaintenancePage::Production);
        if (m.shutdown())
            reporter().picture(StationState::Idle);
    });
}

bool StationController::clearConfig()
{
    return runMaintenance([this] {
        site::Maintenance m(m_app.link, m_session, reporter(), site::MaintenancePage::Production);
        if (m.clearConfig())
            reporter().picture(StationState::Idle);
    });
}

bool StationController::telnet()
{
    // The caption offers to close while the box's telnet service is open (whatever the
    // language and the Alt key of the caption).
    const bool open = m_page.ui.telnetButton->property(ConfigurationPage::kCloseCaption).toBool();
    // open is read on the page thread before starting, so the worker picks Stop or Start from the
    // caption as it was when telnet was called.
    return runMaintenance([this, open] {
        site::Maintenance m(m_app.link, m_session, reporter(), site::MaintenancePage::Production);
        m.telnet(open ? site::ToggleAction::Stop : site::ToggleAction::Start);
    });
}

bool StationController::selfCheck()
{
    const QByteArray type = m_session.stbTypeString();
    return runMaintenance([this, type] {
        site::Maintenance m(m_app.link, m_session, reporter(), site::MaintenancePage::Production);
        reporter().picture(StationState::SelfCheckRunning);
        const site::SnTest snTest = [this, type](const QByteArray& sn) {
            // A scanned SN is Ok only when CheckSnBarcode returns code 1 against the line's types
            // and this box's type; every other code is reported as a wrong check value.
            return CheckSnBarcode(QString::fromLatin1(sn), m_line.types, type).code == 1 ? site::SnVerdict::Ok
                                                                                         : site::SnVerdict::WrongCheckValue;
        };
        const site::ProductionCheckResult r = m.productionCheck(false, snTest);
        reporter().picture(
            r == site::ProductionCheckResult::Passed ? StationState::SelfCheckPassed : StationState::SelfCheckFailed);
    });
}

void StationController::startAutoConnect()
{
    Ui::ConfigurationPage& ui = m_page.ui;
    // Both buttons stay disabled while the probe owns connecting and disconnecting.
    ui.connectButton->setEnabled(false);
    ui.disconnectButton->setEnabled(false);
    ProbeHooks hooks;
    // The probe counts the box as connected only while the session is up and the link is still
    // open.
    hooks.sessionOpen = [this] { return m_session.sessionUp.load() == 1 && m_app.link.isOpen(); };
    hooks.connect = [this](PauseInterrupt& stop) {
        auto ended = std::make_shared<std::promise<void>>();
        std::future<void> done = ended->get_future();
        // connectStb is queued onto this object's thread while the calling thread polls the future
        // every 20 ms; connectStb's ended callback sets it on every path.
        QMetaObject::invokeMethod(
            this, [this, ended] { connectStb([ended] { ended->set_value(); }); }, Qt::QueuedConnection);
        // Never overlap a connect: wait for it to end, unless the probe is being stopped.
        while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready && !stop.triggered()) { }
    };
    // The box leaving is handed to this object's thread too; disconnectStb ignores it while an
    // exchange runs.
    hooks.boxLeft = [this] {
        QMetaObject::invokeMethod(
            this, [this] { disconnectStb(); }, Qt::QueuedConnection);
    };
    m_probe.start(ui.ipAddress->text().trimmed(), m_app.stbPort, hooks, m_probeTimes);
}

void StationController::stopAutoConnect()
{
    m_probe.stop();
    m_page.enableActions(sessionUp() && m_app.link.isOpen());
}

void StationController::resetMtd()
{
    m_mtdUpgrading = false;
    m_page.ui.updateMtdButton->setText(QCoreApplication::translate(t::kContext, t::UpdateMtd));
    m_page.markMnemonics();
    m_page.ui.mtdStatus->clear();
}

std::optional<QString> StationController::askUpgradePassword()
{
    UpgradePasswordDialog dialog(m_app.dialogs, &m_page);
    // Any result but 1 is a cancel. On acceptance the expected password itself is returned, so
    // updateMtd's comparison passes whenever the dialog is accepted.
    if (dialog.exec() != 1)
        return std::nullopt;
    return QString::fromLatin1(kUpgradePassword);
}

bool StationController::updateMtd()
{
    if (m_runner.busy() || !sessionUp())
        return false;
    Ui::ConfigurationPage& ui = m_page.ui;
    // Second phase: once the box has accepted an upgrade, the information is fetched to a file in
    // the SN log's folder and opened; failures show the path and the error.
    if (m_mtdUpgrading) {
        const QString path = QDir(QFileInfo(m_app.snLogPath).absolutePath()).filePath(QString::fromLatin1(kUpgradeInfoFile));
        auto step = std::make_shared<MtdStep>(MtdStep::Done);
        auto error = std::make_shared<QString>();
        return m_runner.start([this, path, step, error] { *step = fetchUpgradeInfo(m_app.link, path, error.get()); },
            [this, path, step, error] {
                if (*step == MtdStep::Done) {
                    m_openFile(path);
                    return;
                }
                m_app.dialogs.show(mtdMessage(*step, path, *error));
                if (!m_app.link.isOpen())
                    linkDown();
            });
    }
    const int partition = ui.partition->currentIndex();
    // The partition index and the STB type flag give the rule: a refusal stops with its message, a
    // warning is shown, and only an allowed rule goes on.
    const PartitionRule rule = partitionRule(partition, m_app.store.flags.g_iStbType);
    if (rule.refusal) {
        m_app.dialogs.show(*rule.refusal);
        return false;
    }
    if (rule.warning)
        m_app.dialogs.show(*rule.warning);
    if (!rule.allowed)
        return false;
    // A cancelled prompt returns nullopt, which never equals the password, so it stops here too.
    if (m_upgradePassword() != QString::fromLatin1(kUpgradePassword))
        return false;
    ui.mtdStatus->setText(QString::fromUtf8(t::MtdWaiting));
    const QByteArray url = ui.updateUrl->text().toLatin1();
    auto step = std::make_shared<MtdStep>(MtdStep::Done);
    // Only a Done step enters the second phase, changing the caption to fetch the information; any
    // other step shows its message and resets the MTD state.
    return m_runner.start([this, url, partition, step] { *step = requestMtdUpgrade(m_app.link, url, partition); },
        [this, step] {
            if (*step == MtdStep::Done) {
                m_mtdUpgrading = true;
                m_page.ui.mtdStatus->setText(QString::fromUtf8(t::MtdUpgrading));
                m_page.ui.updateMtdButton->setText(QString::fromUtf8(t::GetUpgradeInfo));
                m_page.markMnemonics();
                return;
            }
            m_app.dialogs.show(mtdMessage(*step));
            resetMtd();
            if (!m_app.link.isOpen())
                linkDown();
        });
}

} // namespace bw::production::ui
