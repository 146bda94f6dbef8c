/*
 * Binds the basic page to the records. kRows maps each widget to a record kind, key and conversion
 * for the shared show and collect, while showRules and collectRules handle the home page and the
 * IPv6 flag. The constructor adds a compare button whose enabled state follows "Write Config"
 * through an event filter. A language change rebuilds the captions, the mnemonics and the time
 * zone list.
 */
#include "site/ui/BasicPage.h"

#include "app/AppContext.h"
#include "app/Mnemonic.h"
#include "common/Gbk.h"
#include "site/ui/CompareDialog.h"
#include "site/ui/TimeZones.h"

#include <QEvent>
#include <QSignalBlocker>

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

// Each row gives the widget's object name, the record it goes to, the key and the conversion. The
// IPv6 address, gateway, DNS, MLD and prefix rows go to the Ipv6 record and every other row to the
// Basic record; "networkGroup" and "ipVersion" are stored under other key names.
const Binding kRows[] = {
    {"MacAddr", K::Basic, "MacAddr", Conv::Text},
    {"networkGroup", K::Basic, "NetType", Conv::Radio},
    {"PppoeUser", K::Basic, "PppoeUser", Conv::Text},
    {"PppoePwd", K::Basic, "PppoePwd", Conv::Text},
    {"DHCPPUser", K::Basic, "DHCPPUser", Conv::Text},
    {"DHCPPPw", K::Basic, "DHCPPPw", Conv::Text},
    {"IpAddr", K::Basic, "IpAddr", Conv::Text},
    {"NetMask", K::Basic, "NetMask", Conv::Text},
    {"GateWay", K::Basic, "GateWay", Conv::Text},
    {"DNS", K::Basic, "DNS", Conv::Text},
    {"ProxyHttpIP", K::Basic, "ProxyHttpIP", Conv::Text},
    {"ProxySecureIP", K::Basic, "ProxySecureIP", Conv::Text},
    {"ipVersion", K::Basic, "IPVersion", Conv::Index},
    {"IpAddrIPV6", K::Ipv6, "IpAddrIPV6", Conv::Text},
    {"GateWayIPV6", K::Ipv6, "GateWayIPV6", Conv::Text},
    {"DNSIPV6", K::Ipv6, "DNSIPV6", Conv::Text},
    {"MLDVersion", K::Ipv6, "MLDVersion", Conv::Index},
    {"PrefixLength", K::Ipv6, "PrefixLength", Conv::Number},
    {"VersionServer", K::Basic, "VersionServer", Conv::Text},
    {"ConfigServer", K::Basic, "ConfigServer", Conv::Text},
    {"TimeServer", K::Basic, "TimeServer", Conv::Text},
    {"TimeZone", K::Basic, "TimeZone", Conv::Index, {}, 0, true},
    {"ProductID", K::Basic, "ProductID", Conv::Text},
    {"Licence", K::Basic, "Licence", Conv::Text},
    {"ServiceUser", K::Basic, "ServiceUser", Conv::Text},
    {"ServicePwd", K::Basic, "ServicePwd", Conv::Text},
};

} // namespace

BasicPage::BasicPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    ui.netTypeDhcpPlus->hide(); // "DHCP+" exists on the STB but is not offered
    // Runs after setupUi so the combo exists. On this first fill the box is empty, so the kept
    // index is -1 and no zone is chosen until the records are shown.
    fillTimeZones();
    connect(ui.readButton, &QPushButton::clicked, this, &BasicPage::readRequested);
    connect(ui.writeButton, &QPushButton::clicked, this, &BasicPage::writeRequested);
    connect(ui.loadButton, &QPushButton::clicked, this, &BasicPage::loadRequested);
    connect(ui.exportButton, &QPushButton::clicked, this, &BasicPage::exportRequested);
    connect(ui.ipVersion, &QComboBox::activated, this, &BasicPage::ipVersionChosen);

    compareButton = new QPushButton(this);
    compareButton->setObjectName(QStringLiteral("compareButton"));
    compareButton->setAutoDefault(false);
    // The filter only reacts to later changes, so the button starts with the write button's
    // present state.
    compareButton->setEnabled(ui.writeButton->isEnabled());
    // Adding at the current column count puts the button in a new column to the right of the
    // existing buttons in row 0.
    ui.actionRowLayout->addWidget(compareButton, 0, ui.actionRowLayout->columnCount());
    ui.writeButton->installEventFilter(this);
    connect(compareButton, &QPushButton::clicked, this, &BasicPage::compareRequested);
    retranslateCompare(compareButton);
    markMnemonics();
}

void BasicPage::markMnemonics()
{
    const app::ButtonKey keys[] = {
        {ui.readButton, 'R'}, {ui.writeButton, 'W'}, {ui.loadButton, 'L'}, {ui.exportButton, 'E'}, {compareButton, 'M'}};
    app::markMnemonics(keys);
}

bool BasicPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui.writeButton && event->type() == QEvent::EnabledChange)
        compareButton->setEnabled(ui.writeButton->isEnabled());
    // The event always goes on to the base filter, so watching the write button never swallows its
    // events.
    return ConfigPage::eventFilter(watched, event);
}

std::span<const Binding> BasicPage::bindings() const
{
    return kRows;
}

void BasicPage::showRules()
{
    // A home page is shown only when it is a web address; otherwise the edit keeps its text.
    const QByteArray home = store().activeBasic().text("HomePage");
    // Any other stored text, such as an empty one, leaves whatever the edit already showed.
    if (home.startsWith("http://") || home.startsWith("https://"))
        ui.HomePage->setText(fromGbk(home));
}

void BasicPage::collectRules()
{
    // Written whatever the edit holds, so a stored value that showRules skipped is replaced by the
    // edit's earlier text.
    store().activeBasic().setText("HomePage", toGbk(ui.HomePage->text()));
    const int64_t version = store().activeBasic().integer("IPVersion");
    // Only IPVersion 1 or 2 sets Ipv6On; any other value leaves the flag as it was, so collecting
    // never clears it.
    if (version == 1 || version == 2)
        store().flags.Ipv6On = 1;
}

void BasicPage::setConfigEnabled(bool on)
{
    // The read, write, load, export and compare buttons are not in this list and keep their state.
    for (QWidget* group :
        {static_cast<QWidget*>(ui.networkGroup), static_cast<QWidget*>(ui.ipv6Group), static_cast<QWidget*>(ui.serverGroup),
            static_cast<QWidget*>(ui.productGroup), static_cast<QWidget*>(ui.operationGroup)})
        group->setEnabled(on);
}

void BasicPage::retranslate()
{
    ui.retranslateUi(this);
    retranslateCompare(compareButton);
    markMnemonics();
    fillTimeZones();
}

// The zone names in the current language; the chosen zone stays chosen.
void BasicPage::fillTimeZones()
{
    // The blocker keeps the clear and refill from emitting index changes to anything connected to
    // the combo.
    const QSignalBlocker block(ui.TimeZone);
    // kTimeZones has the same entries in every language, so the saved index still points at the
    // same zone after the refill.
    const int chosen = ui.TimeZone->currentIndex();
    ui.TimeZone->clear();
    for (const char* zone : kTimeZones)
        ui.TimeZone->addItem(QCoreApplication::translate(kTimeZoneContext, zone));
    ui.TimeZone->setCurrentIndex(chosen);
}

} // namespace bw::site::ui
