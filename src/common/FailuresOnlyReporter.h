#pragma once
// Passes on what a workflow reports when something fails (error and warning messages, the
// disconnected look, disabled controls, status lines) and keeps its successes to itself: for
// work done on the side, such as reading an STB only to compare it, whose success changes
// nothing the user sees.
#include "common/Reporter.h"

namespace bw {

class FailuresOnlyReporter : public Reporter {
public:
    explicit FailuresOnlyReporter(Reporter& to)
        : m_to(to)
    {
    }
    int show(const Message& m) override { return m.icon == Icon::Information ? 1 : m_to.show(m); }
    void status(const Message& text) override { m_to.status(text); }
    void caption(Control c, const Message& text) override { m_to.caption(c, text); }
    void enable(Control c, bool on) override
    {
        if (!on)
            m_to.enable(c, on);
    }
    void label(Label which, const QString& text) override { m_to.label(which, text); }
    void clearAndFocus(Control c) override { m_to.clearAndFocus(c); }
    void refresh(Refresh what) override
    {
        if (what != Refresh::Records)
            m_to.refresh(what);
    }

private:
    Reporter& m_to;
};

} // namespace bw
