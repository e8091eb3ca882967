// SPDX-License-Identifier: GPL-3.0-or-later
// What the four root-finding graphs share: curve over the starting interval, marks, stepping.
#include "roots/root_graph_window.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QPen>
#include <QRadioButton>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <algorithm>
#include <stdexcept>

#include "common/numeric_field.h"
#include "roots/equation_model.h"

namespace nm {

namespace {

// A graph made without an owner gets a null owner graph command rather than calling through a null
// pointer.
nm::GraphSetup SetupOf(const RootGraphProfile& profile, nm::RootWindow* owner) {
    return {.objectName = profile.objectName,
            .caption = profile.caption,
            .chartTitle = profile.chartTitle,
            .owner = owner,
            .ownerGraphCommand = owner ? owner->GraphItem() : nullptr};
}

} // namespace

RootGraphProfile BracketingGraphProfile(const char* objectName, const QString& caption,
                                        const QString& chartTitle) {
    // Bracketing graphs plot over [field 6, field 7] and place step marks from fields 4, 5 and the
    // root field 1. The Newton profile uses N1 and N3 the other way round.
    return {
        .objectName = objectName,
        .caption = caption,
        .chartTitle = chartTitle,
        .methodMenu = "N1",
        .solveItem = "N2",
        .viewMenu = "N3",
        .resultFields = {1, 2, 3, 4, 5},
        .lowerField = 6,
        .upperField = 7,
        .symmetric = false,
        .lowerMark = {.prefix = QStringLiteral("x1: "), .field = 6, .colour = kBoundMarkColour},
        .upperMark = {.prefix = QStringLiteral("x2: "), .field = 7, .colour = kBoundMarkColour},
        .stepMarks = {{.prefix = QStringLiteral("x1: "), .field = 4, .colour = kBoundMarkColour},
                      {.prefix = QStringLiteral("x2: "), .field = 5, .colour = kBoundMarkColour},
                      {.prefix = QStringLiteral("Ρίζα: "), .field = 1, .colour = kRootMarkColour}}};
}

// Every field number the profile names is checked before anything is built, and a missing one
// throws. FormCreate depends on this when it clears the result fields without a null check.
RootGraphWindow::RootGraphWindow(const RootGraphProfile& profile, nm::RootWindow* owner)
    : GraphWindow(SetupOf(profile, owner)), profile_(profile) {
    if (owner) {
        std::vector<int> used = profile_.resultFields;
        used.insert(used.end(), {profile_.lowerField, profile_.upperField, profile_.lowerMark.field,
                                 profile_.upperMark.field});
        for (const RootGraphMark& mark : profile_.stepMarks)
            used.push_back(mark.field);
        for (int number : used)
            if (!owner->Edit(number))
                throw std::logic_error("a root graph names a field its method window lacks");
    }
    QMenu* method = AddMenu(profile_.methodMenu, QStringLiteral("Μέθοδος"));
    AddCommand(method, profile_.solveItem, QStringLiteral("Επίλυση μεθόδου..."),
               QKeySequence(Qt::Key_F3), [this] { SolveClick(); });
    AddGridMenu(profile_.viewMenu, "N4", "N5");
    // With no owner there are no iteration signals to follow, so a graph without an owner never
    // highlights.
    if (owner) {
        connect(owner, &nm::RootWindow::IterationSelected, this,
                &RootGraphWindow::HighlightIteration);
        connect(owner, &nm::RootWindow::IterationCleared, this, &RootGraphWindow::ClearHighlight);
    }
    // Runs last, after the menus and connections exist, and does nothing without an owner.
    FormCreate();
}

// The dashed figure and the iterate point are created on the first highlight only. Until then
// ClearHighlight has nothing to clear and returns early.
void RootGraphWindow::HighlightIteration(const nm::RootHistoryRow& row) {
    if (!figure_) {
        figure_ = AddLineSeries("IterationFigure", kHighlightColour);
        QPen pen = figure_->pen();
        pen.setWidthF(2.0);
        pen.setStyle(Qt::DashLine);
        figure_->setPen(pen);
        iterate_ = AddPointSeries("IterationPoint", kHighlightColour);
    }
    const nm::RootIteration& it = row.iteration;
    QList<QPointF> points;
    // The bracket and chord figures need f at both ends. Without those values a bracket shows only
    // its axis segment and a chord shows nothing.
    const bool ends = row.fromValue && row.toValue;
    switch (it.figure) {
    case nm::IterationFigure::Start:
        break;
    case nm::IterationFigure::Bracket:
        // The interval on the axis, with f at its ends, whose signs differ.
        if (ends)
            points << QPointF(it.from, *row.fromValue);
        points << QPointF(it.from, 0.0) << QPointF(it.to, 0.0);
        if (ends)
            points << QPointF(it.to, *row.toValue);
        break;
    case nm::IterationFigure::Chord:
        // The chord through both points, on to where it meets the axis.
        if (ends) {
            points << QPointF(it.from, *row.fromValue) << QPointF(it.to, *row.toValue)
                   << QPointF(it.point, 0.0);
            // Sorting by x keeps the chord from doubling back on itself. For example, from=1 with
            // f=-1, to=2 with f=2 and a point at 1.333 become (1,-1), (1.333,0), (2,2).
            std::sort(points.begin(), points.end(),
                      [](const QPointF& p, const QPointF& q) { return p.x() < q.x(); });
        }
        break;
    case nm::IterationFigure::Tangent:
        // From x(n-1) up to the curve, then down the tangent to where it meets the axis.
        if (row.fromValue)
            points << QPointF(it.from, 0.0) << QPointF(it.from, *row.fromValue)
                   << QPointF(it.point, 0.0);
        break;
    }
    figure_->replace(points);
    // The iterate is marked on the axis for every figure, including Start and a tangent with no f
    // value.
    iterate_->replace(QList<QPointF>{QPointF(it.point, 0.0)});
    RescaleAxes();
}

void RootGraphWindow::ClearHighlight() {
    if (!figure_)
        return;
    figure_->clear();
    iterate_->clear();
    RescaleAxes();
}

// The owner stored in the base comes from SetupOf, which only ever receives a RootWindow, so this
// cast matches it.
nm::RootWindow* RootGraphWindow::TheOwner() const {
    return static_cast<nm::RootWindow*>(Owner());
}

QLineEdit* RootGraphWindow::OwnerEdit(int number) const {
    return TheOwner() ? TheOwner()->Edit(number) : nullptr;
}

// A field that does not exist is parsed as empty text, the same as an empty field.
double RootGraphWindow::OwnerValue(int number) const {
    const QLineEdit* field = OwnerEdit(number);
    return nm::ParseFloat(nm::ToStd(field ? field->text() : QString()));
}

void RootGraphWindow::PerformOwnerClick(void (nm::RootWindow::*handler)()) const {
    // Called directly rather than through the button: the button's own guard would report a
    // failed conversion and let this handler carry on with a second step on the same faulty
    // texts, where the failure must end it.
    if (nm::RootWindow* owner = TheOwner())
        (owner->*handler)();
}

// The step radio is clicked so that its own handlers run, and it is also set checked. Confirmation
// is then enabled for the new graph.
void RootGraphWindow::FormCreate() {
    nm::RootWindow* owner = TheOwner();
    if (!owner)
        return;
    for (int number : profile_.resultFields)
        OwnerEdit(number)->clear();
    owner->StepRadio()->click();
    owner->StepRadio()->setChecked(true);
    owner->ConfirmButton()->setEnabled(true);
}

// The owner's Button1Click runs first. With confirmation disabled and start enabled, its
// Button3Click runs next. Start is disabled again only if the owner still exists afterwards.
void RootGraphWindow::FormActivate() {
    nm::RootWindow* owner = TheOwner();
    if (!owner)
        return;
    PerformOwnerClick(&nm::RootWindow::Button1Click);
    owner->ConfirmButton()->setEnabled(false);
    owner->StartButton()->setEnabled(true);
    PerformOwnerClick(&nm::RootWindow::Button3Click);
    // The owner may be gone once its handlers ran.
    if (TheOwner())
        TheOwner()->StartButton()->setEnabled(false);
}

// The mark's label carries the field's text exactly as typed, while its position on the axis is
// the value passed in.
void RootGraphWindow::AddFieldMark(const RootGraphMark& mark, double at) {
    const QLineEdit* field = OwnerEdit(mark.field);
    AddMark(at, 0.0, mark.prefix + (field ? field->text() : QString()), mark.colour);
}

void RootGraphWindow::Build() {
    double lower = 0.0;
    double upper = 0.0;
    // A symmetric profile reads one field and plots [-x0, x0]; for example, x0 = 3 gives [-3, 3].
    // The lower and upper field numbers are then the same.
    if (profile_.symmetric) {
        const double x0 = OwnerValue(profile_.lowerField);
        lower = -x0;
        upper = x0;
    } else {
        lower = OwnerValue(profile_.lowerField);
        upper = OwnerValue(profile_.upperField);
    }
    SetHorizontalMinimum(lower);
    SetHorizontalMaximum(upper);
    SetAutomaticScaling(true);
    SetGridCentred(true);
    SetGridVisible(true);
    AddFieldMark(profile_.lowerMark, lower);
    AddFieldMark(profile_.upperMark, upper);
    DrawCurve(
        lower, upper, [](double x) { return nm::EvaluateEquation(x); }, kRootMarkColour);
}

void RootGraphWindow::SolveClick() {
    if (!TheOwner())
        return;
    // The owner's next-step button is enabled before Button6Click is performed on it. The marks
    // are read afterwards, so they show the fields as that step left them.
    TheOwner()->NextStepButton()->setEnabled(true);
    PerformOwnerClick(&nm::RootWindow::Button6Click);
    for (const RootGraphMark& mark : profile_.stepMarks) {
        // The field's text names the mark and its value places it; an empty or unconvertible
        // text stops the command here.
        const double at = OwnerValue(mark.field);
        AddFieldMark(mark, at);
    }
}

} // namespace nm
