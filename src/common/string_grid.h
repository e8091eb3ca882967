// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only table of texts the integration windows and the Newton interpolation window show
// their tables and lists in.
#pragma once

#include "common/grid_view.h"

namespace nm {

// A grid addressed as (row, column) from the top-left cell, as the matrix grids are. Its
// first rows and columns may be fixed: drawn as header cells, though their texts are the
// program's like any other cell's. The user only reads it.
class StringGrid : public GridView {
    Q_OBJECT
  public:
    StringGrid(QWidget* parent, const char* name, const QRect& geometry);

    // Grows or shrinks the grid; texts within the kept area stay.
    void SetDimensions(int rows, int columns);
    int FixedRows() const { return Model()->FixedRows(); }
    int FixedColumns() const { return Model()->FixedColumns(); }
    int columnCount() const { return Model()->Columns(); }
    int rowCount() const { return Model()->Rows(); }

    // Cells outside the grid read as empty; a write outside it grows the grid to hold it.
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);

    // Empties every cell; size and fixed cells stay.
    void ClearCells();

    // The grid of a reset: one empty cell, nothing fixed.
    void Shrink();

    // Widens the columns whose texts would not fit (a value in exponent form is longer than
    // fifteen digits), so that no value is shown cut short; no data column is narrower than
    // `narrowest`, by default the width at which fifteen significant digits with sign, comma and
    // exponent fit without eliding.
    static constexpr int kDataColumnWidth = 136;
    void FitColumns(int narrowest = kDataColumnWidth);

  Q_SIGNALS:
    // The user chose a cell that is not fixed, by the mouse (also the current cell again) or by
    // moving to it with the keyboard; emitted once the grid has handled that press.
    void CellChosen(int row, int column);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool Choosable(const QModelIndex& index) const;
};

} // namespace nm
