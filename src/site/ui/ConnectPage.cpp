/*
 * Builds the connect tab's behaviour. The form's buttons and Enter keys become the page's request
 * signals, the radio pair picks which of the two address inputs is live, and the lock state flips
 * between connected and disconnected. The last address and family used are kept in the
 * application's memory store under the keys below: applySettings restores them and rememberAddress
 * saves them per family. A language change relabels the form, marks the Alt keys again and emits
 * relabelled so that texts set elsewhere can follow.
 */
#include "site/ui/ConnectPage.h"

#include "app/AppContext.h"
#include "app/Mnemonic.h"

#include <QEvent>

namespace bw::site::ui {
namespace {

const QString kLastIpv4 = QStringLiteral("site/lastIpv4");
const QString kLastIpv6 = QStringLiteral("site/lastIpv6");
const QString kLastFamily = QStringLiteral("site/lastFamily");

} // namespace

ConnectPage::ConnectPage(app::AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    ui.setupUi(this);
    ui.ipv4Radio->setChecked(true);
    // Besides the radios, this disables the IPv6 input, so the form starts in the IPv4 state.
    chooseFamily(0);
    connect(ui.ipv4Radio, &QRadioButton::clicked, this, [this] { chooseFamily(0); });
    connect(ui.ipv6Radio, &QRadioButton::clicked, this, [this] { chooseFamily(1); });
    connect(ui.connectButton, &QPushButton::clicked, this, &ConnectPage::connectRequested);
    // Enter in the address or password field connects, like the connect button.
    connect(ui.ipv4Address, &QLineEdit::returnPressed, this, &ConnectPage::connectRequested);
    connect(ui.ipv6Address, &QLineEdit::returnPressed, this, &ConnectPage::connectRequested);
    connect(ui.systemPassword, &QLineEdit::returnPressed, this, &ConnectPage::connectRequested);
    connect(ui.disconnectButton, &QPushButton::clicked, this, &ConnectPage::disconnectRequested);
    connect(ui.selfCheckButton, &QPushButton::clicked, this, &ConnectPage::selfCheckRequested);
    connect(ui.restartButton, &QPushButton::clicked, this, &ConnectPage::restartRequested);
    connect(ui.telnetButton, &QPushButton::clicked, this, &ConnectPage::telnetRequested);
    connect(ui.rpcapButton, &QPushButton::clicked, this, &ConnectPage::rpcapRequested);
    // Runs after the family is chosen because it enables only that family's address input. It also
    // disables the maintenance and disconnect buttons until a session is up.
    setConnectedLook(false);
    markMnemonics();
}

void ConnectPage::markMnemonics()
{
    const app::ButtonKey keys[] = {{ui.connectButton, 'N'}, {ui.disconnectButton, 'D'}, {ui.selfCheckButton, 'S'},
        {ui.restartButton, 'R'}, {ui.telnetButton, 'T'}, {ui.rpcapButton, 'P'}};
    app::markMnemonics(keys);
}

void ConnectPage::applySettings()
{
    // The address typed last wins over the settings file's default.
    const app::ToolSettings& s = m_app.settings;
    const QString ipv4 = m_app.memory.value(kLastIpv4).toString();
    const QString ipv6 = m_app.memory.value(kLastIpv6).toString();
    ui.ipv4Address->setText(!ipv4.isEmpty() ? ipv4 : s.initIp.isEmpty() ? QStringLiteral("0.0.0.0") : s.initIp);
    ui.ipv6Address->setText(!ipv6.isEmpty() ? ipv6 : s.initIpv6);
    ui.systemPassword->setText(s.sysPwd);
    // Only a stored 1 selects IPv6; a missing or any other value gives IPv4.
    chooseFamily(m_app.memory.value(kLastFamily, 0).toInt() == 1 ? 1 : 0);
}

void ConnectPage::rememberAddress()
{
    // Only the current family's key is overwritten, so the other family's remembered address
    // survives. For example, connecting over IPv6 leaves the saved IPv4 address for the next run.
    m_app.memory.setValue(family() == 0 ? kLastIpv4 : kLastIpv6, address());
    m_app.memory.setValue(kLastFamily, family());
}

void ConnectPage::chooseFamily(int family)
{
    // Any value other than 0 or 1 would uncheck both radios and disable both inputs; the callers
    // here pass only 0 or 1.
    ui.ipv4Radio->setChecked(family == 0);
    ui.ipv6Radio->setChecked(family == 1);
    ui.ipv4Address->setEnabled(family == 0);
    ui.ipv6Address->setEnabled(family == 1);
}

QString ConnectPage::address() const
{
    return family() == 0 ? ui.ipv4Address->text().trimmed() : ui.ipv6Address->text().trimmed();
}

void ConnectPage::setConnectedLook(bool connected)
{
    // The casts give the initializer list one element type, since it mixes radio buttons and a
    // line edit. The button list below needs no casts because all its entries are push buttons.
    for (QWidget* w :
        {static_cast<QWidget*>(ui.ipv4Radio), static_cast<QWidget*>(ui.ipv6Radio), static_cast<QWidget*>(ui.systemPassword)})
        w->setEnabled(!connected);
    ui.ipv4Address->setEnabled(!connected && family() == 0);
    ui.ipv6Address->setEnabled(!connected && family() == 1);
    for (QWidget* w : {ui.disconnectButton, ui.selfCheckButton, ui.restartButton, ui.telnetButton, ui.rpcapButton})
        w->setEnabled(connected);
    ui.connectButton->setEnabled(!connected);
}

void ConnectPage::clearResults()
{
    for (QLabel* l :
        {ui.usb1Label, ui.usb2Label, ui.smartCardLabel, ui.usbCountLabel, ui.typeLabel, ui.versionLabel, ui.modeLabel})
        l->clear();
}

void ConnectPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi resets the button captions, which drops the Alt-key marks. They are put
        // back before relabelled lets listeners restore their own texts.
        ui.retranslateUi(this);
        markMnemonics();
        emit relabelled();
    }
    QWidget::changeEvent(event);
}

} // namespace bw::site::ui
