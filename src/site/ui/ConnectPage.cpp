#include "site/ui/ConnectPage.h"

#include "app/AppContext.h"

#include <QEvent>

namespace bw::site::ui {

ConnectPage::ConnectPage(app::AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    ui.setupUi(this);
    ui.connectButton->setAutoDefault(true); // Enter on the focused connect button connects
    ui.ipv4Radio->setChecked(true);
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
    setConnectedLook(false);
}

void ConnectPage::applySettings()
{
    const app::ToolSettings& s = m_app.settings;
    ui.ipv4Address->setText(s.initIp.isEmpty() ? QStringLiteral("0.0.0.0") : s.initIp);
    ui.ipv6Address->setText(s.initIpv6);
    ui.systemPassword->setText(s.sysPwd);
}

void ConnectPage::chooseFamily(int family)
{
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
    for (QWidget* w :
        {static_cast<QWidget*>(ui.ipv4Radio), static_cast<QWidget*>(ui.ipv6Radio), static_cast<QWidget*>(ui.systemPassword)})
        w->setEnabled(!connected);
    ui.ipv4Address->setEnabled(!connected && family() == 0);
    ui.ipv6Address->setEnabled(!connected && family() == 1);
    for (QWidget* w : {ui.disconnectButton, ui.selfCheckButton, ui.restartButton, ui.telnetButton, ui.rpcapButton})
        w->setEnabled(connected);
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
        ui.retranslateUi(this);
        emit relabelled();
    }
    QWidget::changeEvent(event);
}

} // namespace bw::site::ui
