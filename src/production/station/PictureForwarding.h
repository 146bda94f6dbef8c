#pragma once
// A StationReporter over any Reporter: messages and controls go to `inner`, the status
// picture to a function (the CLI prints it, tests record it).
#include "production/station/BoxConfigure.h"

#include <functional>

namespace bw::production {

class PictureForwarding : public StationReporter {
public:
    PictureForwarding(Reporter& inner, std::function<void(StationState)> onPicture)
        : m_inner(inner)
        , m_onPicture(std::move(onPicture))
    {
    }
    int show(const Message& message) override { return m_inner.show(message); }
    void status(const Message& text) override { m_inner.status(text); }
    void caption(Control control, const Message& text) override { m_inner.caption(control, text); }
    void enable(Control control, bool on) override { m_inner.enable(control, on); }
    void label(Label which, const QString& text) override { m_inner.label(which, text); }
    void clearAndFocus(Control control) override { m_inner.clearAndFocus(control); }
    void refresh(Refresh what) override { m_inner.refresh(what); }
    void picture(StationState state) override
    {
        if (m_onPicture)
            m_onPicture(state);
    }

private:
    Reporter& m_inner;
    std::function<void(StationState)> m_onPicture;
};

} // namespace bw::production
