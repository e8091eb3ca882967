// SPDX-License-Identifier: GPL-3.0-or-later
// The one grid under every matrix and table of the program: texts kept in a model, the view
// drawing only what is visible, fixed rows and columns that stay in view while the rest scrolls.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>

#include <array>
#include <set>
#include <utility>
#include <vector>

namespace nm {

// The texts of a grid, fixed cells included, addressed (row, column) from the top-left cell.
// Writes by the program change the texts silently for the code (the view repaints); what the
// user types through the view is reported by UserEdited.
class TextGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TextGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    // Keeps the texts inside the kept area; new cells are empty.
    void Resize(int rows, int columns);

    void SetFixed(int rows, int columns);
    int FixedRows() const { return fixedRows_; }
    int FixedColumns() const { return fixedColumns_; }
    bool IsFixed(int row, int column) const { return row < fixedRows_ || column < fixedColumns_; }

    void SetEditable(bool editable);
    bool IsEditable() const { return editable_; }
    // Fixed cells are drawn bold on this colour; data cells in the view's own colours.
    void SetFixedBackground(const QColor& colour);
    QColor FixedBackground() const { return fixedBackground_; }

    // Cells outside the grid read as empty and ignore writes.
    const QString& Text(int row, int column) const;
    // Returns whether the text changed.
    bool SetText(int row, int column, const QString& text);

    // Bulk writes for large grids: change cells through Cell(), then tell the views once.
    QString& Cell(int row, int column) { return cells_[Offset(row, column)]; }
    void NotifyChanged(int top, int left, int bottom, int right);

    // Marked cells are drawn in the colour of an entry error, so a student sees which to fix.
    // A mark is no change of the texts: it does not emit Changed.
    void SetMarked(int row, int column, bool marked);
    bool IsMarked(int row, int column) const;
    bool HasMarks() const { return !marked_.empty(); }
    // Marks exactly these cells, the others unmarked, with one repaint: a refused matrix of 10⁶
    // empty cells is marked as quickly as one cell.
    void SetMarks(const std::vector<std::pair<int, int>>& cells);
    void ClearMarks();

  Q_SIGNALS:
    // The user changed a cell's text through the view's editor.
    void UserEdited(int row, int column);
    // Any change of the cells, by the user or the program, the size included: for code that
    // keeps something computed from the texts and must forget it.
    void Changed();

  private:
    std::size_t Offset(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    bool Inside(int row, int column) const {
        return row >= 0 && column >= 0 && row < rows_ && column < columns_;
    }

    int rows_ = 0;
    int columns_ = 0;
    int fixedRows_ = 0;
    int fixedColumns_ = 0;
    bool editable_ = false;
    QColor fixedBackground_;
    std::vector<QString> cells_;
    std::set<std::pair<int, int>> marked_;
};

class FrozenBand;

// A table view over a TextGridModel whose fixed rows and columns are drawn by three small views
// laid over the top and left edges: they scroll with the data along their free direction and
// stay in place along the other, so the numbering is always beside the cells it names.
class GridView : public QTableView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);

    TextGridModel* Model() const { return model_; }

    void SetFixed(int rows, int columns);

    // Column widths: every column of the view and of the bands together.
    void SetColumnWidth(int column, int width);
    void SetDefaultColumnWidth(int width);
    void SetRowHeight(int height);

    // The width a text takes in a cell's font, computed from per-character advances for the
    // characters numbers are written with, so that fitting a column of 10⁶ cells stays cheap.
    int TextWidth(const QString& text, bool fixed) const;
    // The widest text of a column, each in the font of its cell; 0 for an empty column.
    int WidestText(int column) const;

    // The current cell, in table coordinates (fixed cells counted), named as QTableWidget
    // names them so code written against a table of items reads the same.
    void setCurrentCell(int row, int column);
    int currentRow() const { return currentIndex().row(); }
    int currentColumn() const { return currentIndex().column(); }
    // Selects a rectangle of cells (table coordinates), adding it to the selection.
    void SelectRange(int top, int left, int bottom, int right);
    // Where a cell is drawn in the viewport.
    QRect CellRect(int row, int column) const { return visualRect(model()->index(row, column)); }

    // Room for every cell without scrollbars, so windows can place grids side by side.
    QSize sizeHint() const override;

    // Scrolls so a data cell lies clear of the fixed bands.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void updateGeometries() override;

  private:
    // Lays the bands the fixed rows and columns need over a shown grid, and drops the others.
    void MakeBands();
    void PlaceBands();
    int FixedWidth() const;
    int FixedHeight() const;

    TextGridModel* model_;
    // The top band (fixed rows), the left band (fixed columns) and the corner where they meet.
    FrozenBand* top_ = nullptr;
    FrozenBand* left_ = nullptr;
    FrozenBand* corner_ = nullptr;
    mutable std::array<int, 128> dataAdvance_{};
    mutable std::array<int, 128> fixedAdvance_{};
    mutable bool advancesKnown_ = false;
};

// The pale red of a cell or field whose text failed its check.
QColor RefusedEntryColour();

// The font fixed cells are drawn in.
QFont FixedCellFont(const QFont& base);

} // namespace nm
