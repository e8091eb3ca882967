// SPDX-License-Identifier: GPL-3.0-or-later
// Waiting for a window's first paint, and the start-up moments the whole-process benchmark reads.
#pragma once

class QWidget;

namespace nm {

// Shows the window and runs the event loop until it, or a widget inside it, has been painted and
// the paint has reached the screen, or until timeoutMs has passed (a platform that never exposes
// the window must not stop the program). User input waits in the queue meanwhile. Returns whether
// the paint was seen.
bool ShowAndWaitForFirstPaint(QWidget* window, int timeoutMs);

// Whether the environment variable NM_REPORT_FIRST_PAINT asks the program to report its start-up
// moments on standard error and leave once start-up is over (the benchmark's mode).
bool StartUpReportRequested();

// Writes "nm-start-up <what> <ms>" to standard error at once, the time read on the monotonic
// clock that the benchmark also reads when it starts the process.
void ReportStartUpMoment(const char* what);

} // namespace nm
