/*
 * Builds the configuration station's form and passes its buttons to the StationController. An
 * event filter on the SN and MAC fields lets only scan keys through, caps their length and turns
 * Enter into a configure run. Typing the SN fills the MAC in mode General, and typing the MAC
 * fills the second MAC when double MAC is on. The protected check boxes need the login, and
 * enableActions sets every action button from the link state, auto connect and the connected type.
 * applyLineImport, showConnected and showDisconnected put the form into its states.
 */
#include "production/ui/ConfigurationPage.h"

#include "app/AppContext.h"
#include "app/Mnemonic.h"
#include "app/PasswordDialog.h"
#include "production/LineSettings.h"
#include "production/MacText.h"
#include "production/SnRules.h"
#include "production/station/StationTexts.h"
#include "production/ui/LineConfigDialog.h"
#include "production/ui/StationController.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace bw::production::ui {

namespace {

// An SN is accepted on Enter at 12 to 32 characters.
constexpr int kMaxSn = 32;
// The MAC is typed as twelve hex digits without colons.
constexpr int kMacDigits = 12;

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The keys a scanner or an operator may type into "SN" and "MAC ".
bool isScanKey(const QKeyEvent* e)
{
    const int key = e->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return true; // also the keypad digits
    if (key >= Qt::Key_A && key <= Qt::Key_F)
        return true;
    // Control and the tab keys pass so that Ctrl combinations and focus moves still work; they add
    // no character.
    if (key == Qt::Key_Backspace || key == Qt::Key_Control || key == Qt::Key_Tab || key == Qt::Key_Backtab)
        return true;
    if (key == Qt::Key_V && (e->modifiers() & Qt::ControlModifier))
        return true;
    return false;
}

} // namespace

ConfigurationPage::ConfigurationPage(app::AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("ConfigurationPage"));
    ui.setupUi(this);
    // The MAC fields show the colon form (17 characters); typing stops at 12.
    ui.mac->setMaxLength(17);
    ui.mac2->setMaxLength(17);
    ui.ipAddress->setText(m_app.settings.initIp.isEmpty() ? QStringLiteral("0.0.0.0") : m_app.settings.initIp);
    ui.password->setText(m_app.settings.sysPwd);
    ui.boxIp->setText(QStringLiteral("0.0.0.0"));
    ui.updateUrl->setText(QStringLiteral("http://"));
    // Only SN and MAC are filtered; the second MAC is not.
    for (QLineEdit* field : {ui.sn, ui.mac})
        field->installEventFilter(this);
    // The default login: the password dialog must end with code 1 and report a login.
    // setLoginCheck can replace it.
    m_login = [this] {
        app::PasswordDialog dialog(m_app, this);
        return dialog.exec() == 1 && dialog.loggedIn();
    };
    m_controller = std::make_unique<StationController>(app, *this);

    connect(ui.connectButton, &QPushButton::clicked, this, [this] { m_controller->connectStb(); });
    connect(ui.disconnectButton, &QPushButton::clicked, this, [this] { m_controller->disconnectStb(); });
    connect(ui.configButton, &QPushButton::clicked, this, [this] { m_controller->configure(false); });
    connect(ui.formatConfigButton, &QPushButton::clicked, this, [this] { m_controller->configure(true); });
    connect(ui.rebootButton, &QPushButton::clicked, this, [this] { m_controller->reboot(); });
    connect(ui.selfCheckButton, &QPushButton::clicked, this, [this] { m_controller->selfCheck(); });
    connect(ui.shutdownButton, &QPushButton::clicked, this, [this] { m_controller->shutdown(); });
    connect(ui.telnetButton, &QPushButton::clicked, this, [this] { m_controller->telnet(); });
    connect(ui.clearConfigButton, &QPushButton::clicked, this, [this] { m_controller->clearConfig(); });
    connect(ui.updateMtdButton, &QPushButton::clicked, this, [this] { m_controller->updateMtd(); });
    connect(ui.lineConfigButton, &QPushButton::clicked, this, &ConfigurationPage::openLineConfig);
    connect(ui.autoConnect, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_controller->startAutoConnect();
        else
            m_controller->stopAutoConnect();
    });
    connect(ui.sn, &QLineEdit::textEdited, this, &ConfigurationPage::snEdited);
    connect(ui.mac, &QLineEdit::textEdited, this, &ConfigurationPage::macEdited);
    connect(ui.doubleMac, &QCheckBox::toggled, this, &ConfigurationPage::showDoubleMac);
    // activated comes only from the operator's choice, not from setCurrentIndex, so
    // applyLineImport opens the SN record itself.
    connect(ui.snMode, &QComboBox::activated, this, [this](int mode) {
        if (SnMode(mode) == SnMode::Order)
            m_controller->openSnRecord();
    });
    // clicked, not toggled, is used so that the setChecked calls in protectedToggle do not fire
    // this again.
    for (QCheckBox* box : {ui.openFormat, ui.continuity, ui.openClearConfig})
        connect(box, &QCheckBox::clicked, this, [this, box](bool wanted) { protectedToggle(box, wanted); });
    showDoubleMac(false);
    showDisconnected();
    ui.lineConfigButton->setEnabled(false); // until a line file is imported
}

ConfigurationPage::~ConfigurationPage()
{
    // The probe and the running operation end before the widgets they report to.
    m_controller.reset();
}

void ConfigurationPage::applyLineImport()
{
    const config::Record& other = m_app.store.productionOther;
    const LineSettings line = lineSettingsFrom(other);
    ui.hwType->setText(QString::fromLatin1(line.presetType));
    // Any GSN but Fixed and Order selects General.
    const SnMode mode = line.mode == SnMode::Fixed || line.mode == SnMode::Order ? *line.mode : SnMode::General;
    // The combo's index is the SnMode value, and snMode() casts it back the same way, so the item
    // order must follow the enum.
    ui.snMode->setCurrentIndex(int(mode));
    ui.doubleMac->setChecked(line.dmac == 1);
    // Each flag is on only when its stored value is exactly 1.
    ui.autoMac->setChecked(other.integer("AutoMac") == 1);
    ui.autoIp->setChecked(other.integer("AutoIp") == 1);
    ui.autoId->setChecked(other.integer("AutoProID") == 1);
    ui.updateUrl->setText(QStringLiteral("http://"));
    ui.boxIp->setText(QString::fromLatin1(m_app.store.activeBasic().text("IpAddr")));
    ui.lineConfigButton->setEnabled(true);
    if (mode == SnMode::Order)
        m_controller->openSnRecord();
    else
        ui.nextSn->clear();
}

void ConfigurationPage::forgetLine()
{
    ui.hwType->clear();
    ui.nextSn->clear();
    ui.lineConfigButton->setEnabled(false);
}

bool ConfigurationPage::openLineConfig()
{
    // The line's configuration is a setting function: it asks for the login first.
    if (ui.hwType->text().isEmpty() || !m_login || !m_login())
        return false;
    LineConfigDialog dialog(m_app, this);
    return dialog.exec() == QDialog::Accepted;
}

void ConfigurationPage::showDoubleMac(bool on)
{
    ui.mac2Label->setVisible(on);
    ui.mac2->setVisible(on);
}

void ConfigurationPage::enableActions(bool connected)
{
    const bool autoOn = ui.autoConnect->isChecked();
    // format is true only for a format-and-shutdown type with "open format" ticked.
    const bool format = m_formatShutdownType && ui.openFormat->isChecked();
    // While auto connect is on, connecting and disconnecting are its job, so both buttons stay
    // off.
    ui.connectButton->setEnabled(!connected && !autoOn);
    ui.disconnectButton->setEnabled(connected && !autoOn);
    ui.telnetButton->setEnabled(connected);
    ui.clearConfigButton->setEnabled(connected && ui.openClearConfig->isChecked());
    // Example, connected: a format type with open format ticked gets Format Config and Shutdown
    // only among these; unticked, it gets Config, Reboot and Self Check and Shutdown, but not
    // Format Config; any other type gets all but Shutdown.
    ui.configButton->setEnabled(connected && !format);
    ui.rebootButton->setEnabled(connected && !format);
    ui.selfCheckButton->setEnabled(connected && !format);
    ui.formatConfigButton->setEnabled(connected && (format || !m_formatShutdownType));
    ui.shutdownButton->setEnabled(connected && m_formatShutdownType);
    ui.updateMtdButton->setEnabled(connected);
}

void ConfigurationPage::showConnected()
{
    enableActions(true);
    ui.statusPicture->setState(StationState::Connected);
    ui.sn->setEnabled(true);
    // MAC fields by the double-MAC setting.
    if (ui.doubleMac->isChecked()) {
        ui.mac->setEnabled(true);
        ui.mac2->clear();
    }
    // Fixed locks the SN at twelve zeros and sends the operator to the MAC; Order clears the SN
    // and starts at the MAC; General starts at the SN, with the MAC editable only under double MAC
    // since the SN fills it.
    switch (snMode()) {
    case SnMode::Fixed:
        ui.sn->setText(QStringLiteral("000000000000"));
        ui.sn->setEnabled(false);
        ui.mac->setEnabled(true);
        ui.mac->clear();
        ui.mac->setFocus();
        break;
    case SnMode::Order:
        ui.sn->clear();
        ui.mac->setEnabled(true);
        ui.mac->clear();
        ui.mac->setFocus();
        break;
    case SnMode::General:
        ui.mac->setEnabled(ui.doubleMac->isChecked());
        ui.sn->setFocus();
        break;
    }
    emit linkChanged(true);
}

void ConfigurationPage::showDisconnected()
{
    enableActions(false);
    ui.sn->setEnabled(false);
    ui.boxIp->setEnabled(true);
    ui.telnetButton->setText(tr("Start Telnet"));
    // With the flag false, changeEvent keeps the form's caption after a language change.
    ui.telnetButton->setProperty(kCloseCaption, false);
    markMnemonics();
    emit linkChanged(false);
}

void ConfigurationPage::markMnemonics()
{
    const app::ButtonKey keys[] = {{ui.connectButton, 'N'}, {ui.disconnectButton, 'D'}, {ui.telnetButton, 'T'},
        {ui.clearConfigButton, 'E'}, {ui.rebootButton, 'R'}, {ui.selfCheckButton, 'S'}, {ui.shutdownButton, 'W'},
        {ui.lineConfigButton, 'I'}, {ui.configButton, 'G'}, {ui.formatConfigButton, 'F'}, {ui.updateMtdButton, 'M'}};
    app::markMnemonics(keys);
}

void ConfigurationPage::showBoxDone()
{
    ui.connectButton->setEnabled(false);
    ui.boxIp->setEnabled(true);
    // In mode Fixed the SN stays locked at its fixed value.
    ui.sn->setEnabled(snMode() != SnMode::Fixed);
}

bool ConfigurationPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == ui.sn || watched == ui.mac))
        return filterKey(static_cast<QLineEdit*>(watched), static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusOut && watched == ui.sn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A dialog or another window taking the focus is not the operator leaving the field.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            snFocusLost();
    }
    return QWidget::eventFilter(watched, event);
}

bool ConfigurationPage::filterKey(QLineEdit* field, QKeyEvent* key)
{
    if (isEnter(key->key())) {
        enterPressed(field);
        return true;
    }
    // The arrow keys always pass so the operator can move within a full field.
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
        return false;
    if (!isScanKey(key))
        return true;
    const int limit = field == ui.sn ? kMaxSn : kMacDigits;
    // Only keys that would add a character count against the limit.
    const bool adds = key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Control && key->key() != Qt::Key_Tab
        && key->key() != Qt::Key_Backtab && !(key->modifiers() & Qt::ControlModifier);
    // Example: with 32 SN characters and nothing selected, typing 7 is swallowed; with some text
    // selected it passes and replaces the selection.
    return adds && field->text().size() >= limit && !field->hasSelectedText();
}

void ConfigurationPage::enterPressed(QLineEdit* field)
{
    // The format run follows the open-format box, whatever the connected type.
    const bool format = ui.openFormat->isChecked();
    if (field == ui.sn) {
        const qsizetype n = ui.sn->text().size();
        if (n >= 12 && n <= kMaxSn)
            m_controller->configure(format);
        return;
    }
    // The MAC must be complete; Enter with an empty SN then moves to the SN instead of
    // configuring.
    if (ui.mac->text().size() != kMacDigits)
        return;
    if (ui.sn->text().isEmpty())
        ui.sn->setFocus();
    else
        m_controller->configure(format);
}

void ConfigurationPage::snEdited(const QString& text)
{
    if (snMode() == SnMode::General)
        ui.mac->setText(text.size() >= kMacDigits ? FormatMacColons(text.right(kMacDigits)) : QString());
}

void ConfigurationPage::macEdited(const QString& text)
{
    // textEdited comes only from typing, and the colon form snEdited writes is 17 characters, so
    // only a typed 12-digit MAC fills the second one.
    if (ui.doubleMac->isChecked() && text.size() == kMacDigits && isHexText(text))
        ui.mac2->setText(NextMac(text));
}

void ConfigurationPage::snFocusLost()
{
    // m_checkingSn keeps focus moves during the warning from starting a second check.
    if (m_checkingSn || !ui.sn->isEnabled())
        return;
    const QString sn = ui.sn->text();
    // A check result code of 1 means accepted; General checks against the line's types and the
    // session's STB type.
    const bool ok = snMode() == SnMode::General
        ? CheckSnBarcode(sn, m_controller->line().types, m_controller->session().stbTypeString()).code == 1
        : CheckFixedOrOrderSn(sn, snMode()).code == 1;
    if (ok)
        return;
    m_checkingSn = true;
    m_app.dialogs.show(station_text::stationMessage(station_text::SnWrong, Icon::Warning));
    ui.sn->setFocus();
    m_checkingSn = false;
}

void ConfigurationPage::protectedToggle(QCheckBox* box, bool wanted)
{
    // The click has toggled the box already: undo it until the operator has logged in.
    box->setChecked(!wanted);
    if (m_login && m_login())
        box->setChecked(wanted);
    // Open format and open clear config change the button rules, so they are applied again while a
    // session is up.
    if (m_controller->sessionUp())
        enableActions(true);
}

void ConfigurationPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // Captions that follow the box's state rather than the form.
        if (ui.telnetButton->property(kCloseCaption).toBool())
            ui.telnetButton->setText(QCoreApplication::translate("Site", "Close Telnet"));
        // The controller is tested first since the destructor empties it.
        if (m_controller && m_controller->mtdUpgrading())
            ui.updateMtdButton->setText(QString::fromUtf8(station_text::GetUpgradeInfo));
        // Retranslation replaced the captions, so the Alt keys are marked again.
        markMnemonics();
    }
    QWidget::changeEvent(event);
}

} // namespace bw::production::ui
