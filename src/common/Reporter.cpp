/*
 * RecordingReporter turns each call into one text line, appended under a mutex so that worker
 * threads can report while a test reads. Icons, controls, labels and refreshes are written by
 * fixed names. Each query copies the list under the lock and then searches the copy: messages
 * keeps lines that begin with an icon name, and the last-of queries scan from the end for their
 * prefix.
 */
#include "common/Reporter.h"

namespace bw {
namespace {

const char* iconName(Icon icon)
{
    switch (icon) {
    case Icon::Information: return "info";
    case Icon::Error: return "error";
    case Icon::Warning: return "warning";
    case Icon::Question: return "question";
    }
    // Reached only for a value outside the enumerators.
    return "?";
}

} // namespace

const char* controlName(Control control)
{
    switch (control) {
    case Control::ConnectButton: return "ConnectButton";
    case Control::AddressInput: return "AddressInput";
    case Control::PasswordInput: return "PasswordInput";
    case Control::DisconnectButton: return "DisconnectButton";
    case Control::MaintenanceButtons: return "MaintenanceButtons";
    case Control::TelnetButton: return "TelnetButton";
    case Control::RpcapButton: return "RpcapButton";
    case Control::ConfigControls: return "ConfigControls";
    case Control::ActionButtons: return "ActionButtons";
    }
    return "?";
}

const char* labelName(Label which)
{
    static const char* names[] = {"StbType", "Usb1", "Usb2", "SmartCard", "UsbCount", "Mac", "NetType", "IpAddr", "HomePage",
        "Sn", "BlockStatus", "BadBlocks", "Progress"};
    // The Label value indexes this table, so the names must stay in the same order as the
    // enumerators.
    return names[int(which)];
}

const char* refreshName(Refresh what)
{
    static const char* names[] = {"ConnectedLook", "DisconnectedLook", "ClearResults", "Records"};
    // Indexed by the Refresh value, so the order must match the enumeration.
    return names[int(what)];
}

void RecordingReporter::add(const QString& line)
{
    std::lock_guard lock(m_mutex);
    m_events << line;
}

int RecordingReporter::show(const Message& message)
{
    add(QStringLiteral("%1: %2").arg(QLatin1String(iconName(message.icon)), message.text()));
    // The text is in the language installed at this moment, and the stored answer is returned for
    // every icon, not only for questions.
    return answer;
}

void RecordingReporter::status(const Message& text)
{
    add(QStringLiteral("status: ") + text.text());
}

void RecordingReporter::caption(Control control, const Message& text)
{
    add(QStringLiteral("caption %1: %2").arg(QLatin1String(controlName(control)), text.text()));
}

void RecordingReporter::enable(Control control, bool on)
{
    // The first arg fills %1 with the control name and the second fills %2 with 1 or 0.
    add(QStringLiteral("enable %1: %2").arg(QLatin1String(controlName(control))).arg(on ? 1 : 0));
}

void RecordingReporter::label(Label which, const QString& text)
{
    add(QStringLiteral("label %1: %2").arg(QLatin1String(labelName(which)), text));
}

void RecordingReporter::clearAndFocus(Control control)
{
    add(QStringLiteral("focus ") + QLatin1String(controlName(control)));
}

void RecordingReporter::refresh(Refresh what)
{
    add(QStringLiteral("refresh ") + QLatin1String(refreshName(what)));
}

QStringList RecordingReporter::events() const
{
    std::lock_guard lock(m_mutex);
    return m_events;
}

QStringList RecordingReporter::messages() const
{
    QStringList out;
    // Only lines that start with one of the four icon prefixes are kept, so status, caption and
    // label lines drop out.
    for (const QString& e : events())
        for (const char* kind : {"info: ", "error: ", "warning: ", "question: "})
            if (e.startsWith(QLatin1String(kind)))
                out << e;
    return out;
}

namespace {

QString lastWithPrefix(const QStringList& events, const QString& prefix)
{
    for (qsizetype i = events.size() - 1; i >= 0; --i)
        if (events[i].startsWith(prefix))
            return events[i].mid(prefix.size());
    return {};
}

} // namespace

QString RecordingReporter::lastStatus() const
{
    return lastWithPrefix(events(), QStringLiteral("status: "));
}

QString RecordingReporter::captionOf(Control control) const
{
    return lastWithPrefix(events(), QStringLiteral("caption %1: ").arg(QLatin1String(controlName(control))));
}

QString RecordingReporter::labelOf(Label which) const
{
    return lastWithPrefix(events(), QStringLiteral("label %1: ").arg(QLatin1String(labelName(which))));
}

void RecordingReporter::clear()
{
    std::lock_guard lock(m_mutex);
    m_events.clear();
}

} // namespace bw
