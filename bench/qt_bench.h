// SPDX-License-Identifier: GPL-3.0-or-later
// What every benchmark of the windows shares: its main over a QApplication, and the resident
// memory of the process.
#pragma once

#include <functional>

namespace nm::bench {

// Creates the application (offscreen unless QT_QPA_PLATFORM names a platform), calls setUp once
// it exists (to register benchmarks or install handlers), then runs the registered benchmarks
// with the command line's options.
int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& setUp = {});

// The resident memory of this process, in kilobytes.
long ResidentKilobytes();

} // namespace nm::bench
