/*
 * The board-test page collects the operator's fields into a StationInput and runs the
 * StationSequence through m_runner. When the run finishes, it carries the scan phase forward. The
 * constructor loads the line data; when that succeeds LineStationScripts run the scripts,
 * otherwise NoLineScripts stands in and scan does nothing. The sequence is built on the first scan
 * and dropped when a process configuration is loaded. While m_runner is busy, setBusy locks the
 * inputs and leaves Disconnect as the one way to end the run.
 */
#include "production/ui/BoardTestPage.h"

#include "app/AppContext.h"
#include "app/Mnemonic.h"
#include "hdcp/HdcpStep.h"
#include "hdcp/KeyStore.h"
#include "production/BoardTestTexts.h"
#include "production/LineSettings.h"
#include "production/LineStationScripts.h"
#include "production/StationPrepare.h"
#include "production/ui/BoardTestReporter.h"
#include "production/ui/FunctionConfigDialog.h"
#include "production/ui/ItemResultMark.h"
#include "production/ui/StatusPicture.h"
#include "site/LineSessions.h"

#include <QEvent>
#include <QFileInfo>

namespace bw::production::ui {
namespace bt = boardtexts;
namespace {

// The working folder is the directory that holds the settings file; logs and line scripts use it.
QString workDirOf(const app::AppContext& app)
{
    return QFileInfo(app.settings.path()).absolutePath();
}

// Marked under context "BoardTestPage"; relabel translates it on every language change.
constexpr const char* kKeysCaption = QT_TRANSLATE_NOOP("BoardTestPage", "Panel keys");

} // namespace

BoardTestPage::BoardTestPage(app::AppContext& app, std::function<bool()> login, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_login(std::move(login))
    , m_logs(workDirOf(app))
    , m_testLink(std::make_unique<BoardTestLink>())
{
    ui.setupUi(this);
    setObjectName(QStringLiteral("BoardTestPage"));
    // A scanned barcode and the STB ID show whole: up to 32 digits and hex letters.
    const int codeWidth = fontMetrics().horizontalAdvance(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    for (QLineEdit* field : {ui.scanBarcode, ui.stbId})
        field->setMinimumWidth(codeWidth + 16); // the frame and the text margins
    m_status = new StatusPicture(this);
    m_status->setObjectName(QStringLiteral("statusPicture"));
    ui.statusHolder->addWidget(m_status);
    buildResultRows();
    m_reporter = std::make_unique<BoardTestReporter>(*this, app.dialogs);
    m_functions = FunctionConfig::fromTestId(app.passwords.readTestId());
    QString error;
    m_line = LineData::load(app.settings.path(), &error);
    // Without line data, scan returns at once and the scripts are NoLineScripts.
    if (m_line)
        m_scripts = std::make_unique<LineStationScripts>(*m_line, workDirOf(app), m_logs, *m_reporter, *app.clock,
            [this]() -> const ProcessConfig* { return m_process ? &*m_process : nullptr; });
    else
        m_scripts = std::make_unique<NoLineScripts>(m_reporter.get());
    // The connect address is prefilled only when the line data names one.
    if (m_line && !m_line->boxAddress.isEmpty())
        ui.connectIp->setText(QString::fromLatin1(m_line->boxAddress));
    // Disconnect starts disabled; setBusy turns it on only while a run is in progress.
    ui.disconnectButton->setEnabled(false);

    connect(ui.scanBarcode, &QLineEdit::returnPressed, this, &BoardTestPage::scan);
    connect(ui.productId, &QLineEdit::returnPressed, this, &BoardTestPage::scan);
    // The MAC field takes whatever MAC onBarcodeEdited leaves in f after seeing the edited barcode
    // and the current MAC.
    connect(ui.scanBarcode, &QLineEdit::textEdited, this, [this] {
        ScanFields f;
        f.barcode = ui.scanBarcode->text();
        f.mac = ui.macAddress->text();
        onBarcodeEdited(f);
        ui.macAddress->setText(f.mac);
    });
    // The combo index is cast straight to SnMode, so the item order must follow the enum.
    connect(ui.snMode, &QComboBox::currentIndexChanged, this, [this](int mode) {
        ScanFields f;
        f.productSn = ui.productId->text();
        f.productSnEnabled = ui.productId->isEnabled();
        onSnModeChanged(f, SnMode(mode));
        ui.productId->setText(f.productSn);
        ui.productId->setEnabled(f.productSnEnabled);
    });
    connect(ui.modifyIp, &QCheckBox::toggled, ui.connectIp, &QLineEdit::setEnabled);
    connect(ui.connectButton, &QPushButton::clicked, this, &BoardTestPage::prepare);
    connect(ui.disconnectButton, &QPushButton::clicked, this, &BoardTestPage::disconnectStb);
    connect(ui.checkButton, &QPushButton::clicked, this, &BoardTestPage::check);
    connect(ui.itemConfigButton, &QPushButton::clicked, this, &BoardTestPage::configureItems);
    connect(ui.processConfigButton, &QPushButton::clicked, this, &BoardTestPage::configureProcess);
    connect(ui.nextBatchButton, &QPushButton::clicked, this, &BoardTestPage::startNextBatch);
    connect(ui.browseLog, &QPushButton::clicked, this, &BoardTestPage::chooseLog);
    // busyChanged from the runner drives setBusy for every run, scans and checks alike.
    connect(&m_runner, &app::OperationRunner::busyChanged, this, &BoardTestPage::setBusy);
}

BoardTestPage::~BoardTestPage()
{
    // Closing the test link first makes a running step fail, and waiting for idle keeps the worker
    // from touching members while they are destroyed.
    m_testLink->Close();
    m_runner.waitForIdle();
}

void BoardTestPage::buildResultRows()
{
    // Twelve result rows fill grid rows 1 to 12. relabel reads captions by the same index from
    // bt::kItemCaptions, so that table needs at least twelve entries.
    for (int i = 0; i < 12; ++i) {
        m_captions[size_t(i)] = new QLabel(this);
        m_items[size_t(i)] = new ItemResultMark(this);
        m_items[size_t(i)]->setObjectName(QStringLiteral("itemResult%1").arg(i + 1));
        ui.itemGrid->addWidget(m_captions[size_t(i)], i + 1, 0);
        ui.itemGrid->addWidget(m_items[size_t(i)], i + 1, 1);
    }
    m_keysCaption = new QLabel(this);
    ui.itemGrid->addWidget(m_keysCaption, 13, 0, 1, 2);
    auto* keys = new QGridLayout;
    for (int k = 0; k < 8; ++k) {
        m_keys[size_t(k)] = new ItemResultMark(this);
        m_keys[size_t(k)]->setObjectName(QStringLiteral("keyResult%1").arg(k + 1));
        m_keys[size_t(k)]->setMinimumWidth(60);
        // Eight key marks in two rows of four: key k goes to row k/4 and column k%4, so k=5 lands
        // in row 1, column 1.
        keys->addWidget(m_keys[size_t(k)], k / 4, k % 4);
    }
    ui.itemGrid->addLayout(keys, 14, 0, 1, 2);
    // The stretch in row 15 keeps the rows above packed at the top.
    ui.itemGrid->setRowStretch(15, 1);
    relabel();
}

void BoardTestPage::relabel()
{
    for (size_t i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(QCoreApplication::translate(bt::kContext, bt::kItemCaptions[i]));
    m_keysCaption->setText(QCoreApplication::translate("BoardTestPage", kKeysCaption));
    // Each button gets its fixed mnemonic letter.
    const app::ButtonKey keys[] = {{ui.connectButton, 'N'}, {ui.disconnectButton, 'D'}, {ui.checkButton, 'K'},
        {ui.itemConfigButton, 'T'}, {ui.processConfigButton, 'P'}, {ui.nextBatchButton, 'S'}, {ui.browseLog, 'O'}};
    app::markMnemonics(keys);
}

void BoardTestPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi can refill the SN mode combo and lose its selection, so the index is saved
        // and restored around it.
        const int mode = ui.snMode->currentIndex();
        ui.retranslateUi(this);
        ui.snMode->setCurrentIndex(mode);
        relabel();
    }
    QWidget::changeEvent(event);
}

void BoardTestPage::setScripts(std::unique_ptr<StationScripts> scripts)
{
    m_scripts = std::move(scripts);
}

void BoardTestPage::setPorts(uint16_t management, uint16_t test, uint16_t start)
{
    // stationInput copies these ports into each StationInput.
    m_managementPort = management;
    m_testPort = test;
    m_startPort = start;
}

void BoardTestPage::setTestLinkTimings(const TestLinkTimings& timings)
{
    m_testLink = std::make_unique<BoardTestLink>(timings);
}

void BoardTestPage::setFunctions(const FunctionConfig& functions)
{
    m_functions = functions;
}

void BoardTestPage::setBusy(bool busy)
{
    // During a run, the scan fields, SN mode and every button except Disconnect are locked;
    // Disconnect is enabled exactly when the others are not.
    for (QWidget* w : {static_cast<QWidget*>(ui.connectButton), static_cast<QWidget*>(ui.checkButton),
             static_cast<QWidget*>(ui.itemConfigButton), static_cast<QWidget*>(ui.processConfigButton),
             static_cast<QWidget*>(ui.nextBatchButton), static_cast<QWidget*>(ui.scanBarcode), static_cast<QWidget*>(ui.snMode)})
        w->setEnabled(!busy);
    ui.disconnectButton->setEnabled(busy);
}

StationInput BoardTestPage::stationInput() const
{
    const config::Record& other = m_app.store.productionOther;
    const LineSettings line = lineSettingsFrom(other);
    StationInput in;
    in.fields.barcode = ui.scanBarcode->text().trimmed();
    in.fields.mac = ui.macAddress->text().trimmed();
    in.fields.productSn = ui.productId->text().trimmed();
    in.fields.productSnEnabled = ui.productId->isEnabled();
    in.phase = m_phase;
    // Here the process field becomes an int, and text that is not a number gives 0 under
    // QString::toInt.
    in.mode = SnMode(ui.snMode->currentIndex());
    in.dmac = line.dmac;
    in.connectIp = ui.connectIp->text().trimmed();
    // The password comes from the "SysPwd" text of the production record, not from a page field.
    in.password = QString::fromLatin1(other.text("SysPwd"));
    in.presetType = line.presetType;
    in.brand = ui.brandId->text().trimmed().toLocal8Bit();
    in.process = ui.processNum->text().trimmed().toInt();
    in.controlFtAging = ui.controlFtAging->isChecked();
    in.functions = m_functions;
    in.managementPort = m_managementPort;
    in.testPort = m_testPort;
    in.startPort = m_startPort;
    return in;
}

void BoardTestPage::showScanFields(const ScanFields& fields)
{
    ui.scanBarcode->setText(fields.barcode);
    ui.macAddress->setText(fields.mac);
    ui.productId->setText(fields.productSn);
    ui.productId->setEnabled(fields.productSnEnabled);
}

void BoardTestPage::scan()
{
    // Ignored while a run is going on or when no line data was loaded.
    if (m_runner.busy() || !m_line)
        return;
    // The station log opens with the first box after the line's parameter file came in.
    if (!m_logs.lineImported() && !m_app.store.iniPath.isEmpty()) {
        // A problem opening the log is shown, but the scan still goes ahead.
        if (const auto problem = m_logs.OpenStationLog())
            m_app.dialogs.show(*problem);
    }
    m_input = m_phase == int(ScanPhase::ProductSn) ? [&] {
        StationInput in = stationInput();
        in.phase = m_phase;
        return in;
    }()
                                                   : stationInput();
    // The HDCP step is installed only when HDCP is enabled. The key settings are copied into the
    // closure, so the worker uses the values from scan time.
    if (m_app.hdcp.hdcpEnabled) {
        const hdcp::KeyStoreSettings keySettings = m_app.hdcp.settings;
        m_input.hdcpStep = [this, keySettings](const QString& mac) {
            // The key table connection belongs to the worker thread that uses it.
            hdcp::KeyStore keys(keySettings);
            // The step counts as passed only when runHdcpStep returns 1.
            return hdcp::runHdcpStep(m_app.link, keys, true, mac, *m_reporter) == 1;
        };
    }
    // Built once and reused; it holds references to the page's link, logs, scripts, test link and
    // reporter.
    if (!m_sequence)
        m_sequence = std::make_unique<StationSequence>(StationParts {m_app.link, m_sessionState, m_app.store, *m_line,
            m_process ? &*m_process : nullptr, m_logs, *m_scripts, *m_testLink, *m_reporter, *m_reporter, *m_app.clock});
    // The first lambda is the work the runner runs; the second takes the phase the sequence left
    // in m_input.
    m_runner.start([this] { m_lastOutcome = m_sequence->run(m_input); },
        [this] {
            m_phase = m_input.phase;
            // When the sequence waits for a product SN, the phase stays and the SN field is opened
            // for the operator; every other outcome starts over at the barcode.
            if (m_lastOutcome == StationOutcome::AwaitProductSn) {
                ui.productId->setEnabled(true);
                ui.productId->setFocus();
                return;
            }
            resetForNextScan();
        });
}

void BoardTestPage::resetForNextScan()
{
    m_phase = int(ScanPhase::Barcode);
    ui.scanBarcode->clear();
    // Only Order mode clears the product SN; other modes keep the typed value for the next box.
    if (SnMode(ui.snMode->currentIndex()) == SnMode::Order)
        ui.productId->clear();
    ui.scanBarcode->setFocus();
}

bool BoardTestPage::prepare()
{
    // The fields are passed as typed, untrimmed. PrepareStation shows any refusal, names the field
    // to focus and decides the result.
    PrepareInput in;
    in.workDir = workDirOf(m_app);
    in.functions = m_functions;
    in.iniImported = !m_app.store.iniPath.isEmpty();
    in.connectIp = ui.connectIp->text();
    in.brand = ui.brandId->text();
    in.process = ui.processNum->text();
    in.password = m_app.store.productionOther.text("SysPwd");
    in.presetType = lineSettingsFrom(m_app.store.productionOther).presetType;
    in.processNum = m_process ? m_process->processNum : 0;
    // Passed as a callback so PrepareStation decides whether the ARP cache is cleared.
    in.clearArp = [] { site::clearArpCache(); };
    const PrepareResult r = PrepareStation(in, m_app.dialogs);
    switch (r.focus) {
    case PrepareField::ConnectIp: ui.connectIp->setFocus(); break;
    case PrepareField::Brand: ui.brandId->setFocus(); break;
    case PrepareField::Process: ui.processNum->setFocus(); break;
    case PrepareField::ScanBarcode: ui.scanBarcode->setFocus(); break;
    case PrepareField::None: break;
    }
    return r.ok;
}

void BoardTestPage::disconnectStb()
{
    if (m_runner.busy()) {
        // While running, Disconnect first asks; only an answer of 1 continues.
        if (m_app.dialogs.show(Message {bt::kContext, bt::kEndRunning, Icon::Question}) != 1)
            return;
        // Closing the links makes the running step fail at once ("Test disconnected"); a
        // running script is ended too.
        if (auto* line = dynamic_cast<LineStationScripts*>(m_scripts.get()))
            line->cancel();
        m_testLink->Close();
        m_app.link.Close();
        return;
    }
    // When idle, only the management link closes and the scan state resets.
    m_app.link.Close();
    resetForNextScan();
}

void BoardTestPage::check()
{
    if (m_runner.busy())
        return;
    BoardTestRequest where;
    where.address = ui.connectIp->text().trimmed();
    where.tcpPort = m_testPort;
    where.udpPort = m_startPort;
    m_runner.start([this, where] { CheckStoredResults(*m_testLink, where, *m_reporter, *m_reporter); });
}

void BoardTestPage::configureItems()
{
    // Without a login callback no login is needed; with one, a failed login ends here.
    if (m_login && !m_login())
        return;
    FunctionConfigDialog dialog(
        m_functions, m_app.dialogs, [this](const QByteArray& bytes) { return m_app.passwords.writeTestId(bytes); }, this);
    if (dialog.exec() == QDialog::Accepted)
        m_functions = dialog.config();
}

void BoardTestPage::configureProcess()
{
    ProcessConfigPrompts prompts;
    // A page without a login callback lets the process configuration load without asking.
    prompts.login = m_login ? m_login : [] { return true; };
    prompts.chooseFile = [this] { return m_app.dialogs.openFileName(this, QString(), QStringLiteral("Ini (*.ini)")); };
    ProcessConfigResult r = LoadProcessConfig(prompts);
    if (r.message)
        m_app.dialogs.show(*r.message);
    // The page keeps a new configuration only when one was loaded; a message alone changes
    // nothing.
    if (r.config) {
        m_process = r.config;
        m_sequence.reset(); // the sequence holds the process configuration it was given
        // The tips label shows the hint only when the loaded configuration came with one.
        if (r.hint)
            ui.tipsLabel->setText(r.hint->text());
    }
}

void BoardTestPage::startNextBatch()
{
    const QByteArray preset = lineSettingsFrom(m_app.store.productionOther).presetType;
    // The batch is started with the current preset type; a returned message is shown.
    if (const auto message = m_logs.StartNextBatchButton(
            preset, m_login ? m_login : [] { return true; }))
        m_app.dialogs.show(*message);
}

void BoardTestPage::chooseLog()
{
    const QString path = m_app.dialogs.openFileName(this, QString(), QStringLiteral("Log (*.txt)"));
    // A cancelled file chooser returns an empty path, and nothing changes.
    if (path.isEmpty())
        return;
    // The path label changes only when the log is accepted; otherwise the message explains why.
    if (const auto message = m_logs.ChooseStationLog(path))
        m_app.dialogs.show(*message);
    else
        ui.logPath->setText(path);
}

} // namespace bw::production::ui
