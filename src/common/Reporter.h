#pragma once
// How a workflow tells the user what happens: messages (through MessageSink), the status
// line, button captions, enabling of controls, result labels and page refreshes. Workflows
// never touch widgets; the GUI implements this with widgets (on its own thread), the CLI with
// text, tests with RecordingReporter. Every call may come from a worker thread.
#include "common/Message.h"

#include <QString>
#include <QStringList>
#include <mutex>

namespace bw {

// The controls a workflow may caption, enable, fill or focus. Pages map them to widgets.
enum class Control {
    ConnectButton, // "Connect STB" / "Send"
    AddressInput, // IPv4 / IPv6 address and the family choice
    PasswordInput,
    DisconnectButton,
    MaintenanceButtons, // self check, restart, telnet, RPCAP ...
    TelnetButton, // "Start Telnet" / "Close Telnet"
    RpcapButton, // "Open RPCAP" / "Close RPCAP"
    ConfigControls, // the basic page's record controls and its read/write buttons
    ActionButtons, // the production page's action buttons
};

// Result labels that a workflow fills.
enum class Label {
    StbType,
    Usb1,
    Usb2,
    SmartCard,
    UsbCount,
    Mac,
    NetType,
    IpAddr,
    HomePage,
    Sn,
    BlockStatus,
    BadBlocks,
    Progress, // a page's progress text ("Formating disk, Please wait")
};

// What a page shows again after a workflow changed the records or the connection.
enum class Refresh {
    ConnectedLook, // session up: inputs locked, maintenance and disconnect enabled
    DisconnectedLook, // session down: inputs open, maintenance disabled
    ClearResults, // empty the result labels
    Records, // show every record of the store on the pages
};

class Reporter : public MessageSink {
public:
    // The status line of the page (translated by the receiver).
    virtual void status(const Message& text) = 0;
    virtual void caption(Control control, const Message& text) = 0;
    virtual void enable(Control control, bool on) = 0;
    // A result label; `text` is shown as given (already in the current language).
    virtual void label(Label which, const QString& text) = 0;
    // A result label in the user's language; a GUI shows it again after a language change.
    virtual void labelText(Label which, const Message& text) { label(which, text.text()); }
    // Empties an input field and puts the focus on it.
    virtual void clearAndFocus(Control control) = 0;
    virtual void refresh(Refresh what) = 0;
};

// A message whose text is not translated (values, STB texts).
inline Message plainMessage(const QString& text, Icon icon = Icon::Information)
{
    return Message {"", "%1", icon, {text}};
}

// Remembers everything a workflow showed, as lines a test can compare:
//   "error: <text>", "info: <text>", "status: <text>", "caption ConnectButton: <text>",
//   "enable ConfigControls: 0", "label StbType: <text>", "focus PasswordInput",
//   "refresh Records". Texts are in the current language.
class RecordingReporter : public Reporter {
public:
    int show(const Message& message) override;
    void status(const Message& text) override;
    void caption(Control control, const Message& text) override;
    void enable(Control control, bool on) override;
    void label(Label which, const QString& text) override;
    void clearAndFocus(Control control) override;
    void refresh(Refresh what) override;

    QStringList events() const;
    QStringList messages() const; // only the "error:" / "info:" / ... lines
    QString lastStatus() const;
    QString captionOf(Control control) const; // the last caption given, or empty
    QString labelOf(Label which) const;
    void clear();
    int answer = 1; // reply to questions

private:
    void add(const QString& line);
    mutable std::mutex m_mutex;
    QStringList m_events;
};

const char* controlName(Control control);
const char* labelName(Label which);
const char* refreshName(Refresh what);

} // namespace bw
