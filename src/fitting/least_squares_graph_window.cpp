// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares graph: the fitted line between its crossing point and the largest x, and the
// points on request (F3).
#include "fitting/least_squares_graph_window.h"

#include <QKeySequence>
#include <QPointer>

#include "common/handler_guard.h"
#include "common/numeric_field.h"
#include "fitting/engine/least_squares.h"

namespace nm {

namespace {

GraphSetup SetupOf(LeastSquaresGraphSource* owner) {
    return {.objectName = "Form34",
            .caption = QStringLiteral("Γραφική παράσταση - Πολυωνυμικής προσέγγισης καμπυλών"),
            .chartTitle = QStringLiteral("Πολυωνυμική προσέγγιση καμπυλών"),
            .owner = owner ? owner->GraphOwnerWindow() : nullptr,
            .ownerGraphCommand = owner ? owner->GraphItem() : nullptr};
}

double TextFloat(const QString& text) {
    return ParseFloat(ToStd(text));
}

} // namespace

TForm34::TForm34(LeastSquaresGraphSource* owner) : GraphWindow(SetupOf(owner)), source_(owner) {
    QMenu* method = AddMenu("N1", QStringLiteral("Μέθοδος"));
    AddCommand(method, "N3", QStringLiteral("Εμφάνιση σημείων..."), QKeySequence(Qt::Key_F3),
               [this] { N3Click(); });
    AddGridMenu("N2", "N4", "N5");
}

std::optional<LeastSquaresGraphTexts> TForm34::OwnerTexts() const {
    // The owner window is watched by the base; the source is that same window.
    if (!source_ || !Owner())
        return std::nullopt;
    return source_->GraphTexts();
}

void TForm34::Build() {
    const std::optional<LeastSquaresGraphTexts> texts = OwnerTexts();
    if (!texts)
        return;
    const LineRange range = LineGraphRange(TextFloat(texts->crossing), TextFloat(texts->largestX));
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
    const double a = TextFloat(texts->a);
    const double b = TextFloat(texts->b);
    DrawPolynomialCurve(
        range.lo, range.hi, {a, b}, [a, b](double x) { return LineValue(a, b, x); },
        QColor(Qt::red));
}

void TForm34::N3Click() {
    const std::optional<LeastSquaresGraphTexts> texts = OwnerTexts();
    if (!texts)
        return;
    const int n = ParseInt(ToStd(texts->count));
    const int rows = static_cast<int>(texts->points.size());
    for (int i = 0; i < n && i < rows; ++i) {
        const auto& [xText, yText] = texts->points[static_cast<std::size_t>(i)];
        const double x = TextFloat(xText);
        const double y = TextFloat(yText);
        AddMark(x, y, QString(), QColor(Qt::blue));
    }
}

void OpenLeastSquaresGraph(LeastSquaresGraphSource* owner) {
    if (!owner)
        return;
    QPointer<TForm34> graph = new TForm34(owner);
    graph->ShowActivated();
    if (graph)
        RunGuarded([&] { graph->Build(); });
}

} // namespace nm
