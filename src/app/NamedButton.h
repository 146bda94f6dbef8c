#pragma once
// A push button with an objectName (tests and screenshots find controls by name) that Enter
// does not press unless the window says so.
#include <QPushButton>

namespace bw::app {

inline QPushButton* namedButton(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace bw::app
