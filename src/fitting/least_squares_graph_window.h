// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares graph: the fitted line between its crossing point and the largest x, and the
// points on request (F3).
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "common/graph_window.h"

class QAction;

namespace nm {

// What the least-squares graph draws, as the owner's fields hold it at the moment of drawing;
// the graph converts the texts itself, so that a text that is no number is reported as such.
struct LeastSquaresGraphTexts {
    QString count;                                   // n
    QString a;                                       // the line's A
    QString b;                                       // the line's B
    QString crossing;                                // where the line crosses the x axis
    QString largestX;                                // the largest x of the points
    std::vector<std::pair<QString, QString>> points; // every point row, typed or not
};

// The least-squares window as the graph sees it.
class LeastSquaresGraphSource {
  public:
    // The window the graph belongs to, and its graph command.
    virtual QWidget* GraphOwnerWindow() = 0;
    virtual QAction* GraphItem() const = 0;
    virtual LeastSquaresGraphTexts GraphTexts() const = 0;

  protected:
    ~LeastSquaresGraphSource() = default;
};

class TForm34 : public GraphWindow {
    Q_OBJECT
  public:
    // A new graph owned by the least-squares window (null for a graph of nothing).
    explicit TForm34(LeastSquaresGraphSource* owner);

    // What the graph request draws: the range, the axes and the sampled line, with A
    // and B read back from the owner's texts. Throws a conversion, arithmetic or axis failure.
    void Build();
    // "Εμφάνιση σημείων...": adds the owner's n points to Series2; each use adds them again.
    void N3Click();
    void N4Click() { SetGridVisible(true); }
    void N5Click() { SetGridVisible(false); }

  private:
    // The owner's texts now, or nothing once the owner is gone.
    std::optional<LeastSquaresGraphTexts> OwnerTexts() const;

    LeastSquaresGraphSource* source_;
};

// The graph request of the least-squares window: a new graph, shown, then drawn; a failure while
// drawing leaves the window open with what it drew and shows the error report.
void OpenLeastSquaresGraph(LeastSquaresGraphSource* owner);

} // namespace nm
