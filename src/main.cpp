// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry: the application object, the window set, the event loop.
#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/app_style.h"
#include "app/first_paint.h"
#include "app/scale_option.h"
#include "app/window_set.h"
#include "common/message_box.h"

int main(int argc, char** argv) {
    // Every way out of the program, including a failed start, ends with status 0.
    try {
        // "--scale 1.5" enlarges every window for a projector; Qt reads the factor as it makes
        // the application object.
        const nm::ScaleOption scale =
            nm::ParseScaleOption(std::vector<std::string>(argv, argv + argc));
        if (!scale.error.empty()) {
            std::fprintf(stderr, "%s\n", scale.error.c_str());
            return 0;
        }
        if (scale.factor)
            nm::ApplyScaleFactor(*scale.factor);
        // Fractional screen scales (1.25, 1.5) are used as they are, not rounded to whole steps.
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
            Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
        QApplication app(argc, argv);
        // The hidden splash is the main window: closing any other window must not end the program.
        QApplication::setQuitOnLastWindowClosed(false);
        try {
            nm::ApplyApplicationStyle();
            // With NM_REPORT_FIRST_PAINT set (the start-up benchmark), the program writes when
            // its splash was first painted and when its last window was created, then leaves.
            const bool report = nm::StartUpReportRequested();
            nm::StartWindowSet([report] {
                if (report)
                    nm::ReportStartUpMoment("first-paint");
            });
            if (report) {
                nm::ReportStartUpMoment("window-set");
                return 0;
            }
            QApplication::exec();
        } catch (const std::exception& error) {
            nm::ShowErrorReport(error);
        } catch (...) {
            // An unknown exception is reported like one with an empty message.
            nm::ShowErrorReport(QString());
        }
    } catch (...) {
        // Not even the application object could be made, so nothing can be shown.
    }
    return 0;
}
