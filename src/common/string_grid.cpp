// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only table of texts the integration windows and the Newton interpolation window show
// their tables and lists in.
#include "common/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "common/panel_colours.h"

namespace nm {

namespace {
constexpr int kRowHeight = 22;
constexpr int kHeaderColumnWidth = 48;
} // namespace

StringGrid::StringGrid(QWidget* parent, const char* name, const QRect& geometry)
    : QTableWidget(1, 1, parent) {
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: the arrows move between its cells and Tab goes on to the next control.
    setTabKeyNavigation(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDataColumnWidth);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    setSelectionMode(QAbstractItemView::SingleSelection);
    PaintCell(0, 0);
}

void StringGrid::SetSize(int columns, int rows) {
    const int oldColumns = columnCount();
    const int oldRows = rowCount();
    setColumnCount(std::max(columns, 1));
    setRowCount(std::max(rows, 1));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (r >= oldRows || c >= oldColumns)
                PaintCell(c, r);
}

void StringGrid::SetFixed(int fixedRows, int fixedColumns) {
    fixedRows_ = fixedRows;
    fixedColumns_ = fixedColumns;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            PaintCell(c, r);
}

QString StringGrid::Cell(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void StringGrid::SetCell(int column, int row, const QString& text) {
    if (column >= columnCount() || row >= rowCount())
        SetSize(std::max(columnCount(), column + 1), std::max(rowCount(), row + 1));
    PaintCell(column, row);
    item(row, column)->setText(text);
}

void StringGrid::ClearCells() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* cell = item(r, c))
                cell->setText(QString());
}

void StringGrid::Shrink() {
    ClearCells();
    SetFixed(0, 0);
    SetSize(1, 1);
    setColumnWidth(0, kDataColumnWidth);
}

void StringGrid::FitColumns(int narrowest) {
    for (int c = 0; c < columnCount(); ++c) {
        resizeColumnToContents(c);
        // Header columns hold row numbers at most.
        const int least = c < fixedColumns_ ? kHeaderColumnWidth : narrowest;
        setColumnWidth(c, std::max(least, columnWidth(c) + 12));
    }
}

bool StringGrid::Choosable(const QModelIndex& index) const {
    return index.isValid() && index.row() >= fixedRows_ && index.column() >= fixedColumns_;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
    QTableWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && Choosable(index))
        Q_EMIT CellChosen(index.column(), index.row());
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex before = currentIndex();
    QTableWidget::keyPressEvent(event);
    const QModelIndex after = currentIndex();
    if (after != before && Choosable(after))
        Q_EMIT CellChosen(after.column(), after.row());
}

void StringGrid::PaintCell(int column, int row) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    const bool fixed = row < fixedRows_ || column < fixedColumns_;
    cell->setFlags(Qt::ItemIsEnabled | (fixed ? Qt::NoItemFlags : Qt::ItemIsSelectable));
    QFont font = cell->font();
    font.setBold(fixed);
    cell->setFont(font);
    cell->setBackground(fixed ? QBrush(ButtonFaceColour()) : QBrush());
    cell->setTextAlignment(Qt::AlignVCenter | (fixed ? Qt::AlignHCenter : Qt::AlignRight));
}

} // namespace nm
