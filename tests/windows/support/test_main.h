// SPDX-License-Identifier: GPL-3.0-or-later
// The main function of every window test: offscreen by default, and no hang on a modal window.
#pragma once

#include <QApplication>
#include <QtTest>

class QObject;

// Sets the offscreen platform when the environment names none, so that a test program started
// by hand runs without a display. Must run before the QApplication exists.
void PrepareWindowTestProcess();

// Runs the test object's functions as QTest::qExec does, under the program's ModalWatchdog: a
// modal window left up for a few seconds without an ExpectModal fails the test function that
// is running (and is closed, so the function goes on to its end), and the exit status is not
// zero whenever the watchdog found one, even outside a test function.
int RunWindowTest(QObject* test, int argc, char** argv);

// Replaces QTEST_MAIN in the window tests.
#define NM_WINDOW_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        PrepareWindowTestProcess();                                                                \
        QTest::Internal::callInitMain<TestClass>();                                                \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass test;                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return RunWindowTest(&test, argc, argv);                                                   \
    }
