// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only table of texts the integration windows and the Newton interpolation window show
// their tables and lists in.
#include "common/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "common/panel_colours.h"
#include "common/table_export.h"

namespace nm {

namespace {
constexpr int kRowHeight = 22;
constexpr int kHeaderColumnWidth = 48;
// The room resizeColumnToContents gave a cell's text (the style's margins) and a little more.
constexpr int kTextMargin = 8 + 12;
} // namespace

StringGrid::StringGrid(QWidget* parent, const char* name, const QRect& geometry)
    : GridView(parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: the arrows move between its cells and Tab goes on to the next control.
    setTabKeyNavigation(false);
    Model()->SetFixedBackground(ButtonFaceColour());
    SetDefaultColumnWidth(kDataColumnWidth);
    SetRowHeight(kRowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    Model()->Resize(1, 1);
    // Every table the program shows can be taken to a spreadsheet or a lecture's notes.
    AddTableExportCommands(*this, CopyScope::WholeTable);
}

void StringGrid::SetDimensions(int rows, int columns) {
    Model()->Resize(std::max(rows, 1), std::max(columns, 1));
}

QString StringGrid::Text(int row, int column) const {
    return Model()->Text(row, column);
}

void StringGrid::SetText(int row, int column, const QString& text) {
    if (column < 0 || row < 0)
        return;
    if (column >= columnCount() || row >= rowCount())
        SetDimensions(std::max(rowCount(), row + 1), std::max(columnCount(), column + 1));
    Model()->SetText(row, column, text);
}

void StringGrid::ClearCells() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            Model()->Cell(r, c).clear();
    Model()->NotifyChanged(0, 0, rowCount() - 1, columnCount() - 1);
}

void StringGrid::Shrink() {
    ClearCells();
    SetFixed(0, 0);
    SetDimensions(1, 1);
    SetColumnWidth(0, kDataColumnWidth);
}

void StringGrid::FitColumns(int narrowest) {
    for (int c = 0; c < columnCount(); ++c) {
        const int width = WidestText(c);
        // Header columns hold row numbers at most.
        const int least = c < FixedColumns() ? kHeaderColumnWidth : narrowest;
        SetColumnWidth(c, std::max(least, width + kTextMargin));
    }
}

bool StringGrid::Choosable(const QModelIndex& index) const {
    return index.isValid() && !Model()->IsFixed(index.row(), index.column());
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    GridView::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && Choosable(index))
        Q_EMIT CellChosen(index.row(), index.column());
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    GridView::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after != before && Choosable(after))
        Q_EMIT CellChosen(after.row(), after.column());
}

} // namespace nm
