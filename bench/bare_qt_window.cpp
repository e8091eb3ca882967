// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline of the start-up benchmark: a bare Qt Widgets program showing one empty window.
#include <QApplication>
#include <QWidget>

#include "app/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    // The splash's size, so that both programs paint the same area first.
    window.resize(561, 361);
    if (!nm::StartUpReportRequested()) {
        window.show();
        return QApplication::exec();
    }
    nm::ShowAndWaitForFirstPaint(&window, 10000);
    nm::ReportStartUpMoment("first-paint");
    nm::ReportStartUpMoment("window-set");
    return 0;
}
