// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid every matrix and vector of the program is shown in: numbered, copy and paste.
#include "common/matrix_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyledItemDelegate>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "common/controls.h"
#include "common/engine/text_grid.h"
#include "common/message_box.h"

namespace nm {
namespace {

// Room on each side of a cell's text, so neighbouring numbers never touch.
constexpr int kCellPadding = 6;
// An empty data column is as wide as a short number, so a fresh grid already reads as a table.
const QString kEmptyColumnSample = QStringLiteral("-0,00000");
// A header column is at least as wide as a two-digit index.
const QString kHeaderColumnSample = QStringLiteral("00");

constexpr Qt::Alignment kDataAlignment = Qt::AlignRight | Qt::AlignVCenter;

QFont HeaderFont(const QFont& base) {
    QFont bold = base;
    bold.setBold(true);
    return bold;
}

// Numbers read from the right in a column, as in a spreadsheet; the editor keeps that side so
// the text does not jump when editing starts.
class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(MatrixGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int span = grid_->HasHeaders() ? 1 : 0;
        if (index.row() >= span && index.column() >= span) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A flat button-face cell: the table's own grid lines are its borders, so a style's
        // header bevel would draw every edge twice.
        const QPalette& colours = grid_->palette();
        painter->save();
        painter->fillRect(option.rect, colours.brush(QPalette::Button));
        painter->setPen(colours.color(QPalette::ButtonText));
        painter->setFont(HeaderFont(grid_->font()));
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        painter->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setAlignment(kDataAlignment);
        return editor;
    }

  private:
    MatrixGrid* grid_;
};

// A flag set while the program writes, so that only the user's own changes are edits.
class ProgramWrite {
  public:
    explicit ProgramWrite(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~ProgramWrite() { flag_ = previous_; }
    ProgramWrite(const ProgramWrite&) = delete;
    ProgramWrite& operator=(const ProgramWrite&) = delete;

  private:
    bool& flag_;
    bool previous_;
};

// A block from a spreadsheet or a text editor: rows by new lines (any convention), cells by tabs
// or semicolons. The last line break a spreadsheet adds is not an empty row.
QList<QStringList> SplitBlock(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    static const QRegularExpression separator(QStringLiteral("[\t;]"));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QStringList cells = line.split(separator);
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.append(cells);
    }
    return rows;
}

} // namespace

MatrixGrid::MatrixGrid(QWidget* parent, Headers headers)
    : QTableWidget(parent), headerSpan_(headers == Headers::Numbered ? 1 : 0) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new GridDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);

    // The keys themselves are taken in keyPressEvent ahead of any window shortcut; the actions'
    // shortcuts show them in the context menu.
    copyAction_ = new QAction(QStringLiteral("Αντιγραφή"), this);
    copyAction_->setObjectName(QStringLiteral("GridCopy"));
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &MatrixGrid::CopySelection);
    pasteAction_ = new QAction(QStringLiteral("Επικόλληση"), this);
    pasteAction_->setObjectName(QStringLiteral("GridPaste"));
    pasteAction_->setShortcut(QKeySequence::Paste);
    pasteAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(pasteAction_, &QAction::triggered, this, &MatrixGrid::PasteClipboard);
    addAction(copyAction_);
    addAction(pasteAction_);
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(this, &QTableWidget::itemChanged, this, &MatrixGrid::OnItemChanged);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (programWrite_ || row < headerSpan_ || column < headerSpan_)
            return;
        Q_EMIT CellSelected(row + 1 - headerSpan_, column + 1 - headerSpan_);
    });

    FitRows();
    SetDimensions(1, 1);
}

void MatrixGrid::SetCaption(const QString& caption) {
    caption_ = caption;
    if (HasHeaders() && item(0, 0) != nullptr) {
        const ProgramWrite write(programWrite_);
        item(0, 0)->setText(caption);
        FitColumn(0);
    }
}

void MatrixGrid::SetDimensions(int rows, int columns) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const bool resized = rows != DataRows() || columns != DataColumns();
    const ProgramWrite write(programWrite_);
    setRowCount(rows + headerSpan_);
    setColumnCount(columns + headerSpan_);
    written_.resize(static_cast<std::size_t>(rows));
    for (auto& row : written_)
        row.resize(static_cast<std::size_t>(columns), false);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (item(r, c) == nullptr)
                setItem(r, c, MakeItem(r < headerSpan_ || c < headerSpan_));
        }
    }
    NumberHeaders();
    ApplyCellFlags();
    FitRows();
    FitColumns();
    // A grid starts on its first data cell, as the methods' grids always did: entering it
    // with the keyboard then selects nothing the user did not ask for. A new size is a new
    // matrix, typed from its first cell too, not from where the last one was left.
    const QModelIndex current = currentIndex();
    if (resized || !current.isValid() || current.row() < headerSpan_ ||
        current.column() < headerSpan_)
        ToFirstCell();
}

void MatrixGrid::ToFirstCell() {
    const ProgramWrite write(programWrite_);
    selectionModel()->setCurrentIndex(model()->index(headerSpan_, headerSpan_),
                                      QItemSelectionModel::NoUpdate);
}

int MatrixGrid::DataRows() const {
    return rowCount() - headerSpan_;
}

int MatrixGrid::DataColumns() const {
    return columnCount() - headerSpan_;
}

QString MatrixGrid::Text(int row, int column) const {
    const QTableWidgetItem* cell = DataItem(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void MatrixGrid::SetText(int row, int column, const QString& text) {
    if (HasHeaders() && row == 0 && column == 0) {
        SetCaption(text);
        return;
    }
    QTableWidgetItem* cell = DataItem(row, column);
    if (cell == nullptr)
        return;
    MarkWritten(row, column, true);
    if (cell->text() == text)
        return;
    const ProgramWrite write(programWrite_);
    cell->setText(text);
    FitColumn(column - 1 + headerSpan_);
}

std::vector<std::vector<std::string>> MatrixGrid::Texts() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(DataRows()));
    for (int r = 1; r <= DataRows(); ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(DataColumns()));
        for (int c = 1; c <= DataColumns(); ++c)
            row.push_back(Text(r, c).toStdString());
    }
    return rows;
}

void MatrixGrid::SetTexts(const std::vector<std::vector<std::string>>& rows) {
    std::size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    const ProgramWrite write(programWrite_);
    const int wantedRows = std::max(static_cast<int>(rows.size()), 1);
    const int wantedColumns = std::max(static_cast<int>(columns), 1);
    const bool resized = wantedRows != DataRows() || wantedColumns != DataColumns();
    if (resized)
        SetDimensions(wantedRows, wantedColumns);
    std::vector<bool> changed(static_cast<std::size_t>(DataColumns()), false);
    for (int r = 1; r <= DataRows(); ++r) {
        const auto rowIndex = static_cast<std::size_t>(r - 1);
        for (int c = 1; c <= DataColumns(); ++c) {
            const auto index = static_cast<std::size_t>(c - 1);
            const QString text = rowIndex < rows.size() && index < rows[rowIndex].size()
                                     ? QString::fromStdString(rows[rowIndex][index])
                                     : QString();
            QTableWidgetItem* cell = DataItem(r, c);
            MarkWritten(r, c, true);
            if (cell->text() == text)
                continue;
            cell->setText(text);
            changed[index] = true;
        }
    }
    if (resized) {
        FitColumns();
        return;
    }
    for (std::size_t c = 0; c < changed.size(); ++c)
        if (changed[c])
            FitColumn(static_cast<int>(c) + headerSpan_);
}

std::vector<std::string> MatrixGrid::ColumnTexts(int column) const {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(DataRows()));
    for (int r = 1; r <= DataRows(); ++r)
        texts.push_back(Text(r, column).toStdString());
    return texts;
}

void MatrixGrid::SetColumnTexts(const std::vector<std::string>& texts) {
    const int wantedRows = std::max(static_cast<int>(texts.size()), 1);
    if (wantedRows != DataRows() || DataColumns() != 1) {
        std::vector<std::vector<std::string>> rows;
        rows.reserve(texts.size());
        for (const std::string& text : texts)
            rows.push_back({text});
        SetTexts(rows);
        return;
    }
    // The same grid again, as at every step of a method: only the cells that change are
    // written, without building the rows SetTexts takes.
    const ProgramWrite write(programWrite_);
    bool changed = false;
    for (int r = 1; r <= DataRows(); ++r) {
        const auto index = static_cast<std::size_t>(r - 1);
        const QString text =
            index < texts.size() ? QString::fromStdString(texts[index]) : QString();
        QTableWidgetItem* cell = DataItem(r, 1);
        if (cell->text() == text)
            continue;
        cell->setText(text);
        changed = true;
    }
    if (changed)
        FitColumn(headerSpan_);
}

void MatrixGrid::MarkWritten(int row, int column, bool byProgram) {
    if (row < 1 || column < 1 || row > static_cast<int>(written_.size()))
        return;
    auto& cells = written_[static_cast<std::size_t>(row - 1)];
    if (column <= static_cast<int>(cells.size()))
        cells[static_cast<std::size_t>(column - 1)] = byProgram;
}

bool MatrixGrid::WrittenByProgram(int row, int column) const {
    return nm::WrittenByProgram(written_, static_cast<std::size_t>(row - 1),
                                static_cast<std::size_t>(column - 1));
}

std::vector<std::vector<bool>> MatrixGrid::WrittenCells() const {
    return written_;
}

void MatrixGrid::ClearData() {
    const ProgramWrite write(programWrite_);
    for (int r = 1; r <= DataRows(); ++r) {
        for (int c = 1; c <= DataColumns(); ++c) {
            DataItem(r, c)->setText(QString());
            MarkWritten(r, c, false);
        }
    }
    FitColumns();
    // An emptied grid waits for a new matrix, typed from its first cell.
    ToFirstCell();
}

void MatrixGrid::SetEditable(bool editable) {
    if (editable == editable_)
        return;
    editable_ = editable;
    setEditTriggers(editable
                        ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed
                        : QAbstractItemView::NoEditTriggers);
    // The read-only look is the one the program's read-only fields have.
    QPalette colours = palette();
    const QPalette inherited =
        parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
    colours.setColor(QPalette::Base, editable ? inherited.color(QPalette::Base)
                                              : inherited.color(QPalette::Window).lighter(104));
    setPalette(colours);
    pasteAction_->setEnabled(editable);
    const ProgramWrite write(programWrite_);
    ApplyCellFlags();
}

QString MatrixGrid::SelectedBlockText() const {
    const QRect block = SelectedCells();
    QStringList lines;
    for (int r = block.top(); r <= block.bottom(); ++r) {
        QStringList cells;
        for (int c = block.left(); c <= block.right(); ++c)
            cells.append(Text(r, c));
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

void MatrixGrid::PasteBlock(const QString& block) {
    if (!editable_)
        return;
    // The block lands at the top-left corner of the selection, whichever corner the mouse
    // dragged from.
    const QRect selected = SelectedCells();
    if (!selected.isEmpty())
        ApplyUserTexts(selected.top(), selected.left(), SplitBlock(block));
}

QSize MatrixGrid::sizeHint() const {
    int width = 2 * frameWidth();
    for (int c = 0; c < columnCount(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth();
    for (int r = 0; r < rowCount(); ++r)
        height += rowHeight(r);
    return {width, height};
}

bool MatrixGrid::event(QEvent* event) {
    // Copy, paste and clearing belong to the grid while it has the focus, even when the window
    // binds the same keys to a command.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            key->key() == Qt::Key_Delete) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Show && fitPending_) {
        fitPending_ = false;
        FitColumns();
    }
    return QTableWidget::event(event);
}

void MatrixGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        PasteClipboard();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier &&
        state() != QAbstractItemView::EditingState) {
        ClearSelectedCells();
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool MatrixGrid::AtTabEnd(bool next) const {
    const int row = currentRow();
    const int column = currentColumn();
    if (row < headerSpan_ || column < headerSpan_)
        return true;
    return next ? row == rowCount() - 1 && column == columnCount() - 1
                : row == headerSpan_ && column == headerSpan_;
}

// Tab walks the cells as in a spreadsheet, but at the last cell (Shift+Tab at the first) it
// goes on to the window's next control instead of wrapping round: otherwise a student working
// by keyboard could never leave the grid.
bool MatrixGrid::focusNextPrevChild(bool next) {
    if (tabKeyNavigation() && AtTabEnd(next))
        return QWidget::focusNextPrevChild(next);
    return QTableWidget::focusNextPrevChild(next);
}

void MatrixGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool leave = (hint == QAbstractItemDelegate::EditNextItem && AtTabEnd(true)) ||
                       (hint == QAbstractItemDelegate::EditPreviousItem && AtTabEnd(false));
    QTableWidget::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
    if (leave)
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

void MatrixGrid::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitRows();
        FitColumns();
    }
}

QTableWidgetItem* MatrixGrid::DataItem(int row, int column) const {
    const int tableRow = row - 1 + headerSpan_;
    const int tableColumn = column - 1 + headerSpan_;
    if (tableRow < 0 || tableColumn < 0 || tableRow >= rowCount() || tableColumn >= columnCount())
        return nullptr;
    return item(tableRow, tableColumn);
}

QTableWidgetItem* MatrixGrid::MakeItem(bool header) const {
    auto* cell = new QTableWidgetItem();
    cell->setTextAlignment(header ? Qt::AlignCenter : kDataAlignment);
    return cell;
}

void MatrixGrid::NumberHeaders() {
    if (!HasHeaders())
        return;
    item(0, 0)->setText(caption_);
    for (int r = 1; r < rowCount(); ++r)
        item(r, 0)->setText(QString::number(r));
    for (int c = 1; c < columnCount(); ++c)
        item(0, c)->setText(QString::number(c));
}

void MatrixGrid::ApplyCellFlags() {
    // Header cells are not even enabled: the view then neither selects them nor lets the
    // keyboard move onto them.
    const Qt::ItemFlags dataFlags =
        editable_ ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                  : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            const bool header = r < headerSpan_ || c < headerSpan_;
            item(r, c)->setFlags(header ? Qt::NoItemFlags : dataFlags);
        }
    }
}

void MatrixGrid::FitRows() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, verticalHeader()->defaultSectionSize());
    updateGeometry();
}

void MatrixGrid::FitColumns() {
    for (int c = 0; c < columnCount(); ++c)
        FitColumn(c);
}

namespace {

// The width of a number's text as the sum of its characters' advances: laying out a whole text
// costs a hundred times more, and a column of a thousand numbers is measured at every step of a
// method. Digits, signs, the comma and the exponent letter are never joined or kerned to the
// extent of a pixel in a grid's font; any other text is measured whole (-1).
class NumberWidths {
  public:
    explicit NumberWidths(const QFont& font) {
        const QFontMetricsF exact(font);
        for (char c : std::string_view("0123456789,-+E.")) {
            const int at = static_cast<unsigned char>(c);
            advances_[static_cast<std::size_t>(at)] = exact.horizontalAdvance(QLatin1Char(c));
        }
    }
    int Of(const QString& text) const {
        qreal width = 0;
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= advances_.size() || advances_[u] < 0)
                return -1;
            width += advances_[u];
        }
        return static_cast<int>(std::ceil(width));
    }

  private:
    std::array<qreal, 128> advances_ = [] {
        std::array<qreal, 128> none{};
        none.fill(-1);
        return none;
    }();
};

} // namespace

void MatrixGrid::FitColumn(int tableColumn) {
    if (tableColumn < 0 || tableColumn >= columnCount())
        return;
    // A grid kept hidden (a work vector, a shifted matrix) measures its texts only if it is ever
    // shown: at n = 1000 measuring a column is a thousand texts laid out at every step.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        fitPending_ = true;
        return;
    }
    const QFontMetrics dataMetrics(font());
    const QFontMetrics headerMetrics(HeaderFont(font()));
    const bool headerColumn = tableColumn < headerSpan_;
    int width = headerColumn ? headerMetrics.horizontalAdvance(kHeaderColumnSample)
                             : dataMetrics.horizontalAdvance(kEmptyColumnSample);
    const NumberWidths numberWidths(font());
    for (int r = 0; r < rowCount(); ++r) {
        const QTableWidgetItem* cell = item(r, tableColumn);
        if (cell == nullptr)
            continue;
        const bool header = headerColumn || r < headerSpan_;
        const QString text = cell->text();
        const int numberWidth = header ? -1 : numberWidths.Of(text);
        width =
            std::max(width, numberWidth >= 0
                                ? numberWidth
                                : (header ? headerMetrics : dataMetrics).horizontalAdvance(text));
    }
    setColumnWidth(tableColumn, width + 2 * kCellPadding);
    updateGeometry();
}

void MatrixGrid::OnItemChanged(QTableWidgetItem* changed) {
    if (programWrite_)
        return;
    FitColumn(changed->column());
    if (changed->row() >= headerSpan_ && changed->column() >= headerSpan_) {
        MarkWritten(changed->row() + 1 - headerSpan_, changed->column() + 1 - headerSpan_, false);
        Q_EMIT CellEdited(changed->row() + 1 - headerSpan_, changed->column() + 1 - headerSpan_);
    }
}

void MatrixGrid::CopySelection() {
    QApplication::clipboard()->setText(SelectedBlockText());
}

void MatrixGrid::PasteClipboard() {
    PasteBlock(QApplication::clipboard()->text());
}

void MatrixGrid::ClearSelectedCells() {
    const QRect selected = SelectedCells();
    if (!editable_ || selected.isEmpty())
        return;
    const QList<QStringList> empty(selected.height(), QStringList(selected.width(), QString()));
    ApplyUserTexts(selected.top(), selected.left(), empty);
}

void MatrixGrid::ApplyUserTexts(int firstRow, int firstColumn, const QList<QStringList>& block) {
    if (block.isEmpty())
        return;
    QList<std::pair<int, int>> changed;
    int lastRow = firstRow, lastColumn = firstColumn;
    {
        const ProgramWrite write(programWrite_);
        for (int i = 0; i < block.size(); ++i) {
            for (int j = 0; j < block[i].size(); ++j) {
                QTableWidgetItem* cell = DataItem(firstRow + i, firstColumn + j);
                if (cell == nullptr)
                    continue;
                lastRow = std::max(lastRow, firstRow + i);
                lastColumn = std::max(lastColumn, firstColumn + j);
                if (cell->text() == block[i][j])
                    continue;
                cell->setText(block[i][j]);
                MarkWritten(firstRow + i, firstColumn + j, false);
                changed.append({firstRow + i, firstColumn + j});
            }
        }
        FitColumns();
    }
    // The pasted block stays selected, as a spreadsheet leaves it, so it can be copied again.
    clearSelection();
    setRangeSelected(
        QTableWidgetSelectionRange(firstRow - 1 + headerSpan_, firstColumn - 1 + headerSpan_,
                                   lastRow - 1 + headerSpan_, lastColumn - 1 + headerSpan_),
        true);
    const OneMessagePerAction oneAnswer;
    for (const auto& [row, column] : changed)
        Q_EMIT CellEdited(row, column);
}

QRect MatrixGrid::SelectedCells() const {
    QRect block;
    for (const QTableWidgetSelectionRange& range : selectedRanges()) {
        block |= QRect(QPoint(range.leftColumn(), range.topRow()),
                       QPoint(range.rightColumn(), range.bottomRow()));
    }
    // Without a selection the current cell is the one acted on, as in a spreadsheet.
    const QModelIndex current = currentIndex();
    if (block.isEmpty() && current.isValid())
        block = QRect(current.column(), current.row(), 1, 1);
    block &= QRect(headerSpan_, headerSpan_, DataColumns(), DataRows());
    return block.translated(1 - headerSpan_, 1 - headerSpan_);
}

MatrixGrid* MakeMatrixGrid(QWidget* parent, const char* name, const QString& caption,
                           const QRect& geometry, bool editable, MatrixGrid::Headers headers) {
    auto* grid = new MatrixGrid(parent, headers);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setFont(GridFont());
    grid->SetCaption(caption);
    grid->SetEditable(editable);
    grid->setGeometry(geometry);
    return grid;
}

} // namespace nm
