/*
 * Ties the site sheet's pages to the STB session. It owns the shared session state, the reporter,
 * and the session, maintenance, reader and writer objects that act on the link. Each page request
 * signal becomes a job on m_runner, often with a second function for the widget work that follows.
 * Requests that touch the pages first collect every page into the store, so the job works on what
 * the user sees. Jobs that need widgets go back to the sheet's thread through runOnThreadOf.
 */
#include "site/ui/SiteController.h"

#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/FileChoice.h"
#include "app/Mnemonic.h"
#include "config/ImportExport.h"
#include "config/Validation.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"
#include "site/StbComparison.h"
#include "site/ui/BasicPage.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/DrmPage.h"
#include "site/ui/ImsPage.h"
#include "site/ui/SiteSheet.h"
#include "site/ui/SiteUiTexts.h"
#include "site/ui/VlanPage.h"

namespace bw::site::ui {

SiteController::SiteController(app::AppContext& app, SiteSheet& sheet)
    : QObject(&sheet)
    , m_app(app)
    , m_sheet(sheet)
    , m_reporter(app, sheet)
    , m_session(app.link, m_state, m_reporter, *app.clock)
    , m_maintenance(app.link, m_state, m_reporter, MaintenancePage::Site)
    , m_reader(app.link, app.store, m_state, m_reporter)
    , m_writer(app.link, app.store, m_state, m_reporter, *app.clock)
{
    // Clears the STB type on disconnect; selfCheck reads it later from the flags.
    m_session.setOnDisconnect([this] { m_app.store.flags.g_iStbType = 0; });
    // Both the live and the read-back record sets are emptied when maintenance asks for it.
    m_maintenance.setClearRecords([this] {
        m_app.store.live.clear();
        m_app.store.readBack.clear();
    });

    ConnectPage* connect = sheet.connectPage();
    QObject::connect(connect, &ConnectPage::connectRequested, this, &SiteController::connectStb);
    QObject::connect(connect, &ConnectPage::disconnectRequested, this, &SiteController::disconnectStb);
    QObject::connect(connect, &ConnectPage::selfCheckRequested, this, &SiteController::selfCheck);
    QObject::connect(connect, &ConnectPage::restartRequested, this, &SiteController::restart);
    QObject::connect(connect, &ConnectPage::telnetRequested, this, &SiteController::telnet);
    QObject::connect(connect, &ConnectPage::rpcapRequested, this, &SiteController::rpcap);
    QObject::connect(connect, &ConnectPage::relabelled, this, &SiteController::relabelConnectPage);
    BasicPage* basic = sheet.basicPage();
    QObject::connect(basic, &BasicPage::readRequested, this, &SiteController::readConfig);
    QObject::connect(basic, &BasicPage::writeRequested, this, &SiteController::writeConfig);
    QObject::connect(basic, &BasicPage::loadRequested, this, &SiteController::loadConfig);
    QObject::connect(basic, &BasicPage::exportRequested, this, &SiteController::exportConfig);
    QObject::connect(basic, &BasicPage::compareRequested, this, &SiteController::compareWithStb);
    QObject::connect(basic, &BasicPage::ipVersionChosen, this, &SiteController::readIpv6);
    QObject::connect(sheet.vlanPage(), &VlanPage::vlanReadRequested, this, &SiteController::readVlan);
    QObject::connect(sheet.imsPage(), &ImsPage::videoPhoneReadRequested, this, &SiteController::readVideoPhone);
    QObject::connect(sheet.imsPage(), &ImsPage::sipReadRequested, this, &SiteController::readSip);

    // The status text is translated from its source text here, and again in relabelConnectPage.
    connect->ui.statusLabel->setText(QCoreApplication::translate(session_text::kContext, sessionStatusText(m_state)));
    basic->ui.writeButton->setEnabled(false);
    // The configuration pages and the write button stay locked until a read or a load enables
    // them.
    sheet.setConfigEnabled(false);
}

SiteController::~SiteController()
{
    // Waits for any running job first, since jobs use the session and other members that are
    // destroyed with the controller.
    m_runner.waitForIdle();
    m_session.disconnect();
}

void SiteController::showLinkMode()
{
    QString mode;
    if (m_app.link.isOpen() && m_state.sessionUp) {
        // The mode is shown only while the link is open and the session is up; otherwise the label
        // is cleared.
        mode = m_app.link.isEncrypted() ? siteText(kEncipheredLink).arg(m_app.linkContext.keyVersion.load())
                                        : siteText(kPlainLink);
    }
    m_sheet.connectPage()->ui.modeLabel->setText(mode);
}

void SiteController::relabelConnectPage()
{
    // The form's retranslation reset these labels, so the texts the session set are written again
    // in the new language.
    showLinkMode();
    m_reporter.recaption();
    m_sheet.connectPage()->ui.statusLabel->setText(
        QCoreApplication::translate(session_text::kContext, sessionStatusText(m_state)));
}

bool SiteController::connectStb()
{
    ConnectPage* page = m_sheet.connectPage();
    SiteConnectInput input;
    input.family = page->family() == 0 ? AddressFamily::IPv4 : AddressFamily::IPv6;
    input.ipv4 = page->ui.ipv4Address->text().trimmed();
    input.ipv6 = page->ui.ipv6Address->text().trimmed();
    input.password = page->ui.systemPassword->text();
    input.port = m_app.stbPort;
    if (input.ipv4.isEmpty())
        input.ipv4 = QStringLiteral("0.0.0.0"); // the empty address control
    // Read here, on the calling thread, and copied into the job together with the inputs.
    const Language language = m_app.language.current();
    return m_runner.start([this, input, language] { m_session.connect(input, language); },
        [this] {
            showLinkMode();
            // The address is saved only when the session came up, so a failed attempt keeps the
            // previous one.
            if (m_state.sessionUp)
                m_sheet.connectPage()->rememberAddress();
        });
}

bool SiteController::disconnectStb()
{
    if (busy())
        return false;
    m_session.disconnect(); // nothing is sent
    showLinkMode();
    return true;
}

bool SiteController::readConfig()
{
    return m_runner.start([this] { m_reader.ReadStbConfiguration(); });
}

bool SiteController::writeConfig()
{
    return m_runner.start(
        [this] {
            WriteHooks hooks;
            hooks.collectFromPage = [this] {
                bool ok = false;
                // collectAll reads widgets, so it runs on the sheet's thread; its result comes
                // back through ok.
                app::runOnThreadOf(&m_sheet, [&] { ok = m_sheet.collectAll(); });
                return ok;
            };
            hooks.checkBasicRecord
                = [this](const config::Record& basic) { return config::CheckColourKey(basic, m_reporter) == 0; };
            m_lastWrite = m_writer.WriteStbConfiguration(hooks);
        },
        [this] { m_sheet.focusRefusedField(); });
}

bool SiteController::loadConfig()
{
    if (busy())
        return false;
    // The import clears the records and reports a cancelled choice itself.
    const QString chosen = app::chooseFileToOpen(m_app, app::file_purpose::loadConfig, &m_sheet,
        app::withoutMnemonic(m_sheet.basicPage()->ui.loadButton->text()), app::appText(app::text::parameterFiles));
    // An empty choice is passed on as nullopt.
    const std::optional<QString> path = chosen.isEmpty() ? std::nullopt : std::optional<QString>(chosen);
    // Without a session the file is loaded for review and export only: the STB's capabilities
    // are unknown, so nothing may be written until it is read, or loaded again, in a session.
    const bool online = m_state.sessionUp;
    return m_runner.start([this, path, online] {
        config::SiteImportHooks hooks;
        if (online)
            hooks.readCapabilities = [this] { return m_reader.importProbe() == 0; };
        hooks.setWriteEnabled = [this, online](bool on) {
            // Offline, the write button stays disabled whatever the import asks for.
            app::runOnThreadOf(&m_sheet, [&] { m_sheet.basicPage()->ui.writeButton->setEnabled(on && online); });
        };
        hooks.showRecords = [this] {
            app::runOnThreadOf(&m_sheet, [&] {
                m_sheet.showAll();
                m_sheet.setConfigEnabled(true);
            });
        };
        // The path is chosen on the calling thread before the job starts and is handed to the
        // import through this callback.
        if (config::ImportParameterIni(
                m_app.store, [path] { return path; }, m_reporter, hooks)
                == 0
            && !online)
            m_reporter.status(Message {kSiteContext, msg::loadedOffline, Icon::Information, {}});
    });
}

bool SiteController::exportConfig()
{
    // The pages are collected first so the exported file holds the edits; a refused field stops
    // the export.
    if (busy() || !m_sheet.collectAll())
        return false;
    // Runs on the calling thread, not through the runner; a cancelled save still returns true.
    config::ExportParameterIni(
        m_app.store,
        [this]() -> std::optional<QString> {
            const QString path = app::chooseFileToSave(m_app, app::file_purpose::exportConfig, &m_sheet,
                app::withoutMnemonic(m_sheet.basicPage()->ui.exportButton->text()), app::appText(app::text::parameterFiles));
            return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        },
        m_app.dialogs);
    return true;
}

bool SiteController::compareWithStb()
{
    if (busy() || !m_sheet.collectAll())
        return false;
    // Shared by both functions: the job fills it and the follow-up reads it. It stays empty when
    // preparation or comparison gives no result.
    auto changes = std::make_shared<std::optional<std::vector<config::DiffEntry>>>();
    return m_runner.start(
        [this, changes] {
            // The record as the write would send it, on a copy: the pages keep what they show.
            auto tool = std::make_unique<config::ConfigStore>(m_app.store);
            if (prepareBasicForWrite(*tool, m_reporter))
                *changes = site::compareWithStb(m_app.link, m_state, m_reporter, *tool);
        },
        [this, changes] {
            if (!*changes)
                return;
            // Any open comparison dialog is closed before the new one opens.
            if (m_compareDialog)
                m_compareDialog->close();
            m_compareDialog = new CompareDialog(std::move(**changes), &m_sheet);
            m_compareDialog->open();
        });
}

bool SiteController::selectorRead(std::function<bool(ConfigReader&)> read)
{
    // Collecting first keeps the edits on every page in the store, since showAll afterwards
    // rewrites all controls from the store.
    if (busy() || !m_sheet.collectAll())
        return false;
    return m_runner.start([this, read = std::move(read)] { read(m_reader); },
        [this] {
            m_sheet.showAll();
            m_sheet.focusRefusedField();
        });
}

bool SiteController::readIpv6(int ipVersion)
{
    return selectorRead([ipVersion](ConfigReader& r) { return r.readIpv6ForSelector(ipVersion); });
}

bool SiteController::readVlan()
{
    return selectorRead([](ConfigReader& r) { return r.readVlanForSelector(); });
}

bool SiteController::readVideoPhone()
{
    return selectorRead([](ConfigReader& r) { return r.readVideophoneForSelector(); });
}

bool SiteController::readSip()
{
    return selectorRead([](ConfigReader& r) { return r.readSipForSelector(); });
}

bool SiteController::selfCheck()
{
    // Read on the calling thread before the job starts.
    const int kind = m_app.store.flags.g_iStbType;
    return m_runner.start([this, kind] { m_maintenance.selfCheck(kind); });
}

bool SiteController::restart()
{
    return m_runner.start([this] { m_maintenance.restart(); });
}

// The caption carries the next action: the close caption stops, any other starts.
bool SiteController::telnet()
{
    const char* caption = m_reporter.captionSource(Control::TelnetButton);
    // A null caption, or any caption other than the close text, starts the service; rpcap below
    // uses the same rule.
    const ToggleAction action
        = caption && qstrcmp(caption, site_text::CloseTelnet) == 0 ? ToggleAction::Stop : ToggleAction::Start;
    return m_runner.start([this, action] { m_maintenance.telnet(action); });
}

bool SiteController::rpcap()
{
    const char* caption = m_reporter.captionSource(Control::RpcapButton);
    const ToggleAction action
        = caption && qstrcmp(caption, site_text::CloseRpcap) == 0 ? ToggleAction::Stop : ToggleAction::Start;
    return m_runner.start([this, action] { m_maintenance.rpcap(action); });
}

} // namespace bw::site::ui
