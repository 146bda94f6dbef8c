#pragma once
// The CLI's face of the workflows: messages as "[error] text" lines (or collected for --json),
// result labels remembered for the command's own output. Status lines, captions and enabling
// belong to windows and are dropped (--verbose prints the status lines).
#include "common/Reporter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>

namespace bw::cli {

class CliReporter : public Reporter {
public:
    CliReporter(QTextStream& out, bool json, bool verbose)
        : m_out(out)
        , m_json(json)
        , m_verbose(verbose)
    {
    }
    int show(const Message& message) override;
    void status(const Message& text) override;
    void caption(Control, const Message&) override { }
    void enable(Control, bool) override { }
    void label(Label which, const QString& text) override;
    void clearAndFocus(Control) override { }
    void refresh(Refresh) override { }

    bool json() const { return m_json; }
    QJsonArray messages() const { return m_messages; }
    QString labelText(Label which) const { return m_labels.value(QLatin1String(labelName(which))).toString(); }
    QJsonObject labels() const { return m_labels; }
    bool hadError() const { return m_errors > 0; }

private:
    QTextStream& m_out;
    bool m_json;
    bool m_verbose;
    QJsonArray m_messages;
    QJsonObject m_labels;
    int m_errors = 0;
};

} // namespace bw::cli
