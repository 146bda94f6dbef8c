/*
 * Either prints each message as a tagged line or, for --json, collects it as an object. It counts
 * errors and keeps labels by name for the command's own output.
 */
#include "CliReporter.h"

namespace bw::cli {

namespace {
const char* kIconNames[] = {"info", "error", "warning", "question"};
}

int CliReporter::show(const Message& message)
{
    const QString kind = QLatin1String(kIconNames[int(message.icon)]);
    // The count behind hadError.
    if (message.icon == Icon::Error)
        ++m_errors;
    // JSON keeps both the translated text and the English source; the line output trims the text.
    if (m_json)
        m_messages.append(QJsonObject {{QStringLiteral("icon"), kind}, {QStringLiteral("text"), message.text()},
            {QStringLiteral("source"), message.english()}});
    else
        m_out << '[' << kind << "] " << message.text().trimmed() << Qt::endl;
    return 1; // questions are answered yes: the command line asked for the operation
}

void CliReporter::status(const Message& text)
{
    if (m_verbose && !m_json)
        m_out << "  .. " << text.text() << Qt::endl;
}

void CliReporter::label(Label which, const QString& text)
{
    // A later label with the same name replaces the earlier one.
    m_labels.insert(QLatin1String(labelName(which)), text);
}

} // namespace bw::cli
