#pragma once
// `boxwright --screenshots DIR`: walks the tool choice, the seven site pages after a connect
// and a read, the production window (each tab, each status picture) and the password dialog in both languages, and saves one
// PNG of each into DIR. Messages are printed instead of shown, so the walk needs no hand.
#include <QString>
#include <cstdint>

namespace bw::app {

// Runs the walk against the STB at 127.0.0.1:`port` with `password`; returns the exit code.
int runScreenshotTour(const QString& directory, uint16_t port, const QString& password);

} // namespace bw::app
