// SPDX-License-Identifier: GPL-3.0-or-later
// The string grid every matrix and vector of the program is shown in: numbered, copy and paste.
#include "common/matrix_grid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpression>

#include <algorithm>

#include "common/controls.h"
#include "common/engine/text_grid.h"
#include "common/message_box.h"
#include "common/table_export.h"

namespace nm {
namespace {

// Room on each side of a cell's text, so neighbouring numbers never touch.
constexpr int kCellPadding = 6;
// An empty data column is as wide as a short number, so a fresh grid already reads as a table.
const QString kEmptyColumnSample = QStringLiteral("-0,00000");
// A header column is at least as wide as a two-digit index.
const QString kHeaderColumnSample = QStringLiteral("00");

// A flag set while the program moves the current cell, so that only the user's moves report.
class QuietMove {
  public:
    explicit QuietMove(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~QuietMove() { flag_ = previous_; }
    QuietMove(const QuietMove&) = delete;
    QuietMove& operator=(const QuietMove&) = delete;

  private:
    bool& flag_;
    bool previous_;
};

// A block from a spreadsheet, a text editor or a web page: rows by new lines (any convention),
// cells by tabs or semicolons, or else by blanks. The last line break a spreadsheet adds is not
// an empty row. Numbers written with decimal points (and no comma anywhere) come from a program
// that writes them the English way: they are taken with the program's decimal comma.
QList<QStringList> SplitBlock(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QList<QStringList> rows;
    if (text.isEmpty())
        return rows;
    if (!text.contains(QLatin1Char(',')) && text.contains(QLatin1Char('.')))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    static const QRegularExpression separator(QStringLiteral("[\t;]"));
    static const QRegularExpression blanks(QStringLiteral("[ ]+"));
    const bool byBlanks = !text.contains(separator);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QStringList cells = byBlanks ? line.trimmed().split(blanks) : line.split(separator);
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.append(cells);
    }
    return rows;
}

// Whether a cell already holds a text, without building a QString for the common case of the
// ASCII texts numbers are written in.
bool SameText(const QString& cell, const std::string& text) {
    if (cell.size() != static_cast<qsizetype>(text.size()))
        return cell == QString::fromStdString(text);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            return cell == QString::fromStdString(text);
        if (cell[static_cast<qsizetype>(i)].unicode() != byte)
            return false;
    }
    return true;
}

} // namespace

MatrixGrid::MatrixGrid(QWidget* parent, Headers headers)
    : GridView(parent), headerSpan_(headers == Headers::Numbered ? 1 : 0) {
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    Model()->SetEditable(true);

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
    // The grid's own copy takes the selected block; saving takes the whole grid.
    AddSaveCsvCommand(*this);

    connect(Model(), &TextGridModel::UserEdited, this, &MatrixGrid::OnUserEdited);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (quietMove_ || !current.isValid() || current.row() < headerSpan_ ||
                    current.column() < headerSpan_)
                    return;
                Q_EMIT CellSelected(current.row() + 1 - headerSpan_,
                                    current.column() + 1 - headerSpan_);
            });

    SetFixed(headerSpan_, headerSpan_);
    FitRows();
    SetDimensions(1, 1);
}

void MatrixGrid::SetCaption(const QString& caption) {
    caption_ = caption;
    if (HasHeaders() && Model()->Rows() > 0) {
        Model()->SetText(0, 0, caption);
        FitColumn(0);
    }
}

void MatrixGrid::SetDimensions(int rows, int columns) {
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    const bool resized = rows != DataRows() || columns != DataColumns();
    if (resized) {
        Model()->ClearMarks();
        Model()->Resize(rows + headerSpan_, columns + headerSpan_);
    }
    written_.resize(static_cast<std::size_t>(rows));
    for (auto& row : written_)
        row.resize(static_cast<std::size_t>(columns), false);
    NumberHeaders();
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
    const QuietMove quiet(quietMove_);
    selectionModel()->setCurrentIndex(model()->index(headerSpan_, headerSpan_),
                                      QItemSelectionModel::NoUpdate);
}

int MatrixGrid::DataRows() const {
    return Model()->Rows() - headerSpan_;
}

int MatrixGrid::DataColumns() const {
    return Model()->Columns() - headerSpan_;
}

QString MatrixGrid::Text(int row, int column) const {
    if (row < 1 - headerSpan_ || column < 1 - headerSpan_)
        return {};
    return Model()->Text(row - 1 + headerSpan_, column - 1 + headerSpan_);
}

void MatrixGrid::SetText(int row, int column, const QString& text) {
    if (HasHeaders() && row == 0 && column == 0) {
        SetCaption(text);
        return;
    }
    if (row < 1 - headerSpan_ || column < 1 - headerSpan_)
        return;
    MarkWritten(row, column, true);
    if (Model()->SetText(row - 1 + headerSpan_, column - 1 + headerSpan_, text)) {
        Model()->SetMarked(row - 1 + headerSpan_, column - 1 + headerSpan_, false);
        FitColumn(column - 1 + headerSpan_);
    }
}

std::vector<std::vector<std::string>> MatrixGrid::Texts() const {
    std::vector<std::vector<std::string>> rows;
    rows.reserve(static_cast<std::size_t>(DataRows()));
    for (int r = 0; r < DataRows(); ++r) {
        std::vector<std::string>& row = rows.emplace_back();
        row.reserve(static_cast<std::size_t>(DataColumns()));
        for (int c = 0; c < DataColumns(); ++c)
            row.push_back(Model()->Text(r + headerSpan_, c + headerSpan_).toStdString());
    }
    return rows;
}

void MatrixGrid::SetTexts(const std::vector<std::vector<std::string>>& rows) {
    std::size_t columns = 0;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    const int wantedRows = std::max(static_cast<int>(rows.size()), 1);
    const int wantedColumns = std::max(static_cast<int>(columns), 1);
    const bool resized = wantedRows != DataRows() || wantedColumns != DataColumns();
    if (resized)
        SetDimensions(wantedRows, wantedColumns);
    std::vector<bool> changed(static_cast<std::size_t>(DataColumns()), false);
    bool any = false;
    for (int r = 0; r < DataRows(); ++r) {
        const auto rowIndex = static_cast<std::size_t>(r);
        for (int c = 0; c < DataColumns(); ++c) {
            const auto index = static_cast<std::size_t>(c);
            QString& cell = Model()->Cell(r + headerSpan_, c + headerSpan_);
            written_[rowIndex][index] = true;
            if (rowIndex < rows.size() && index < rows[rowIndex].size()) {
                const std::string& text = rows[rowIndex][index];
                // Most cells of a large matrix do not change between two writes: compare
                // before building a new text.
                if (SameText(cell, text))
                    continue;
                cell = QString::fromStdString(text);
            } else {
                if (cell.isEmpty())
                    continue;
                cell.clear();
            }
            changed[index] = true;
            any = true;
            // A cell the program wrote anew is no longer the text that was refused.
            if (Model()->HasMarks())
                Model()->SetMarked(r + headerSpan_, c + headerSpan_, false);
        }
    }
    if (any)
        Model()->NotifyChanged(headerSpan_, headerSpan_, Model()->Rows() - 1,
                               Model()->Columns() - 1);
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
    std::vector<std::vector<std::string>> rows;
    rows.reserve(texts.size());
    for (const std::string& text : texts)
        rows.push_back({text});
    SetTexts(rows);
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

std::vector<bool> MatrixGrid::WrittenColumn(int column) const {
    std::vector<bool> cells;
    cells.reserve(written_.size());
    for (int r = 1; r <= static_cast<int>(written_.size()); ++r)
        cells.push_back(WrittenByProgram(r, column));
    return cells;
}

void MatrixGrid::ClearData() {
    Model()->ClearMarks();
    for (auto& row : written_)
        std::fill(row.begin(), row.end(), false);
    for (int r = headerSpan_; r < Model()->Rows(); ++r)
        for (int c = headerSpan_; c < Model()->Columns(); ++c)
            Model()->Cell(r, c).clear();
    Model()->NotifyChanged(headerSpan_, headerSpan_, Model()->Rows() - 1, Model()->Columns() - 1);
    FitColumns();
    // An emptied grid waits for a new matrix, typed from its first cell.
    ToFirstCell();
}

void MatrixGrid::SetEditable(bool editable) {
    if (editable == IsEditable())
        return;
    Model()->SetEditable(editable);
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
    viewport()->update();
}

void MatrixGrid::MarkCells(const std::vector<std::pair<int, int>>& cells) {
    std::vector<std::pair<int, int>> marks;
    marks.reserve(cells.size());
    for (const auto& [row, column] : cells)
        if (row >= 1 && column >= 1 && row <= DataRows() && column <= DataColumns())
            marks.emplace_back(row - 1 + headerSpan_, column - 1 + headerSpan_);
    Model()->SetMarks(marks);
}

bool MatrixGrid::IsMarked(int row, int column) const {
    return row >= 1 && column >= 1 &&
           Model()->IsMarked(row - 1 + headerSpan_, column - 1 + headerSpan_);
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
    if (!IsEditable())
        return;
    // The block lands at the top-left corner of the selection, whichever corner the mouse
    // dragged from.
    const QRect selected = SelectedCells();
    if (!selected.isEmpty())
        ApplyUserTexts(selected.top(), selected.left(), SplitBlock(block));
}

bool MatrixGrid::event(QEvent* event) {
    // Copy, paste and clearing belong to the grid while it has the focus, even when the window
    // binds the same keys to a command; so does Enter, which moves down as in a spreadsheet.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) ||
            key->key() == Qt::Key_Delete ||
            (IsEditable() && key->modifiers() == Qt::NoModifier &&
             (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::Show && fitPending_) {
        fitPending_ = false;
        FitColumns();
    }
    return GridView::event(event);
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
    if (IsEditable() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier && state() != QAbstractItemView::EditingState) {
        MoveDown();
        event->accept();
        return;
    }
    GridView::keyPressEvent(event);
}

void MatrixGrid::MoveDown() {
    const QModelIndex current = currentIndex();
    if (!current.isValid() || current.row() + 1 >= Model()->Rows())
        return;
    const QModelIndex below = model()->index(current.row() + 1, current.column());
    selectionModel()->setCurrentIndex(below, QItemSelectionModel::ClearAndSelect);
    scrollTo(below);
}

bool MatrixGrid::AtTabEnd(bool next) const {
    const QModelIndex current = currentIndex();
    const int row = current.row();
    const int column = current.column();
    if (!current.isValid() || row < headerSpan_ || column < headerSpan_)
        return true;
    return next ? row == Model()->Rows() - 1 && column == Model()->Columns() - 1
                : row == headerSpan_ && column == headerSpan_;
}

// Tab walks the cells as in a spreadsheet, but at the last cell (Shift+Tab at the first) it
// goes on to the window's next control instead of wrapping round: otherwise a student working
// by keyboard could never leave the grid.
bool MatrixGrid::focusNextPrevChild(bool next) {
    if (tabKeyNavigation() && AtTabEnd(next))
        return QWidget::focusNextPrevChild(next);
    return GridView::focusNextPrevChild(next);
}

void MatrixGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool leave = (hint == QAbstractItemDelegate::EditNextItem && AtTabEnd(true)) ||
                       (hint == QAbstractItemDelegate::EditPreviousItem && AtTabEnd(false));
    GridView::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
    if (leave)
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    else if (hint == QAbstractItemDelegate::SubmitModelCache)
        MoveDown();
}

void MatrixGrid::changeEvent(QEvent* event) {
    GridView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        FitRows();
        FitColumns();
    }
}

void MatrixGrid::NumberHeaders() {
    if (!HasHeaders())
        return;
    TextGridModel* cells = Model();
    cells->Cell(0, 0) = caption_;
    for (int r = 1; r < cells->Rows(); ++r)
        cells->Cell(r, 0) = QString::number(r);
    for (int c = 1; c < cells->Columns(); ++c)
        cells->Cell(0, c) = QString::number(c);
    cells->NotifyChanged(0, 0, 0, cells->Columns() - 1);
    cells->NotifyChanged(0, 0, cells->Rows() - 1, 0);
}

void MatrixGrid::FitRows() {
    SetRowHeight(fontMetrics().height() + 6);
}

int MatrixGrid::ColumnWidthFor(int tableColumn) const {
    const bool headerColumn = tableColumn < headerSpan_;
    const int least =
        headerColumn ? TextWidth(kHeaderColumnSample, true) : TextWidth(kEmptyColumnSample, false);
    return std::max(least, WidestText(tableColumn)) + 2 * kCellPadding;
}

bool MatrixGrid::PostponeFit() {
    // A grid kept hidden (a work vector, a shifted matrix) measures its texts only if it is ever
    // shown: at n = 1000 a column is a thousand texts at every step of a method.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        fitPending_ = true;
        return true;
    }
    return false;
}

void MatrixGrid::FitColumns() {
    if (PostponeFit())
        return;
    // Most columns of a fresh or uniform matrix share one width: make that the default, which
    // sizes every column at once, and set only the others one by one.
    std::vector<int> widths(static_cast<std::size_t>(Model()->Columns()));
    for (int c = 0; c < Model()->Columns(); ++c)
        widths[static_cast<std::size_t>(c)] = ColumnWidthFor(c);
    const int common = widths.empty() ? 0 : widths.back();
    if (common > 0 && horizontalHeader()->defaultSectionSize() != common)
        SetDefaultColumnWidth(common);
    for (int c = 0; c < Model()->Columns(); ++c)
        SetColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    updateGeometry();
    // The scroll ranges follow the new size at once, not at the next turn of the event loop,
    // so code that reads them right after a resize sees the grid as it is.
    executeDelayedItemsLayout();
}

void MatrixGrid::FitColumn(int tableColumn) {
    if (tableColumn < 0 || tableColumn >= Model()->Columns() || PostponeFit())
        return;
    SetColumnWidth(tableColumn, ColumnWidthFor(tableColumn));
    updateGeometry();
}

void MatrixGrid::OnUserEdited(int tableRow, int tableColumn) {
    Model()->SetMarked(tableRow, tableColumn, false);
    MarkWritten(tableRow + 1 - headerSpan_, tableColumn + 1 - headerSpan_, false);
    FitColumn(tableColumn);
    if (tableRow >= headerSpan_ && tableColumn >= headerSpan_)
        Q_EMIT CellEdited(tableRow + 1 - headerSpan_, tableColumn + 1 - headerSpan_);
}

void MatrixGrid::CopySelection() {
    QApplication::clipboard()->setText(SelectedBlockText());
}

void MatrixGrid::PasteClipboard() {
    PasteBlock(QApplication::clipboard()->text());
}

void MatrixGrid::ClearSelectedCells() {
    const QRect selected = SelectedCells();
    if (!IsEditable() || selected.isEmpty())
        return;
    const QList<QStringList> empty(selected.height(), QStringList(selected.width(), QString()));
    ApplyUserTexts(selected.top(), selected.left(), empty);
}

void MatrixGrid::ApplyUserTexts(int firstRow, int firstColumn, const QList<QStringList>& block) {
    if (block.isEmpty())
        return;
    std::vector<std::pair<int, int>> changed;
    int lastRow = firstRow, lastColumn = firstColumn;
    TextGridModel* cells = Model();
    for (int i = 0; i < block.size(); ++i) {
        const int row = firstRow + i;
        if (row > DataRows())
            break;
        for (int j = 0; j < block[i].size(); ++j) {
            const int column = firstColumn + j;
            if (column > DataColumns())
                break;
            lastRow = std::max(lastRow, row);
            lastColumn = std::max(lastColumn, column);
            QString& cell = cells->Cell(row - 1 + headerSpan_, column - 1 + headerSpan_);
            if (cell == block[i][j])
                continue;
            cell = block[i][j];
            MarkWritten(row, column, false);
            changed.emplace_back(row, column);
        }
    }
    cells->NotifyChanged(firstRow - 1 + headerSpan_, firstColumn - 1 + headerSpan_,
                         lastRow - 1 + headerSpan_, lastColumn - 1 + headerSpan_);
    for (const auto& [row, column] : changed)
        cells->SetMarked(row - 1 + headerSpan_, column - 1 + headerSpan_, false);
    FitColumns();
    // The pasted block stays selected, as a spreadsheet leaves it, so it can be copied again.
    selectionModel()->select(
        QItemSelection(model()->index(firstRow - 1 + headerSpan_, firstColumn - 1 + headerSpan_),
                       model()->index(lastRow - 1 + headerSpan_, lastColumn - 1 + headerSpan_)),
        QItemSelectionModel::ClearAndSelect);
    // Each changed cell is checked on its own, but the student did one thing: one answer.
    const OneMessagePerAction oneAnswer;
    for (const auto& [row, column] : changed)
        Q_EMIT CellEdited(row, column);
}

QRect MatrixGrid::SelectedCells() const {
    QRect block;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        block |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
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
