// SPDX-License-Identifier: GPL-3.0-or-later
// The X and Y fields of the points a fitting window takes: which rows are open, their texts.
#pragma once

#include <vector>

#include "fitting/engine/interpolation_entry.h"

class QLineEdit;

namespace nm {

// The point fields of one window, row by row, whatever their layout: the interpolation windows
// stack eight rows in a column, the least-squares window sets ten pairs in two columns on a
// page. Every window opens, empties and reads them the same way through this one piece.
class PointFieldSet {
  public:
    // What a row that is not open looks like: hidden, or shown greyed in the colour of an
    // inactive border and disabled.
    enum class Closed { Hidden, Greyed };
    explicit PointFieldSet(Closed closed) : closed_(closed) {}

    // The next row's fields.
    void Add(QLineEdit* x, QLineEdit* y);
    int Size() const { return static_cast<int>(x_.size()); }
    QLineEdit* X(int i) const { return x_[static_cast<std::size_t>(i)]; }
    QLineEdit* Y(int i) const { return y_[static_cast<std::size_t>(i)]; }

    // The texts as typed, every row (closed rows included: the engines look only at the first n).
    PointFields Texts() const;
    // Rows below n open, emptied first when asked; the others closed.
    void Open(int n, bool empty);
    // Every row closed, and emptied when asked.
    void CloseAll(bool empty);
    // Every field emptied; which rows are open stays.
    void EmptyAll();

  private:
    void SetOpen(QLineEdit* field, bool open) const;

    Closed closed_;
    std::vector<QLineEdit*> x_;
    std::vector<QLineEdit*> y_;
};

} // namespace nm
