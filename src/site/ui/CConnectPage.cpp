/*
 * Connect page: the user chooses IPv4 or IPv6, the addresses and password come from the settings,
 * and buttons and Enter presses become request signals. setConnectedLook locks the family, address
 * and password fields while connected and unlocks the session buttons. family() decides which
 * address edit address() reads.
 */
#include "site/ui/CConnectPage.h"

#include "app/AppContext.h"

#include <QEvent>

namespace bw::site::ui {

CConnectPage::CConnectPage(app::AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    ui.setupUi(this);
    ui.connectButton->setAutoDefault(true); // Enter on the focused connect button connects
    ui.ipv4Radio->setChecked(true);
    // Sets the radios and the address edits together, so the edits match the chosen family before
    // any click.
    chooseFamily(0);
    connect(ui.ipv4Radio, &QRadioButton::clicked, this, [this] { chooseFamily(0); });
    connect(ui.ipv6Radio, &QRadioButton::clicked, this, [this] { chooseFamily(1); });
    connect(ui.connectButton, &QPushButton::clicked, this, &CConnectPage::connectRequested);
    // Enter in the address or password field connects, like the connect button.
    connect(ui.ipv4Address, &QLineEdit::returnPressed, this, &CConnectPage::connectRequested);
    connect(ui.ipv6Address, &QLineEdit::returnPressed, this, &CConnectPage::connectRequested);
    connect(ui.systemPassword, &QLineEdit::returnPressed, this, &CConnectPage::connectRequested);
    connect(ui.disconnectButton, &QPushButton::clicked, this, &CConnectPage::disconnectRequested);
    connect(ui.selfCheckButton, &QPushButton::clicked, this, &CConnectPage::selfCheckRequested);
    connect(ui.restartButton, &QPushButton::clicked, this, &CConnectPage::restartRequested);
    connect(ui.telnetButton, &QPushButton::clicked, this, &CConnectPage::telnetRequested);
    connect(ui.rpcapButton, &QPushButton::clicked, this, &CConnectPage::rpcapRequested);
    setConnectedLook(false);
}

void CConnectPage::applySettings()
{
    const app::ToolSettings& s = m_app.settings;
    ui.ipv4Address->setText(s.initIp.isEmpty() ? QStringLiteral("0.0.0.0") : s.initIp);
    ui.ipv6Address->setText(s.initIpv6);
    ui.systemPassword->setText(s.sysPwd);
}

void CConnectPage::chooseFamily(int family)
{
    // Family 0 is IPv4 and 1 is IPv6. Any other value unchecks both radios and disables both
    // edits.
    ui.ipv4Radio->setChecked(family == 0);
    ui.ipv6Radio->setChecked(family == 1);
    ui.ipv4Address->setEnabled(family == 0);
    ui.ipv6Address->setEnabled(family == 1);
}

QString CConnectPage::address() const
{
    // Trimmed, so spaces typed or pasted around the address do not reach the connect.
    return family() == 0 ? ui.ipv4Address->text().trimmed() : ui.ipv6Address->text().trimmed();
}

void CConnectPage::setConnectedLook(bool connected)
{
    for (QWidget* w :
        {static_cast<QWidget*>(ui.ipv4Radio), static_cast<QWidget*>(ui.ipv6Radio), static_cast<QWidget*>(ui.systemPassword)})
        w->setEnabled(!connected);
    // On disconnect only the chosen family's edit comes back, which restores the state
    // chooseFamily set.
    ui.ipv4Address->setEnabled(!connected && family() == 0);
    ui.ipv6Address->setEnabled(!connected && family() == 1);
    // The session buttons are usable only while connected, the opposite of the fields above.
    for (QWidget* w : {ui.disconnectButton, ui.selfCheckButton, ui.restartButton, ui.telnetButton, ui.rpcapButton})
        w->setEnabled(connected);
}

void CConnectPage::clearResults()
{
    // Empties all seven result labels at once.
    for (QLabel* l :
        {ui.usb1Label, ui.usb2Label, ui.smartCardLabel, ui.usbCountLabel, ui.typeLabel, ui.versionLabel, ui.modeLabel})
        l->clear();
}

void CConnectPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // Emitted after retranslateUi has reset the designer texts, so listeners can set again any
        // text they fill themselves.
        emit relabelled();
    }
    QWidget::changeEvent(event);
}

} // namespace bw::site::ui
