// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests of several windows type alike: a count of points and the points of a
// fitting window, and the integrand chosen with an integration window's spin buttons.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <functional>

#include "support/window_test_support.h"

// A count typed into the window's count field and accepted with its button.
inline void AcceptPointCount(QWidget* window, const char* countField, const char* acceptButton,
                             const QString& count) {
    Widget<QLineEdit>(window, countField)->setText(count);
    Widget<QPushButton>(window, acceptButton)->click();
}

// The points typed row by row into the window's point fields (PointX(i), PointY(i)).
template <class W> void TypePoints(W* window, const QStringList& xs, const QStringList& ys) {
    for (int i = 0; i < xs.size(); ++i) {
        window->PointX(i)->setText(xs[i]);
        window->PointY(i)->setText(ys[i]);
    }
}

// Their count accepted, then the points typed.
template <class W>
void EnterPoints(W* window, const char* countField, const char* acceptButton, const QStringList& xs,
                 const QStringList& ys) {
    AcceptPointCount(window, countField, acceptButton, QString::number(xs.size()));
    TypePoints(window, xs, ys);
}

// The k-th integrand (1-based) chosen as a student does: up to the first with the spin's upper
// button, then down k − 1 times. `selected` tells which one the window shows.
inline void ChooseIntegrand(QWidget* window, const std::function<int()>& selected, int k) {
    while (selected() > 1)
        Widget<QToolButton>(window, "CSpinButton1Up")->click();
    for (int i = 1; i < k; ++i)
        Widget<QToolButton>(window, "CSpinButton1Down")->click();
}
