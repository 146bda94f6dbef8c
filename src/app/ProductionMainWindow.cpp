/*
 * Builds the production tool's main window and links its controls to the shared AppContext. The
 * upgrade buttons, status label and picture are handed to an UpgradeController that drives them;
 * the sheet's two tabs get the board-test and configuration pages, both of which log in through
 * this window's login(). Every non-spontaneous show resets the records, the parameter path and
 * LoggedIn. Browse and Set HDCP each need a fresh login, and closing asks first, then disconnects
 * and stores the file path.
 */
#include "app/ProductionMainWindow.h"

#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/FileChoice.h"
#include "app/HdcpMemory.h"
#include "app/KeyboardRules.h"
#include "app/Mnemonic.h"
#include "app/NamedButton.h"
#include "app/PasswordDialog.h"
#include "app/ProductionSheet.h"
#include "app/SecretField.h"
#include "app/UpgradeController.h"
#include "app/WindowPlacement.h"
#include "config/ImportExport.h"
#include "hdcp/ui/HdcpDialog.h"
#include "production/ui/BoardTestPage.h"
#include "production/ui/ConfigurationPage.h"
#include "production/ui/StationController.h"
#include "production/ui/StatusPicture.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace bw::app {
ProductionMainWindow::ProductionMainWindow(AppContext& app, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_configLabel(new QLabel(this))
    , m_configFile(new QLineEdit(this))
    , m_browse(namedButton("browseButton", this))
    , m_close(namedButton("closeButton", this))
    , m_upgrade(namedButton("upgradeButton", this))
    , m_upgradeFlash(namedButton("upgradeFlashButton", this))
    , m_cancelUpgrade(namedButton("cancelUpgradeButton", this))
    , m_upgradeStatus(new QLabel(this))
    , m_setHdcp(namedButton("setHdcpButton", this))
    , m_login(namedButton("loginButton", this))
    , m_sheet(new ProductionSheet(this))
    , m_configurationPage(new production::ui::ConfigurationPage(app))
{
    setObjectName(QStringLiteral("ProductionMainWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/app/boxwright.png")));
    // A dialog gets no minimise or maximise buttons unless it asks for them.
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    m_configFile->setObjectName(QStringLiteral("configFile"));
    // 200 matches the left(200) used when the path is stored on close.
    m_configFile->setMaxLength(200);
    // Only browse() fills the field, through showFilePath.
    m_configFile->setReadOnly(true);
    m_upgradeStatus->setObjectName(QStringLiteral("upgradeStatus"));
    auto* upgradePicture = new production::ui::StatusPicture(this);
    upgradePicture->setObjectName(QStringLiteral("upgradePicture"));
    // The picture is fixed at its minimum size hint, so its content never resizes the top row.
    upgradePicture->setFixedSize(upgradePicture->minimumSizeHint());
    // The controller owns the upgrade logic; this window only places the widgets it drives.
    m_upgrades = new UpgradeController(app, this, m_upgrade, m_upgradeFlash, m_cancelUpgrade, m_upgradeStatus, upgradePicture);

    auto* top = new QHBoxLayout;
    top->addWidget(m_configLabel);
    top->addWidget(m_configFile, 1);
    top->addWidget(m_browse);
    top->addWidget(m_login);
    top->addWidget(m_upgrade);
    top->addWidget(m_upgradeFlash);
    top->addWidget(m_cancelUpgrade);
    top->addWidget(m_upgradeStatus);
    top->addWidget(m_setHdcp);
    top->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 8, 5, 5);
    layout->addLayout(top);
    layout->addWidget(upgradePicture, 0, Qt::AlignRight);
    layout->addWidget(m_sheet, 1);
    // The configuration page is built without a parent; inserting it into the sheet gives it one.
    m_sheet->setStationPage(1, m_configurationPage);
    // Both pages call back into login(), so a login from any page sets this window's LoggedIn.
    m_configurationPage->setLoginCheck([this] { return login(); });
    m_sheet->setStationPage(0, new production::ui::BoardTestPage(app, [this] { return login(); }, m_sheet));

    connect(m_login, &QPushButton::clicked, this, &ProductionMainWindow::login);
    connect(m_browse, &QPushButton::clicked, this, &ProductionMainWindow::browse);
    connect(m_setHdcp, &QPushButton::clicked, this, &ProductionMainWindow::setHdcp);
    connect(m_close, &QPushButton::clicked, this, &ProductionMainWindow::reject);
    relabel();
    installKeyboardRules(*this);
    rememberPlacement(*this, m_app.memory, objectName());
}

void ProductionMainWindow::showEvent(QShowEvent* event)
{
    // Spontaneous show events, such as a restore from minimised, keep the state; only a show()
    // from code starts a fresh visit.
    if (!event->spontaneous()) {
        // Each visit starts from empty records, no parameter file and no login.
        m_app.store.live.clear();
        m_app.store.readBack.clear();
        m_app.store.iniPath.clear();
        m_configFile->clear();
        m_loggedIn = false;
        m_configurationPage->forgetLine();
    }
    QDialog::showEvent(event);
}

bool ProductionMainWindow::login()
{
    // Cleared before the dialog, so a cancelled or failed attempt leaves the window logged out.
    m_loggedIn = false;
    PasswordDialog dialog(m_app, this);
    // Both the result 1 and the dialog's own flag are required.
    m_loggedIn = dialog.exec() == 1 && dialog.loggedIn();
    return m_loggedIn;
}

void ProductionMainWindow::browse()
{
    config::LineImportHooks hooks;
    // The import asks for its password through the same login, which also sets LoggedIn.
    hooks.confirmPassword = [this] { return login(); };
    hooks.showFilePath = [this](const QString& path) {
        m_configFile->setText(path);
        m_app.store.iniPath = path;
    };
    // Only a return of 0 makes the configuration page take over the imported line.
    const int imported = config::ImportParameterIniForLine(
        m_app.store,
        [this]() -> std::optional<QString> {
            const QString path
                = chooseFileToOpen(m_app, file_purpose::lineConfig, this, appText(text::browse), appText(text::parameterFiles));
            // An empty path from the chooser means the user cancelled, which the import receives
            // as no value.
            return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
        },
        m_app.dialogs, hooks);
    if (imported == 0)
        m_configurationPage->applyLineImport();
}

void ProductionMainWindow::setHdcp()
{
    // Each visit to the HDCP dialog requires its own login.
    if (!login())
        return;
    // The connection is recalled before the dialog and remembered after it, so any change made in
    // the dialog persists.
    recallHdcpConnection(m_app);
    hdcp::HdcpDialog dialog(m_app.hdcp, m_app.dialogs, this);
    dialog.setFileChooser([this](QWidget* parent) {
        return chooseFileToOpen(m_app, file_purpose::hdcpKeys, parent, appText(text::setHdcp), QString());
    });
    // The password field is looked up by object name; when none is found the dialog is shown
    // unmasked.
    if (auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit")))
        maskSecret(*password);
    installKeyboardRules(dialog);
    dialog.exec();
    rememberHdcpConnection(m_app);
}

void ProductionMainWindow::reject()
{
    // Any answer other than 1 keeps the window open.
    if (m_app.dialogs.show(message(msg::closeProduction, Icon::Question), Caption {"Note Info", "提示"}) != 1)
        return;
    // Auto-connect is switched off before the STB is disconnected and the link closed.
    m_configurationPage->ui.autoConnect->setChecked(false);
    m_configurationPage->controller().disconnectStb();
    m_app.link.Close();
    // At most 200 characters are stored, the same limit as the field.
    m_app.settings.cfgFile = m_configFile->text().left(200);
    m_app.settings.writeCfgFile(m_app.settings.cfgFile);
    QDialog::reject();
}

void ProductionMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QDialog::changeEvent(event);
}

void ProductionMainWindow::relabel()
{
    setWindowTitle(appText(text::productionTitle));
    m_configLabel->setText(appText(text::configFile));
    m_browse->setText(appText(text::browse));
    m_close->setText(appText(text::close));
    m_upgrade->setText(appText(text::upgrade));
    // This caption is used as it is in both languages, with no lookup through appText.
    m_upgradeFlash->setText(QString::fromUtf8(text::upgradeVersion));
    m_cancelUpgrade->setText(appText(text::cancel));
    m_setHdcp->setText(appText(text::setHdcp));
    m_login->setText(appText(text::login));
    // Keys are marked after the texts are set because markMnemonics works on the current texts;
    // each relabel sets new texts, so it marks them again.
    const ButtonKey keys[] = {{m_browse, 'B'}, {m_login, 'L'}, {m_upgrade, 'U'}, {m_upgradeFlash, 'V'}, {m_cancelUpgrade, 'A'},
        {m_setHdcp, 'H'}, {m_close, 'C'}};
    markMnemonics(keys);
}

} // namespace bw::app
