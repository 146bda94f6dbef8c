#pragma once
// The reporter of a batch run: nothing is shown and every question is answered yes.
#include "common/Reporter.h"

class QuietReporter : public bw::Reporter {
public:
    int show(const bw::Message&) override { return 1; }
    void status(const bw::Message&) override { }
    void caption(bw::Control, const bw::Message&) override { }
    void enable(bw::Control, bool) override { }
    void label(bw::Label, const QString&) override { }
    void clearAndFocus(bw::Control) override { }
    void refresh(bw::Refresh) override { }
};
