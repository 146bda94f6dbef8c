/*
 * Carries the site workflows' reports to the sheet's widgets: every public call wraps its widget
 * work in onGui, which hands it to the thread of the sheet. Captions, labels given as Messages and
 * the last status are also kept, so recaption can show them again in a new language. Labels given
 * as plain text are dropped from that store and are not replayed. Controls and labels reach the
 * connect page's widgets through switches, and values with no case there are ignored.
 */
#include "site/ui/SiteReporter.h"

#include "app/AppContext.h"
#include "app/OperationRunner.h"
#include "site/SessionTexts.h"
#include "site/ui/BasicPage.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/SiteSheet.h"

namespace bw::site::ui {

SiteReporter::SiteReporter(app::AppContext& app, SiteSheet& sheet)
    : m_app(app)
    , m_sheet(sheet)
{
}

void SiteReporter::onGui(const std::function<void()>& f)
{
    app::runOnThreadOf(&m_sheet, f);
}

int SiteReporter::show(const Message& message)
{
    int answer = 0;
    // The lambda captures answer by reference, so the value returned depends on onGui having run
    // it before onGui returns.
    onGui([&] { answer = m_app.dialogs.show(message); });
    return answer;
}

// Every status goes to the window's status line, where the user looks; the connect page's
// "ConnectState:" shows the session's own states only.
void SiteReporter::status(const Message& text)
{
    onGui([&] {
        m_status = text;
        // Only messages whose context is the session texts' context also reach ConnectState;
        // qstrcmp compares the strings' contents, not their pointers.
        if (qstrcmp(text.context, session_text::kContext) == 0)
            m_sheet.connectPage()->ui.statusLabel->setText(text.text());
        m_sheet.showStatus(text.text());
    });
}

void SiteReporter::caption(Control control, const Message& text)
{
    onGui([&] {
        // insert replaces any earlier caption for the same control, so recaption replays only the
        // latest one.
        m_captions.insert(int(control), text);
        Ui::ConnectPage& ui = m_sheet.connectPage()->ui;
        switch (control) {
        case Control::ConnectButton: ui.connectButton->setText(text.text()); break;
        case Control::TelnetButton: ui.telnetButton->setText(text.text()); break;
        case Control::RpcapButton: ui.rpcapButton->setText(text.text()); break;
        default: break;
        }
        m_sheet.connectPage()->markMnemonics();
    });
}

void SiteReporter::recaption()
{
    // The header marks m_captions and m_labels as GUI-thread only, and recaption reads them
    // without going through onGui.
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        caption(Control(it.key()), it.value());
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        showLabel(Label(it.key()), it.value().text());
    // m_status stays empty until the first status, so before any status the status line is left as
    // it is.
    if (m_status)
        m_sheet.showStatus(m_status->text());
}

const char* SiteReporter::captionSource(Control control) const
{
    const auto it = m_captions.constFind(int(control));
    // Gives the stored Message's source pointer; a control that never got a caption yields
    // nullptr.
    return it == m_captions.cend() ? nullptr : it->source;
}

void SiteReporter::enable(Control control, bool on)
{
    onGui([&] {
        ConnectPage* page = m_sheet.connectPage();
        Ui::ConnectPage& ui = page->ui;
        switch (control) {
        case Control::ConnectButton: ui.connectButton->setEnabled(on); break;
        case Control::AddressInput:
            ui.ipv4Radio->setEnabled(on);
            ui.ipv6Radio->setEnabled(on);
            // Only the address field of the chosen family follows on: with on true and family 0,
            // the IPv4 field is enabled and the IPv6 field disabled.
            ui.ipv4Address->setEnabled(on && page->family() == 0);
            ui.ipv6Address->setEnabled(on && page->family() == 1);
            break;
        case Control::PasswordInput: ui.systemPassword->setEnabled(on); break;
        case Control::DisconnectButton: ui.disconnectButton->setEnabled(on); break;
        case Control::MaintenanceButtons:
            for (QWidget* w : {ui.selfCheckButton, ui.restartButton, ui.telnetButton, ui.rpcapButton})
                w->setEnabled(on);
            break;
        case Control::TelnetButton: ui.telnetButton->setEnabled(on); break;
        case Control::RpcapButton: ui.rpcapButton->setEnabled(on); break;
        case Control::ConfigControls:
            m_sheet.setConfigEnabled(on);
            m_sheet.basicPage()->ui.writeButton->setEnabled(on);
            break;
        case Control::ActionButtons: break; // production pages only
        }
    });
}

void SiteReporter::label(Label which, const QString& text)
{
    onGui([&] {
        // A plain-text label first drops any stored Message, so recaption cannot later put back an
        // older translated text over it.
        m_labels.remove(int(which));
        showLabel(which, text);
    });
}

void SiteReporter::labelText(Label which, const Message& text)
{
    onGui([&] {
        m_labels.insert(int(which), text);
        showLabel(which, text.text());
    });
}

void SiteReporter::showLabel(Label which, const QString& text)
{
    {
        Ui::ConnectPage& ui = m_sheet.connectPage()->ui;
        switch (which) {
        case Label::StbType:
            ui.typeLabel->setText(text);
            // StbType writes the same text to both the type label and the version label.
            ui.versionLabel->setText(text);
            break;
        case Label::Usb1: ui.usb1Label->setText(text); break;
        case Label::Usb2: ui.usb2Label->setText(text); break;
        case Label::SmartCard: ui.smartCardLabel->setText(text); break;
        case Label::UsbCount: ui.usbCountLabel->setText(text); break;
        default: break; // the production page's labels
        }
    }
}

void SiteReporter::clearAndFocus(Control control)
{
    onGui([&] {
        Ui::ConnectPage& ui = m_sheet.connectPage()->ui;
        // Any control other than PasswordInput clears the address field of the chosen family, IPv4
        // for 0 and IPv6 otherwise.
        QLineEdit* edit = control == Control::PasswordInput ? ui.systemPassword
            : m_sheet.connectPage()->family() == 0          ? ui.ipv4Address
                                                            : ui.ipv6Address;
        edit->clear();
        edit->setFocus();
    });
}

void SiteReporter::refresh(Refresh what)
{
    onGui([&] {
        ConnectPage* page = m_sheet.connectPage();
        switch (what) {
        case Refresh::ConnectedLook: page->setConnectedLook(true); break;
        case Refresh::DisconnectedLook:
            page->setConnectedLook(false);
            // Without a session nothing can be written (the pages stay open for review).
            m_sheet.basicPage()->ui.writeButton->setEnabled(false);
            break;
        case Refresh::ClearResults:
            // Clearing m_labels keeps recaption from restoring results that the page has just
            // cleared.
            m_labels.clear();
            page->clearResults();
            break;
        case Refresh::Records: m_sheet.showAll(); break;
        }
    });
}

} // namespace bw::site::ui
