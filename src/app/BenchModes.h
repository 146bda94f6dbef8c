#pragma once
// Measurement modes of `boxwright` for bench/gui-startup (start-up time and peak memory):
//   --bench-startup   exit as soon as the tool-choice window has been shown
//   --bench-pages     also build and show every page of both main windows, then exit
//   --bench-baseline  show an empty dialog and exit (the toolkit's own cost, same run)
#include <QString>

namespace bw::app {

enum class BenchMode { None, Startup, Pages, Baseline };

BenchMode benchModeFromName(const QString& name);
// Runs the mode inside the application's event loop; returns the exit code.
int runBenchMode(BenchMode mode);

} // namespace bw::app
