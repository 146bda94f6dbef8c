/*
 * Runs the HDCP dialog. It copies HdcpState into the widgets and writes edits of the key-file
 * fields and the HDCP check straight back into that state. Connection fields stay in the widgets
 * until a test connection succeeds. Connecting opens a KeyStore probe built from the fields; on
 * success it stores the settings and reports MACs held twice and keys in doubt. Submit hands the
 * stored settings and file fields to a KeyImportWorker, whose progress and finished signals drive
 * the bar. While that worker runs, updateEnabling locks the file fields, Disconnect and Close, and
 * reject and the destructor wait for it.
 */
#include "hdcp/ui/HdcpDialog.h"

#include "app/Mnemonic.h"
#include "hdcp/HdcpTexts.h"
#include "hdcp/KeyStore.h"
#include "ui_HdcpDialog.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>

namespace bw::hdcp {

namespace {

// Builds a message in the Hdcp translation context with an empty argument list; reportKeysToCheck
// fills that list when it has values to show.
Message note(const char* text, Icon icon)
{
    return Message {"Hdcp", text, icon, {}};
}

} // namespace

HdcpDialog::HdcpDialog(HdcpState& state, MessageSink& sink, QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::HdcpDialog>())
    , m_state(state)
    , m_sink(sink)
    , m_chooseFile([](QWidget* p) { return QFileDialog::getOpenFileName(p); })
{
    m_ui->setupUi(this);
    markMnemonics();
    // Keys that a box may hold after a failed write: a person checks them before release.
    m_reviewLabel = new QLabel(this);
    m_reviewLabel->setObjectName(QStringLiteral("reviewLabel"));
    m_reviewLabel->setWordWrap(true);
    layout()->addWidget(m_reviewLabel);
    // showState runs before the connections below, so filling the widgets from m_state does not
    // echo back through the textChanged and toggled lambdas. For the same reason it calls
    // updateEnabling itself.
    showState();

    connect(m_ui->engineCombo, &QComboBox::currentIndexChanged, this, &HdcpDialog::updateEnabling);
    connect(m_ui->connectButton, &QPushButton::clicked, this, &HdcpDialog::connectDb);
    connect(m_ui->disconnectButton, &QPushButton::clicked, this, &HdcpDialog::disconnectDb);
    connect(m_ui->browseButton, &QPushButton::clicked, this, &HdcpDialog::browse);
    connect(m_ui->clearButton, &QPushButton::clicked, this, &HdcpDialog::clearKeyFile);
    connect(m_ui->submitButton, &QPushButton::clicked, this, &HdcpDialog::submit);
    connect(m_ui->closeButton, &QPushButton::clicked, this, &HdcpDialog::reject);
    // HDCP can only be switched on while connected, and any uncheck clears hdcpEnabled, including
    // the forced uncheck in updateEnabling.
    connect(m_ui->configHdcpCheck, &QCheckBox::toggled, this, [this](bool on) { m_state.hdcpEnabled = on && m_state.connected; });
    // Position and remarks reach m_state on every keystroke, so the clear() calls in clearKeyFile
    // empty them in the state too.
    connect(m_ui->positionEdit, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.position = t; });
    connect(m_ui->remarksEdit, &QLineEdit::textChanged, this, [this](const QString& t) { m_state.remarks = t; });
}

HdcpDialog::~HdcpDialog()
{
    // Blocks until a running import ends, so the worker is never destroyed while its thread still
    // runs.
    if (m_import)
        m_import->wait();
}

void HdcpDialog::showState()
{
    const KeyStoreSettings& s = m_state.settings;
    m_ui->engineCombo->setCurrentIndex(int(s.engine));
    m_ui->sqlitePathEdit->setText(s.sqlitePath);
    m_ui->hostEdit->setText(s.host);
    m_ui->portSpin->setValue(s.port);
    m_ui->databaseEdit->setText(s.database);
    m_ui->userEdit->setText(s.user);
    m_ui->passwordEdit->setText(s.password);
    m_ui->driverEdit->setText(s.odbcDriver);
    m_ui->keyFileEdit->setText(m_state.keyFilePath);
    m_ui->positionEdit->setText(m_state.position);
    m_ui->remarksEdit->setText(m_state.remarks);
    // Shown checked only when the dialog is connected as well as enabled.
    m_ui->configHdcpCheck->setChecked(m_state.connected && m_state.hdcpEnabled);
    updateEnabling();
    showUncertainKeys();
}

KeyStoreSettings HdcpDialog::collectSettings() const
{
    // Reads the fields as typed, not the stored settings. Path, host, database and driver are
    // trimmed, but user and password are kept exactly, spaces included.
    KeyStoreSettings s;
    s.engine = Engine(m_ui->engineCombo->currentIndex());
    s.sqlitePath = m_ui->sqlitePathEdit->text().trimmed();
    s.host = m_ui->hostEdit->text().trimmed();
    s.port = m_ui->portSpin->value();
    s.database = m_ui->databaseEdit->text().trimmed();
    s.user = m_ui->userEdit->text();
    s.password = m_ui->passwordEdit->text();
    s.odbcDriver = m_ui->driverEdit->text().trimmed();
    return s;
}

void HdcpDialog::updateEnabling()
{
    const bool connected = m_state.connected;
    const bool importing = m_import && m_import->isRunning();
    const auto engine = Engine(m_ui->engineCombo->currentIndex());
    const bool server = engine != Engine::Sqlite;

    // The connection fields describe the open connection while connected.
    m_ui->engineCombo->setEnabled(!connected);
    m_ui->sqlitePathEdit->setEnabled(!connected && !server);
    for (QWidget* w : {static_cast<QWidget*>(m_ui->hostEdit), static_cast<QWidget*>(m_ui->portSpin),
             static_cast<QWidget*>(m_ui->userEdit), static_cast<QWidget*>(m_ui->passwordEdit)})
        w->setEnabled(!connected && server);
    // The database name applies only to PostgreSQL and the ODBC driver only to SQL Server; the
    // other server engines use host, port, user and password alone.
    m_ui->databaseEdit->setEnabled(!connected && engine == Engine::Postgres);
    m_ui->driverEdit->setEnabled(!connected && engine == Engine::SqlServer);
    m_ui->connectButton->setEnabled(!connected);
    m_ui->disconnectButton->setEnabled(connected && !importing);

    for (QWidget* w : {static_cast<QWidget*>(m_ui->keyFileEdit), static_cast<QWidget*>(m_ui->positionEdit),
             static_cast<QWidget*>(m_ui->remarksEdit), static_cast<QWidget*>(m_ui->browseButton),
             static_cast<QWidget*>(m_ui->clearButton), static_cast<QWidget*>(m_ui->submitButton)})
        w->setEnabled(connected && !importing);
    m_ui->configHdcpCheck->setEnabled(connected);
    if (!connected)
        m_ui->configHdcpCheck->setChecked(false);
    m_ui->closeButton->setEnabled(!importing);
    // After an import the bar stays visible as long as its value is above 0; clearKeyFile and a
    // failed import reset it to 0, which hides it.
    m_ui->importProgress->setVisible(importing || m_ui->importProgress->value() > 0);
}

void HdcpDialog::focusField(SettingsField field)
{
    switch (field) {
    case SettingsField::SqlitePath: m_ui->sqlitePathEdit->setFocus(); break;
    case SettingsField::Host: m_ui->hostEdit->setFocus(); break;
    case SettingsField::User: m_ui->userEdit->setFocus(); break;
    case SettingsField::Password: m_ui->passwordEdit->setFocus(); break;
    case SettingsField::Driver: m_ui->driverEdit->setFocus(); break;
    case SettingsField::None: break;
    }
}

void HdcpDialog::connectDb()
{
    const KeyStoreSettings settings = collectSettings();
    // Cleared first, so a failed validation or probe leaves the dialog disconnected with HDCP off,
    // even if a connection was open before.
    m_state.connected = false;
    m_state.hdcpEnabled = false;
    updateEnabling();
    // On a validation problem, its field gets the focus and nothing is opened.
    if (const auto problem = validateSettings(settings)) {
        m_sink.show(problem->message);
        focusField(problem->field);
        return;
    }
    // A test connection only (it also creates KeyTable when missing); every later operation
    // opens its own.
    KeyStore probe(settings);
    // Drops the reason left by an earlier failed attempt before trying again.
    m_ui->failureReasonLabel->clear();
    if (!probe.open()) {
        if (!probe.failureDetail().isEmpty())
            qWarning("HDCP key table: %s", qPrintable(probe.failureDetail()));
        // The driver's own reason stays in the dialog, where the fields can be corrected.
        m_ui->failureReasonLabel->setText(probe.failureDetail());
        m_sink.show(probe.failure());
        return;
    }
    m_state.settings = settings;
    m_state.connected = true;
    updateEnabling();
    m_sink.show(note(texts::kConnectOk, Icon::Information));
    // Reuses the probe that just opened, before it goes out of scope at the end of this method.
    reportKeysToCheck(probe);
}

void HdcpDialog::reportKeysToCheck(KeyStore& store)
{
    QStringList doubled;
    for (const auto& [mac, keys] : store.duplicateMacs())
        doubled << QStringLiteral("%1 (%2)").arg(mac).arg(keys);
    if (!doubled.isEmpty())
        m_sink.show(Message {"Hdcp", texts::kDuplicateMacs, Icon::Warning, {doubled.join(QStringLiteral(", "))}});
    const auto stats = store.stats();
    // When stats() yields nothing, the count falls back to 0, which hides the review label.
    m_uncertainKeys = stats ? stats->uncertain : 0;
    showUncertainKeys();
}

void HdcpDialog::showUncertainKeys()
{
    // The text is set even while the label is hidden, so it is current when the label appears.
    m_reviewLabel->setVisible(m_state.connected && m_uncertainKeys > 0);
    m_reviewLabel->setText(QCoreApplication::translate("Hdcp", texts::kUncertainCount).arg(m_uncertainKeys));
}

void HdcpDialog::disconnectDb()
{
    // Only the flags are cleared: each KeyStore operation opens its own connection.
    m_state.connected = false;
    m_state.hdcpEnabled = false;
    // m_uncertainKeys keeps its value, but the label hides because connected is now false; the
    // next connect counts again.
    showUncertainKeys();
    m_ui->configHdcpCheck->setChecked(false);
    updateEnabling();
    m_sink.show(note(texts::kDisconnectOk, Icon::Information));
    // Focus goes to the first field of the stored engine: the SQLite path, or the host for every
    // server engine.
    focusField(m_state.settings.engine == Engine::Sqlite ? SettingsField::SqlitePath : SettingsField::Host);
}

void HdcpDialog::browse()
{
    const QString path = m_chooseFile(this);
    if (path.isEmpty())
        return;
    m_state.keyFilePath = path;
    m_ui->keyFileEdit->setText(path);
}

void HdcpDialog::clearKeyFile()
{
    m_state.keyFilePath.clear();
    m_ui->keyFileEdit->clear();
    m_ui->positionEdit->clear();
    m_ui->remarksEdit->clear();
    // A value of 0 lets updateEnabling hide the bar.
    m_ui->importProgress->setValue(0);
    updateEnabling();
}

void HdcpDialog::submit()
{
    if (m_state.keyFilePath.isEmpty()) {
        m_sink.show(note(texts::kChooseFile, Icon::Warning));
        return;
    }
    // The worker is given the stored connection settings and the state's file fields, not the
    // widgets. Any previous worker is destroyed here; it has already ended, because Submit is
    // disabled while one runs.
    m_import = std::make_unique<KeyImportWorker>(
        m_state.settings, ImportRequest {m_state.keyFilePath, m_state.position, m_state.remarks});
    connect(m_import.get(), &KeyImportWorker::progress, this, [this](qint64 done, qint64 total) {
        // A total of 0 becomes a maximum of 1, because Qt shows a busy indicator instead of a
        // value when minimum and maximum are both 0.
        m_ui->importProgress->setMaximum(int(std::max<qint64>(total, 1)));
        m_ui->importProgress->setValue(int(done));
    });
    connect(m_import.get(), &KeyImportWorker::finished, this, &HdcpDialog::importFinished);
    m_ui->importProgress->setValue(0);
    // Started only after both signals are connected, so no signal is missed; updateEnabling then
    // sees it running and locks the fields.
    m_import->start();
    updateEnabling();
}

void HdcpDialog::importFinished(const ImportOutcome& outcome)
{
    // Waits for the thread to end, so isRunning is false when updateEnabling checks it below.
    m_import->wait();
    if (!outcome.detail.isEmpty())
        qWarning("HDCP key import: %s", qPrintable(outcome.detail));
    // On failure the bar drops to 0 and hides; on success it keeps its last value.
    if (!outcome.ok)
        m_ui->importProgress->setValue(0);
    updateEnabling();
    m_sink.show(outcome.message);
}

void HdcpDialog::reject()
{
    // This covers Close, Escape and the window's close button alike.
    if (m_import && m_import->isRunning())
        return; // the import ends on its own; the dialog stays until then
    QDialog::reject();
}

void HdcpDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi rewrites the designer texts, so the Alt letters are marked again. The
        // review label lives outside the ui file, so its text is rebuilt separately.
        m_ui->retranslateUi(this);
        markMnemonics();
        showUncertainKeys();
    }
    QDialog::changeEvent(event);
}

void HdcpDialog::markMnemonics()
{
    // The seven letters are all distinct, so no two controls share a shortcut.
    const app::ButtonKey keys[] = {{m_ui->connectButton, 'C'}, {m_ui->disconnectButton, 'D'}, {m_ui->browseButton, 'B'},
        {m_ui->clearButton, 'L'}, {m_ui->submitButton, 'S'}, {m_ui->configHdcpCheck, 'H'}, {m_ui->closeButton, 'O'}};
    app::markMnemonics(keys);
}

} // namespace bw::hdcp
