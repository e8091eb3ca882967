// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of an interpolating polynomial (Lagrange, Newton): the curve in red between the
// smallest and the largest x of the points, and the points in red on request (F3).
#include "fitting/polynomial_graph_window.h"

#include <QLineEdit>
#include <QPointer>
#include <QtCharts/QScatterSeries>
#include <algorithm>

#include "common/handler_guard.h"
#include "common/numeric_field.h"

namespace nm {

PolynomialGraphWindow::PolynomialGraphWindow(const GraphSetup& setup, PointEntryWindow* owner,
                                             const PolynomialSource* polynomial,
                                             const PolynomialGraphMenus& menus)
    : GraphWindow([&] {
          GraphSetup withOwner = setup;
          withOwner.owner = owner;
          return withOwner;
      }()),
      polynomial_(polynomial) {
    QMenu* method = AddMenu(menus.methodMenu, QStringLiteral("Μέθοδος"));
    AddCommand(method, menus.pointsItem, QStringLiteral("Εμφάνιση σημείων..."),
               QKeySequence(Qt::Key_F3), [this] { ShowPoints(); });
    AddGridMenu(menus.viewMenu, menus.showGridItem, menus.hideGridItem);
    FormCreate();
}

void PolynomialGraphWindow::ChartBuilt() {
    MarkSeries()->setColor(Qt::red);
}

PointEntryWindow* PolynomialGraphWindow::TheOwner() const {
    return static_cast<PointEntryWindow*>(Owner());
}

void PolynomialGraphWindow::FormCreate() {
    PointEntryWindow* owner = TheOwner();
    if (!owner)
        return;
    for (int i = 0; i < PointEntryWindow::kMaxPoints; ++i) {
        pointFields_[static_cast<std::size_t>(i)] = owner->PointX(i);
        pointFields_[static_cast<std::size_t>(i + PointEntryWindow::kMaxPoints)] = owner->PointY(i);
    }
}

int PolynomialGraphWindow::PointCount() const {
    return std::clamp(FieldInt(TheOwner()->Edit25), 0, PointEntryWindow::kMaxPoints);
}

void PolynomialGraphWindow::Build() {
    if (!TheOwner())
        return;
    const int n = PointCount();
    if (n == 0)
        return;
    double lo = FieldFloat(pointFields_[0]);
    double hi = lo;
    for (int i = 1; i < n; ++i) {
        const double x = FieldFloat(pointFields_[static_cast<std::size_t>(i)]);
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    // The maximum goes first when the range lies above the preset axis, the minimum first
    // otherwise, so that the axis never holds a minimum above its maximum on the way.
    if (lo > HorizontalRange().maximum) {
        SetHorizontalMaximum(hi);
        SetHorizontalMinimum(lo);
    } else {
        SetHorizontalMinimum(lo);
        SetHorizontalMaximum(hi);
    }
    SetAutomaticScaling(true);
    SetGridCentred(true);
    SetGridVisible(true);
    const TermList polynomial = polynomial_ ? polynomial_->Polynomial() : TermList{};
    if (polynomial.empty())
        return;
    // Every term of the polynomial counts, whatever the count field holds by now.
    const int terms = static_cast<int>(polynomial.size());
    DrawPolynomialCurve(
        lo, hi, PolynomialCoefficients(polynomial, terms),
        [&polynomial, terms](double x) { return PolynomialValue(polynomial, terms, x); },
        QColor(Qt::red));
}

void PolynomialGraphWindow::ShowPoints() {
    if (!TheOwner())
        return;
    const int n = PointCount();
    for (int i = 0; i < n; ++i) {
        const double x = FieldFloat(pointFields_[static_cast<std::size_t>(i)]);
        const double y =
            FieldFloat(pointFields_[static_cast<std::size_t>(i + PointEntryWindow::kMaxPoints)]);
        AddMark(x, y, QString(), QColor(Qt::red));
    }
}

void ShowAndBuild(PolynomialGraphWindow* window) {
    QPointer<PolynomialGraphWindow> graph = window;
    graph->ShowActivated();
    if (graph)
        RunGuarded([&] { graph->Build(); });
}

} // namespace nm
