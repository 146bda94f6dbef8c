/*
 * Implements the station reporter for the configuration page. Each call runs its work through
 * onPage on the page's thread, and the lambdas capture arguments and locals by reference, which
 * relies on onPage returning only after the work has run. The workflow's abstract controls and
 * labels are mapped here onto the page's widgets.
 */
#include "production/ui/StationUiReporter.h"

#include "app/AppContext.h"
#include "app/OperationRunner.h"
#include "production/ui/ConfigurationPage.h"

namespace bw::production::ui {

void StationUiReporter::onPage(const std::function<void()>& f)
{
    app::runOnThreadOf(&m_page, f);
}

int StationUiReporter::show(const Message& message)
{
    int answer = 0;
    // Written inside the page-thread call and read after that call returns.
    onPage([&] { answer = m_app.dialogs.show(message); });
    return answer;
}

void StationUiReporter::status(const Message&)
{
    // The station has no status line: the status picture tells the state.
}

void StationUiReporter::caption(Control control, const Message& text)
{
    onPage([&] {
        if (control == Control::TelnetButton) {
            // The property is set from the untranslated source, so "Close Telnet" marks the
            // service open in any language; telnet() reads it to choose Stop.
            m_page.ui.telnetButton->setText(text.text());
            // The page keeps the caption's meaning across a change of language.
            m_page.ui.telnetButton->setProperty(ConfigurationPage::kCloseCaption, QByteArrayView(text.source) == "Close Telnet");
        } else if (control == Control::ConnectButton)
            m_page.ui.connectButton->setText(text.text());
        // Mnemonics are re-marked after every caption call, whichever control it names.
        m_page.markMnemonics();
    });
}

void StationUiReporter::enable(Control control, bool on)
{
    onPage([&] {
        Ui::ConfigurationPage& ui = m_page.ui;
        switch (control) {
        // With auto connect checked, connect and disconnect stay disabled whatever the workflow
        // asks.
        case Control::ConnectButton: ui.connectButton->setEnabled(on && !ui.autoConnect->isChecked()); break;
        case Control::AddressInput: ui.ipAddress->setEnabled(on); break;
        case Control::PasswordInput: ui.password->setEnabled(on); break;
        case Control::DisconnectButton: ui.disconnectButton->setEnabled(on && !ui.autoConnect->isChecked()); break;
        case Control::TelnetButton: ui.telnetButton->setEnabled(on); break;
        // Maintenance and action buttons map to the same page call; other controls are ignored.
        case Control::MaintenanceButtons:
        case Control::ActionButtons: m_page.enableActions(on); break;
        default: break;
        }
    });
}

void StationUiReporter::label(Label which, const QString& text)
{
    onPage([&] {
        Ui::ConfigurationPage& ui = m_page.ui;
        QLabel* target = nullptr;
        switch (which) {
        // The STB type and the progress text return early because they are not self-check labels;
        // the others pick a target that is set after the switch.
        case Label::StbType: ui.stbMode->setText(text); return;
        case Label::Mac: target = ui.selfMac; break;
        case Label::Usb1: target = ui.selfUsb1; break;
        case Label::Usb2: target = ui.selfUsb2; break;
        case Label::UsbCount: target = ui.selfUsbNum; break;
        case Label::NetType: target = ui.selfLinkMode; break;
        case Label::IpAddr: target = ui.selfIp; break;
        case Label::HomePage: target = ui.selfHomePage; break;
        case Label::Sn: target = ui.selfSn; break;
        case Label::SmartCard: target = ui.selfSmartcard; break;
        case Label::BlockStatus: target = ui.selfBlockStatus; break;
        case Label::BadBlocks: target = ui.selfBadBlocks; break;
        case Label::Progress: ui.mtdStatus->setText(text); return;
        }
        if (target)
            target->setText(text);
    });
}

void StationUiReporter::clearAndFocus(Control control)
{
    onPage([&] {
        QLineEdit* edit = control == Control::PasswordInput ? m_page.ui.password : m_page.ui.ipAddress;
        edit->clear();
        edit->setFocus();
    });
}

void StationUiReporter::refresh(Refresh what)
{
    onPage([&] {
        switch (what) {
        case Refresh::ConnectedLook: m_page.showConnected(); break;
        case Refresh::DisconnectedLook: m_page.showDisconnected(); break;
        case Refresh::ClearResults:
            // Only value labels are cleared; captions are recognised by object names ending in
            // Label.
            for (QLabel* l : m_page.ui.selfCheckGroup->findChildren<QLabel*>())
                if (!l->objectName().endsWith(QLatin1String("Label")))
                    l->clear();
            break;
        // Records needs nothing on this page.
        case Refresh::Records: break;
        }
    });
}

void StationUiReporter::picture(StationState state)
{
    onPage([&] { m_page.ui.statusPicture->setState(state); });
}

} // namespace bw::production::ui
