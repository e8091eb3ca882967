// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid every matrix and vector of the program is shown in: numbered, copy and paste.
#pragma once

#include "common/grid_view.h"

#include <string>
#include <vector>

class QAction;

namespace nm {

// A grid of text cells. With headers, row 0 and column 0 are drawn as header cells inside the
// table (the caption in the corner, 1…n along the edges) and can never be edited, so data cells
// keep the 1-based (row, col) the numerical methods are written in. A headerless grid (a work
// grid) has data cells only, still addressed from (1, 1). Program writes never emit CellEdited;
// only what the user types or pastes does.
class MatrixGrid : public GridView {
    Q_OBJECT
  public:
    enum class Headers { Numbered, None };

    explicit MatrixGrid(QWidget* parent = nullptr, Headers headers = Headers::Numbered);

    // The corner text ("A", "L", "b", "Inv (A)"); kept for a headerless grid but not shown.
    void SetCaption(const QString& caption);
    QString Caption() const { return caption_; }

    // Data rows and columns, headers not counted: (n, n) for a matrix, (n, 1) for a vector.
    // Texts inside the kept area survive; the header numbering follows the new size. A grid
    // keeps at least one data cell.
    void SetDimensions(int rows, int columns);
    int DataRows() const;
    int DataColumns() const;
    bool HasHeaders() const { return headerSpan_ == 1; }

    // 1-based data cells; row or column 0 addresses the header cells when there are any.
    // Cells outside the grid read as empty and ignore writes.
    QString Text(int row, int column) const;
    void SetText(int row, int column, const QString& text);

    // The data cells as rows of UTF-8 texts, for the engines. SetTexts resizes the grid to the
    // rows given (the widest row sets the columns; missing cells are empty). Only the cells whose
    // text changes are written, so a large grid that changes little costs little.
    std::vector<std::vector<std::string>> Texts() const;
    void SetTexts(const std::vector<std::vector<std::string>>& rows);
    // A vector grid: one data column's texts from the top, and a grid of one column set from
    // them as SetTexts does.
    std::vector<std::string> ColumnTexts(int column = 1) const;
    void SetColumnTexts(const std::vector<std::string>& texts);

    // Which data cells the program wrote (SetText, SetTexts) rather than the user typed, pasted
    // or cleared, in the shape of Texts(): a window may accept the program's own forms in them.
    bool WrittenByProgram(int row, int column) const;
    std::vector<std::vector<bool>> WrittenCells() const;
    // The same for one data column, from the top.
    std::vector<bool> WrittenColumn(int column = 1) const;

    // Empties every data cell; headers and size stay.
    void ClearData();

    // An editable grid takes typing, pasting and clearing; a read-only one shows results in the
    // colour of the program's read-only fields.
    void SetEditable(bool editable);
    bool IsEditable() const { return Model()->IsEditable(); }

    // The selected rectangle of data cells as text (cells by tabs, rows by new lines), and the
    // reverse: a block typed from the selection's top-left cell (or the current cell), clipped
    // to the data area. Pasting is typing: it emits CellEdited and a read-only grid ignores it.
    QString SelectedBlockText() const;
    void PasteBlock(const QString& block);

    QAction* CopyAction() const { return copyAction_; }
    QAction* PasteAction() const { return pasteAction_; }

    // Marks the data cells whose texts failed a check (1-based), so the student sees which to
    // fix; the marks go when the cell is next edited or the grid gets new texts.
    void MarkCells(const std::vector<std::pair<int, int>>& cells);
    bool IsMarked(int row, int column) const;

  Q_SIGNALS:
    // A data cell became the current one (mouse, keyboard or the program); 1-based.
    void CellSelected(int row, int column);
    // The user changed a data cell's text by typing, pasting or clearing; 1-based.
    void CellEdited(int row, int column);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    // Whether Tab (next) or Shift+Tab from the current cell would run off the data cells.
    bool AtTabEnd(bool next) const;
    // Makes the first data cell the current one, selecting nothing and reporting nothing.
    void ToFirstCell();
    // Enter commits the cell and goes to the one below, as in a spreadsheet.
    void MoveDown();
    void NumberHeaders();
    void FitRows();
    void FitColumns();
    void FitColumn(int tableColumn);
    int ColumnWidthFor(int tableColumn) const;
    // Whether fitting waits until the grid is shown.
    bool PostponeFit();
    void OnUserEdited(int tableRow, int tableColumn);
    void CopySelection();
    void PasteClipboard();
    void ClearSelectedCells();
    void ApplyUserTexts(int firstRow, int firstColumn, const QList<QStringList>& block);
    // The selected rectangle in data coordinates (x the column, y the row), empty if none.
    QRect SelectedCells() const;

    void MarkWritten(int row, int column, bool byProgram);

    int headerSpan_;
    QString caption_;
    // By data row and column from 0, kept in step with the grid's size.
    std::vector<std::vector<bool>> written_;
    bool quietMove_ = false;
    // Columns left unfitted while the grid was hidden.
    bool fitPending_ = false;
    QAction* copyAction_;
    QAction* pasteAction_;
};

// A grid in the program's smaller grid font (GridFont), named, captioned and placed.
MatrixGrid* MakeMatrixGrid(QWidget* parent, const char* name, const QString& caption,
                           const QRect& geometry, bool editable = true,
                           MatrixGrid::Headers headers = MatrixGrid::Headers::Numbered);

} // namespace nm
