// SPDX-License-Identifier: GPL-3.0-or-later
// The graph of an interpolating polynomial (Lagrange, Newton): the curve in red between the
// smallest and the largest x of the points, and the points in red on request (F3).
#pragma once

#include <array>

#include "common/graph_window.h"
#include "fitting/engine/signed_terms.h"
#include "fitting/point_entry_window.h"

class QLineEdit;

namespace nm {

// The interpolation window a polynomial graph draws: its points and count as a point-entry
// window, and the polynomial it has computed.
class PolynomialSource {
  public:
    virtual const TermList& Polynomial() const = 0;

  protected:
    ~PolynomialSource() = default;
};

// The names of a polynomial graph's menus and commands.
struct PolynomialGraphMenus {
    const char* methodMenu = "N1";
    const char* pointsItem = nullptr; // "Εμφάνιση σημείων...", F3
    const char* viewMenu = "N2";
    const char* showGridItem = nullptr;
    const char* hideGridItem = nullptr;
};

class PolynomialGraphWindow : public GraphWindow {
    Q_OBJECT
  public:
    // The table of the owner's 16 point fields, X then Y, that F3 reads.
    void FormCreate();
    // What the graph request draws: the axes and the polynomial sampled between the smallest and
    // the largest x of the owner's points. Throws a conversion, arithmetic or axis failure.
    void Build();
    // "Εμφάνιση σημείων...": adds the owner's n points to Series2; each use adds them again.
    void ShowPoints();

  protected:
    // owner may be null for a graph of nothing (the instance made at start-up).
    PolynomialGraphWindow(const GraphSetup& setup, PointEntryWindow* owner,
                          const PolynomialSource* polynomial, const PolynomialGraphMenus& menus);
    void ChartBuilt() override;

  private:
    PointEntryWindow* TheOwner() const;
    // The count in the owner's field, within the rows there are.
    int PointCount() const;

    const PolynomialSource* polynomial_;
    std::array<QLineEdit*, 2 * PointEntryWindow::kMaxPoints> pointFields_{};
};

// The graph request of an interpolation window: the new graph shown, then drawn; a failure while
// drawing leaves the window open with what it drew and shows the error report.
void ShowAndBuild(PolynomialGraphWindow* graph);

} // namespace nm
