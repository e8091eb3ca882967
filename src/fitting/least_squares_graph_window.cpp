// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares graph: the fitted line between its crossing point and the largest x, and the
// points on request (F3).
#include "fitting/least_squares_graph_window.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>

#include "common/handler_guard.h"
#include "common/numeric_field.h"
#include "fitting/engine/least_squares.h"
#include "fitting/least_squares_window.h"

namespace nm {

namespace {

GraphSetup SetupOf(TForm16* owner) {
    return {.objectName = "Form34",
            .caption = QStringLiteral("Γραφική παράσταση - Πολυωνυμικής προσέγγισης καμπυλών"),
            .chartTitle = QStringLiteral("Πολυωνυμική προσέγγιση καμπυλών"),
            .owner = owner,
            .ownerGraphCommand = owner ? owner->GraphItem() : nullptr};
}

} // namespace

TForm34::TForm34(TForm16* owner) : GraphWindow(SetupOf(owner)) {
    QMenu* method = AddMenu("N1", QStringLiteral("Μέθοδος"));
    AddCommand(method, "N3", QStringLiteral("Εμφάνιση σημείων..."), QKeySequence(Qt::Key_F3),
               [this] { N3Click(); });
    AddGridMenu("N2", "N4", "N5");
    FormCreate();
}

TForm16* TForm34::TheOwner() const {
    return static_cast<TForm16*>(Owner());
}

void TForm34::FormCreate() {
    TForm16* owner = TheOwner();
    if (!owner)
        return;
    for (int i = 0; i < TForm16::kMaxPoints; ++i) {
        pointFields_[static_cast<std::size_t>(i)] = owner->PointX(i);
        pointFields_[static_cast<std::size_t>(i + TForm16::kMaxPoints)] = owner->PointY(i);
    }
}

void TForm34::Build() {
    TForm16* owner = TheOwner();
    if (!owner)
        return;
    const LineRange range = LineGraphRange(FieldFloat(owner->Edit5), FieldFloat(owner->Edit6));
    // The maximum goes first when the range lies above the preset axis, the minimum first
    // otherwise, so that the axis never holds a minimum above its maximum on the way.
    if (range.lo > HorizontalRange().maximum) {
        SetHorizontalMaximum(range.hi);
        SetHorizontalMinimum(range.lo);
    } else {
        SetHorizontalMinimum(range.lo);
        SetHorizontalMaximum(range.hi);
    }
    SetAutomaticScaling(true);
    SetGridCentred(true);
    SetGridVisible(true);
    MarkSeries()->setPointsVisible(true);
    const double a = FieldFloat(owner->Edit2);
    const double b = FieldFloat(owner->Edit3);
    DrawPolynomialCurve(
        range.lo, range.hi, {a, b}, [a, b](double x) { return LineValue(a, b, x); },
        QColor(Qt::red));
}

void TForm34::N3Click() {
    TForm16* owner = TheOwner();
    if (!owner)
        return;
    const int n = FieldInt(owner->Edit1);
    for (int i = 0; i < n && i < TForm16::kMaxPoints; ++i) {
        const double x = FieldFloat(pointFields_[static_cast<std::size_t>(i)]);
        const double y =
            FieldFloat(pointFields_[static_cast<std::size_t>(i + TForm16::kMaxPoints)]);
        AddMark(x, y, QString(), QColor(Qt::blue));
    }
}

void OpenLeastSquaresGraph(TForm16* owner) {
    if (!owner)
        return;
    QPointer<TForm34> graph = new TForm34(owner);
    graph->ShowActivated();
    if (graph)
        RunGuarded([&] { graph->Build(); });
}

} // namespace nm
