// SPDX-License-Identifier: GPL-3.0-or-later
// What the four root-finding graphs share: the equation over the starting interval, the starting
// marks, and stepping the owning method window from the graph.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "common/graph_window.h"
#include "roots/root_window.h"

class QLineEdit;
class QLineSeries;
class QScatterSeries;

namespace nm {

// A mark the graph reads from a field of its method window (EditN by its number): the prefix
// followed by the field's text names it; the value of that text places it on the x axis.
struct RootGraphMark {
    QString prefix;
    int field = 0;
    QColor colour;
};

// How one root-finding graph differs from the others.
struct RootGraphProfile {
    const char* objectName;
    QString caption;
    QString chartTitle;
    const char* methodMenu;        // the "Μέθοδος" pop-up
    const char* solveItem;         // its "Επίλυση μεθόδου..." command, F3
    const char* viewMenu;          // the "Προβολή" pop-up
    std::vector<int> resultFields; // emptied when a graph is created
    // The interval: [lowerField, upperField], or [-X0, X0] with X0 from lowerField.
    int lowerField = 0;
    int upperField = 0;
    bool symmetric = false;
    RootGraphMark lowerMark;              // placed at the interval's lower end
    RootGraphMark upperMark;              // placed at its upper end
    std::vector<RootGraphMark> stepMarks; // added after each step, in this order
};

// The profile the two bracketing methods share: the interval [A, B] from Edit6 and Edit7, and after
// each step the new bounds (Edit4, Edit5) and the new point (Edit1).
RootGraphProfile BracketingGraphProfile(const char* objectName, const QString& caption,
                                        const QString& chartTitle);

// A root-finding graph. Its owner is the method window, which it drives through the owner's own
// interface: its fields by number, its step-mode radio button, its confirm, start and next-step
// buttons and their handlers. A profile naming a field the owner lacks is refused at creation.
class RootGraphWindow : public nm::GraphWindow {
    Q_OBJECT
  public:
    RootGraphWindow(const RootGraphProfile& profile, nm::RootWindow* owner);

    // The drawing part of the graph builder: the interval, the axes, the starting marks and the
    // curve of the equation. Throws a conversion, arithmetic or axis-range failure.
    void Build();

    // Creation: empties the owner's results and puts it in step mode, ready to confirm.
    void FormCreate();
    // Each activation confirms and starts the owner's method again (its first step).
    void FormActivate() override;
    // The F3 command: the owner's next step, then the marks of its new bounds and estimate.
    void SolveClick();
    void ShowGridClick() { SetGridVisible(true); }
    void HideGridClick() { SetGridVisible(false); }

    // The iteration selected in the owner's history: its iterate marked on the axis, and what
    // produced it drawn (the bracket with f at its ends, the chord, the tangent). The owner
    // hands the row over; the graph reads nothing of the history.
    void HighlightIteration(const nm::RootHistoryRow& row);
    void ClearHighlight();
    // The series of the highlight, made at the first one (empty until then).
    QLineSeries* FigureSeries() const { return figure_; }
    QScatterSeries* IterateSeries() const { return iterate_; }

    const RootGraphProfile& Profile() const { return profile_; }

  private:
    nm::RootWindow* TheOwner() const;
    QLineEdit* OwnerEdit(int number) const;
    double OwnerValue(int number) const;
    // Performs the owner's button handler whatever the button's enabled state. A fault in it
    // is a fault of the graph's own handler: it stops the handler that performed the click.
    void PerformOwnerClick(void (nm::RootWindow::*handler)()) const;
    void AddFieldMark(const RootGraphMark& mark, double at);

    RootGraphProfile profile_;
    QLineSeries* figure_ = nullptr;
    QScatterSeries* iterate_ = nullptr;
};

// The green of the highlighted iteration.
inline const QColor kHighlightColour = QColor(0, 150, 0);

// The blue of bounds and starting values, the red of the curve and of root estimates.
inline const QColor kBoundMarkColour = QColor(Qt::blue);
inline const QColor kRootMarkColour = QColor(Qt::red);

} // namespace nm
