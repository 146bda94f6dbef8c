#pragma once
// A Reporter that passes everything on but answers the operator's questions itself: from a
// script of answers ("yyn": Yes, Yes, No) for batch runs and tests, or by asking on a terminal.
#include "common/Reporter.h"

#include <QByteArray>
#include <functional>

namespace bw::production {

class AnsweringReporter : public Reporter {
public:
    // `ask` answers one question: 1 Yes, 0 No.
    AnsweringReporter(Reporter& inner, std::function<int(const Message&)> ask)
        : m_inner(inner)
        , m_ask(std::move(ask))
    {
    }
    int show(const Message& message) override
    {
        const int shown = m_inner.show(message);
        return message.icon == Icon::Question ? m_ask(message) : shown;
    }
    void status(const Message& text) override { m_inner.status(text); }
    void caption(Control control, const Message& text) override { m_inner.caption(control, text); }
    void enable(Control control, bool on) override { m_inner.enable(control, on); }
    void label(Label which, const QString& text) override { m_inner.label(which, text); }
    void clearAndFocus(Control control) override { m_inner.clearAndFocus(control); }
    void refresh(Refresh what) override { m_inner.refresh(what); }

private:
    Reporter& m_inner;
    std::function<int(const Message&)> m_ask;
};

// Answers from "y"/"n" characters in turn (case-blind); a question beyond the script, or any
// other character, is answered No, so a short script can never pass a box by accident.
class AnswerScript {
public:
    explicit AnswerScript(QByteArray answers)
        : m_answers(std::move(answers))
    {
    }
    int operator()(const Message&)
    {
        const char c = m_next < m_answers.size() ? m_answers[m_next] : 'n';
        ++m_next;
        return (c == 'y' || c == 'Y') ? 1 : 0;
    }
    qsizetype asked() const { return m_next; }

private:
    QByteArray m_answers;
    qsizetype m_next = 0;
};

} // namespace bw::production
