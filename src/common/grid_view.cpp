// SPDX-License-Identifier: GPL-3.0-or-later
// The one grid under every matrix and table of the program: texts kept in a model, the view
// drawing only what is visible, fixed rows and columns that stay in view while the rest scrolls.
#include "common/grid_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include <algorithm>

namespace nm {

namespace {

// The alignment of data cells, shared by the model's alignment role and the delegate's line
// editor, so a cell's text and its editor sit on the same side.
constexpr Qt::Alignment kDataAlignment = Qt::AlignRight | Qt::AlignVCenter;

// Text() returns a reference, so a cell outside the grid needs a string that outlives the call; a
// function-local static is built on first use and lives to the end of the program.
const QString& EmptyText() {
    static const QString empty;
    return empty;
}

// Fixed cells are flat faces: the table's own grid lines are their borders, so a style's header
// bevel would draw every edge twice. Numbers read from the right, and the editor keeps that side
// so the text does not jump when editing starts.
class GridDelegate : public QStyledItemDelegate {
  public:
    // A view's own delegate: one shared by two views would send each editor's signals to both.
    GridDelegate(GridView* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    // Data cells get the style's usual painting. Fixed cells are painted by hand: the model's
    // fixed background if it is a valid colour, otherwise the palette's button brush, then
    // button-coloured text in the bold fixed-cell font, centred.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const TextGridModel* model = grid_->Model();
        if (!model->IsFixed(index.row(), index.column())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QPalette& colours = grid_->palette();
        const QColor face = model->FixedBackground();
        // save() and restore() keep this cell's pen and font from leaking into the next cell the
        // view paints with the same painter.
        painter->save();
        painter->fillRect(option.rect,
                          face.isValid() ? QBrush(face) : colours.brush(QPalette::Button));
        painter->setPen(colours.color(QPalette::ButtonText));
        painter->setFont(FixedCellFont(option.font));
        painter->drawText(option.rect, Qt::AlignCenter, model->Text(index.row(), index.column()));
        painter->restore();
    }

    // The base delegate builds the editor. Only a line edit has its alignment changed; any other
    // editor is returned as it was made.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setAlignment(kDataAlignment);
        return editor;
    }

  private:
    // paint() reads the model, its fixed background and the palette through this grid. A band's
    // delegate points at the owning grid, so the bands draw in the grid's colours.
    GridView* grid_;
};

} // namespace

QColor RefusedEntryColour() {
    return QColor(255, 205, 205);
}

// Copies the base font and only sets it bold, so size and family follow the view's font. TextWidth
// measures fixed cells in this same font, so its widths match what paint() draws.
QFont FixedCellFont(const QFont& base) {
    QFont bold = base;
    bold.setBold(true);
    return bold;
}

// --- The model -----------------------------------------------------------------------------

TextGridModel::TextGridModel(QObject* parent) : QAbstractTableModel(parent) {
    // One slot shared by the structural signals below, each of which adds, removes or replaces
    // texts.
    const auto changed = [this] { Q_EMIT Changed(); };
    // A mark changes only the background: the texts, and what was computed from them, stay.
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty role list means any data may have changed, so it counts as a text
                // change. SetMarked and SetMarks emit only BackgroundRole and pass here without
                // Changed.
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    Q_EMIT Changed();
            });
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::columnsInserted, this, changed);
    connect(this, &QAbstractItemModel::columnsRemoved, this, changed);
}

// The grid is flat: a valid parent names a child level, which has no rows or columns.
int TextGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

// Display and edit roles read the same stored string, so an editor opens on exactly the text
// shown. Indexes outside the grid give an invalid QVariant.
QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !Inside(index.row(), index.column()))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return cells_[Offset(index.row(), index.column())];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            IsFixed(index.row(), index.column()) ? Qt::Alignment(Qt::AlignCenter) : kDataAlignment);
    case Qt::BackgroundRole:
        // An unmarked cell returns no brush, so the view's own background shows through.
        if (IsMarked(index.row(), index.column()))
            return QBrush(RefusedEntryColour());
        return {};
    default:
        return {};
    }
}

// Only the edit role of an editable data cell is accepted. UserEdited fires only when SetText
// reports a real change, so retyping the same text still counts as accepted but emits nothing.
bool TextGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !editable_ ||
        IsFixed(index.row(), index.column()))
        return false;
    if (SetText(index.row(), index.column(), value.toString()))
        Q_EMIT UserEdited(index.row(), index.column());
    return true;
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    // Fixed cells are not even enabled: the view then neither selects them nor lets the
    // keyboard move onto them.
    if (!index.isValid() || IsFixed(index.row(), index.column()))
        return Qt::NoItemFlags;
    // Without editable_, cells can still be selected, but the view opens no editor on them.
    return editable_ ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                     : Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Negative sizes clamp to 0. Example, 3×4 to 5×2: columns go first, building a 3×2 array from
// columns 0..1 of each row and reporting columns 2..3 removed. Rows then grow to 5 by resizing the
// flat vector, which appends empty strings at its end.
void TextGridModel::Resize(int rows, int columns) {
    rows = std::max(rows, 0);
    columns = std::max(columns, 0);
    // Columns first, over the rows there are, then rows: the views keep the sizes of the
    // sections that stay, as a table keeps its column widths when it grows.
    if (columns != columns_) {
        // The row-major layout depends on the column count, so a change of columns needs a fresh
        // array. A change of rows then only appends to the vector or cuts its end.
        std::vector<QString> cells(static_cast<std::size_t>(rows_) *
                                   static_cast<std::size_t>(columns));
        const int kept = std::min(columns, columns_);
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < kept; ++c)
                cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(c)] = std::move(cells_[Offset(r, c)]);
        if (columns > columns_) {
            // The new storage and count are set between begin and end, so views that query the
            // model in the end notification see the new shape.
            beginInsertColumns(QModelIndex(), columns_, columns - 1);
            cells_ = std::move(cells);
            columns_ = columns;
            endInsertColumns();
        } else {
            beginRemoveColumns(QModelIndex(), columns, columns_ - 1);
            cells_ = std::move(cells);
            columns_ = columns;
            endRemoveColumns();
        }
    }
    if (rows != rows_) {
        if (rows > rows_) {
            beginInsertRows(QModelIndex(), rows_, rows - 1);
            cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
            rows_ = rows;
            endInsertRows();
        } else {
            beginRemoveRows(QModelIndex(), rows, rows_ - 1);
            cells_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns_));
            rows_ = rows;
            endRemoveRows();
        }
    }
    // Marks outside the new size are dropped, so every mark stays inside the grid and the span
    // SetMarks computes stays valid.
    std::erase_if(marked_, [this](const std::pair<int, int>& cell) {
        return !Inside(cell.first, cell.second);
    });
}

void TextGridModel::SetFixed(int rows, int columns) {
    // Unchanged counts do nothing. Otherwise every cell is reported changed, since being fixed
    // decides each cell's alignment, flags and painting. The empty role list also makes the
    // constructor's connection emit Changed.
    if (rows == fixedRows_ && columns == fixedColumns_)
        return;
    fixedRows_ = std::max(rows, 0);
    fixedColumns_ = std::max(columns, 0);
    // An empty grid has no valid index to name, so nothing is emitted.
    if (rows_ > 0 && columns_ > 0)
        Q_EMIT dataChanged(index(0, 0), index(rows_ - 1, columns_ - 1));
}

void TextGridModel::SetEditable(bool editable) {
    editable_ = editable;
}

void TextGridModel::SetFixedBackground(const QColor& colour) {
    fixedBackground_ = colour;
}

// The reference points into cells_ and stays valid only until the next Resize or write to that
// cell.
const QString& TextGridModel::Text(int row, int column) const {
    return Inside(row, column) ? cells_[Offset(row, column)] : EmptyText();
}

bool TextGridModel::SetText(int row, int column, const QString& text) {
    if (!Inside(row, column))
        return false;
    QString& cell = cells_[Offset(row, column)];
    // Equal text returns false and emits nothing; this is what keeps setData from reporting a user
    // edit that changed nothing.
    if (cell == text)
        return false;
    cell = text;
    const QModelIndex changed = index(row, column);
    // DisplayRole is among the roles, so the constructor's connection turns this into Changed.
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

// Clamped to the grid. Example, on a 10×4 grid: NotifyChanged(-1, 0, 99, 3) reports rows 0..9 and
// columns 0..3. An empty or inverted range emits nothing.
void TextGridModel::NotifyChanged(int top, int left, int bottom, int right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, rows_ - 1);
    right = std::min(right, columns_ - 1);
    if (top <= bottom && left <= right)
        Q_EMIT dataChanged(index(top, left), index(bottom, right), {Qt::DisplayRole, Qt::EditRole});
}

// Only cells inside the grid can be marked; asking for the state a cell already has does nothing.
void TextGridModel::SetMarked(int row, int column, bool marked) {
    if (!Inside(row, column) || IsMarked(row, column) == marked)
        return;
    if (marked)
        marked_.emplace(row, column);
    else
        marked_.erase(std::pair{row, column});
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::BackgroundRole});
}

bool TextGridModel::IsMarked(int row, int column) const {
    // The empty check skips the set lookup in the common case of a grid without marks.
    return !marked_.empty() && marked_.count(std::pair{row, column}) != 0;
}

// The set drops duplicates along with cells outside the grid. An equal set of marks returns before
// any repaint.
void TextGridModel::SetMarks(const std::vector<std::pair<int, int>>& cells) {
    std::set<std::pair<int, int>> marks;
    for (const auto& cell : cells)
        if (Inside(cell.first, cell.second))
            marks.insert(cell);
    if (marks == marked_)
        return;
    // One repaint over the rows and columns the old and the new marks span.
    int top = rows_, left = columns_, bottom = -1, right = -1;
    // Example: old marks {(2,3)}, new marks {(5,1)} give top 2, bottom 5, left 1, right 3. One
    // dataChanged then covers rows 2..5 and columns 1..3, repainting both the cleared mark and the
    // new one. With both sets empty the box stays inverted and nothing is emitted.
    for (const auto* set : {&marked_, &marks})
        for (const auto& [row, column] : *set) {
            top = std::min(top, row);
            bottom = std::max(bottom, row);
            left = std::min(left, column);
            right = std::max(right, column);
        }
    marked_ = std::move(marks);
    if (top <= bottom && left <= right)
        Q_EMIT dataChanged(index(top, left), index(bottom, right), {Qt::BackgroundRole});
}

void TextGridModel::ClearMarks() {
    // Same as SetMarks with no cells: one repaint over the span of the old marks.
    SetMarks({});
}

// --- The fixed bands -----------------------------------------------------------------------

// A view of the same model laid over an edge of the grid. It takes neither focus nor a
// selection, and hands the wheel to the grid, so scrolling over the numbering scrolls the data.
class FrozenBand : public QTableView {
  public:
    // The band shares the grid's model, so texts, flags and marks are the grid's own. Section
    // sizes are copied from the grid only here; later changes reach the band through GridView's
    // setters.
    FrozenBand(GridView* owner, bool followsColumns, bool followsRows)
        : QTableView(owner), owner_(owner), followsColumns_(followsColumns),
          followsRows_(followsRows) {
        setModel(owner->model());
        setItemDelegate(new GridDelegate(owner, this));
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setMinimumSectionSize(1);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(owner->verticalHeader()->defaultSectionSize());
        horizontalHeader()->setDefaultSectionSize(owner->horizontalHeader()->defaultSectionSize());
        // Copies only the widths that differ from the band's own, which avoids a relayout per
        // column of a wide grid.
        for (int c = 0; c < owner->model()->columnCount(); ++c)
            if (columnWidth(c) != owner->columnWidth(c))
                setColumnWidth(c, owner->columnWidth(c));
        setFrameShape(QFrame::NoFrame);
        // No focus, no selection and no edit triggers, so clicks and keys in the band neither
        // start an editor nor select anything.
        setFocusPolicy(Qt::NoFocus);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Per-pixel scrolling, as in the grid, lets Follow copy the grid's pixel scroll value
        // unchanged and keep the band aligned with the cells.
        setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setSelectionMode(QAbstractItemView::NoSelection);
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Without auto scroll, dragging near the band's edge cannot move it away from the grid's
        // position.
        setAutoScroll(false);
        setWordWrap(false);
        setShowGrid(owner->showGrid());
        setTabKeyNavigation(false);
    }

    // Takes the grid's scroll position along the direction the band follows; the other stays
    // at the start, where the fixed cells are.
    void Follow() {
        // Example: the top band follows columns. With the grid scrolled 240 pixels to the right,
        // the band's horizontal value becomes 240 and its vertical value 0, so the fixed rows stay
        // at the top and line up with the data columns below them.
        horizontalScrollBar()->setValue(followsColumns_ ? owner_->horizontalScrollBar()->value()
                                                        : 0);
        verticalScrollBar()->setValue(followsRows_ ? owner_->verticalScrollBar()->value() : 0);
    }

  protected:
    void wheelEvent(QWheelEvent* event) override {
        // The wheel is sent to the grid's viewport, so the grid's scroll bars move; their
        // valueChanged connections then move the bands through Follow.
        QCoreApplication::sendEvent(owner_->viewport(), event);
    }

    // The band's own scroll range is set here, possibly after the grid scrolled.
    void updateGeometries() override {
        // The base recomputes the band's scroll ranges, which can clamp its scroll values;
        // following after it sets the position again.
        QTableView::updateGeometries();
        Follow();
    }

  private:
    GridView* owner_;
    bool followsColumns_;
    bool followsRows_;
};

// --- The view ------------------------------------------------------------------------------

GridView::GridView(QWidget* parent) : QTableView(parent), model_(new TextGridModel(this)) {
    // Both headers are hidden: the model's fixed rows and columns take their place.
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Fixed row heights let the view place rows without measuring each one.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new GridDelegate(this, this));

    // The bands follow the data along their free direction.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (top_ != nullptr)
            top_->Follow();
    });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (left_ != nullptr)
            left_->Follow();
    });
}

void GridView::SetFixed(int rows, int columns) {
    // The model is set first, so MakeBands reads the new counts.
    model_->SetFixed(rows, columns);
    MakeBands();
}

void GridView::MakeBands() {
    const int rows = model_->FixedRows();
    const int columns = model_->FixedColumns();
    // A grid that has never been shown has nothing to lay over: most of the program's grids
    // wait in hidden windows, and the bands come with the first show.
    const bool shown = isVisible();
    auto band = [this, shown](FrozenBand*& view, bool wanted, bool followsColumns,
                              bool followsRows) {
        // A band is created only when wanted and the grid is shown. A band that is not wanted is
        // dropped even on a hidden grid. A band already present stays as it is.
        if (wanted && shown && view == nullptr) {
            view = new FrozenBand(this, followsColumns, followsRows);
            view->show();
        } else if (!wanted && view != nullptr) {
            // Deleting the child widget also removes it from the grid.
            delete view;
            view = nullptr;
        }
    };
    band(top_, rows > 0, true, false);
    band(left_, columns > 0, false, true);
    band(corner_, rows > 0 && columns > 0, false, false);
    // Places the bands just made. PlaceBands returns at once when there is neither a top nor a
    // left band; the corner exists only when both do.
    PlaceBands();
}

void GridView::SetColumnWidth(int column, int width) {
    // Each view is set only when its width differs, so an unchanged width causes no relayout. A
    // fixed column changes the left band's width, so the bands are placed again.
    if (columnWidth(column) != width)
        setColumnWidth(column, width);
    for (FrozenBand* band : {top_, left_, corner_})
        if (band != nullptr && band->columnWidth(column) != width)
            band->setColumnWidth(column, width);
    if (column < model_->FixedColumns())
        PlaceBands();
}

void GridView::SetDefaultColumnWidth(int width) {
    // The default covers every column without a width of its own, in the grid and in each band
    // alike.
    horizontalHeader()->setDefaultSectionSize(width);
    for (FrozenBand* band : {top_, left_, corner_})
        if (band != nullptr)
            band->horizontalHeader()->setDefaultSectionSize(width);
    PlaceBands();
}

void GridView::SetRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    for (FrozenBand* band : {top_, left_, corner_})
        if (band != nullptr)
            band->verticalHeader()->setDefaultSectionSize(height);
    PlaceBands();
    // sizeHint sums row heights, so the layout is told that the preferred size changed.
    updateGeometry();
}

void GridView::setCurrentCell(int row, int column) {
    // ClearAndSelect makes the new current cell the whole selection.
    selectionModel()->setCurrentIndex(model()->index(row, column),
                                      QItemSelectionModel::ClearAndSelect);
}

void GridView::SelectRange(int top, int left, int bottom, int right) {
    // Adds to the selection and leaves the current cell where it is.
    selectionModel()->select(
        QItemSelection(model()->index(top, left), model()->index(bottom, right)),
        QItemSelectionModel::Select);
}

int GridView::TextWidth(const QString& text, bool fixed) const {
    // On first use, advances for the printable ASCII codes 32..126 are cached in both fonts;
    // changeEvent clears the flag when the font changes. Example: "12.5" sums four cached
    // advances, while a text with any code outside that range is measured whole by QFontMetrics in
    // the matching font.
    if (!advancesKnown_) {
        const QFontMetrics dataMetrics(font());
        const QFontMetrics fixedMetrics(FixedCellFont(font()));
        for (int c = 32; c < 127; ++c) {
            dataAdvance_[static_cast<std::size_t>(c)] = dataMetrics.horizontalAdvance(QChar(c));
            fixedAdvance_[static_cast<std::size_t>(c)] = fixedMetrics.horizontalAdvance(QChar(c));
        }
        advancesKnown_ = true;
    }
    const auto& advance = fixed ? fixedAdvance_ : dataAdvance_;
    int width = 0;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code < 32 || code >= 127) {
            const QFontMetrics metrics(fixed ? FixedCellFont(font()) : font());
            return metrics.horizontalAdvance(text);
        }
        width += advance[code];
    }
    return width;
}

int GridView::WidestText(int column) const {
    // Fixed and data cells of one column use different fonts, so each text is measured in its own.
    // Empty cells are skipped.
    int width = 0;
    for (int r = 0; r < model_->Rows(); ++r) {
        const QString& text = model_->Text(r, column);
        if (!text.isEmpty())
            width = std::max(width, TextWidth(text, model_->IsFixed(r, column)));
    }
    return width;
}

QSize GridView::sizeHint() const {
    // Sums every column's width and every row's height, plus the frame on both sides; no room is
    // kept for scroll bars.
    int width = 2 * frameWidth();
    for (int c = 0; c < model_->Columns(); ++c)
        width += columnWidth(c);
    int height = 2 * frameWidth();
    for (int r = 0; r < model_->Rows(); ++r)
        height += rowHeight(r);
    return {width, height};
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // Widths set just before count for the scroll range only once the view is laid out: lay it
    // out now, so that a program's scroll right after filling a table goes where it should.
    executeDelayedItemsLayout();
    QTableView::scrollTo(index, hint);
    // After the base has brought the cell into the viewport, a data cell may still lie under the
    // left or top band. Example: fixed columns 60 pixels wide and the cell's left edge at 20 lower
    // the horizontal value by 40, which moves the cell right to the band's edge. Fixed cells lie
    // in the bands themselves, so they return unchanged.
    if (!index.isValid() || model_->IsFixed(index.row(), index.column()))
        return;
    const QRect cell = visualRect(index);
    const int fixedWidth = FixedWidth();
    const int fixedHeight = FixedHeight();
    if (cell.left() < fixedWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() -
                                        (fixedWidth - cell.left()));
    if (cell.top() < fixedHeight)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - (fixedHeight - cell.top()));
}

void GridView::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Bands for a SetFixed that came while the grid was hidden are made here, on the first show.
    MakeBands();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // Placed after the base handler, so the viewport's geometry is already the new one.
    PlaceBands();
}

void GridView::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // The cached advances belong to the old font and are measured again on the next TextWidth.
    if (event->type() == QEvent::FontChange)
        advancesKnown_ = false;
}

void GridView::updateGeometries() {
    QTableView::updateGeometries();
    PlaceBands();
}

int GridView::FixedWidth() const {
    int width = 0;
    // The min with the column count makes a fixed count larger than the grid sum only columns that
    // exist.
    for (int c = 0; c < std::min(model_->FixedColumns(), model_->Columns()); ++c)
        width += columnWidth(c);
    return width;
}

int GridView::FixedHeight() const {
    int height = 0;
    for (int r = 0; r < std::min(model_->FixedRows(), model_->Rows()); ++r)
        height += rowHeight(r);
    return height;
}

void GridView::PlaceBands() {
    if (top_ == nullptr && left_ == nullptr)
        return;
    // The bands are children of the grid, so the viewport's geometry is already in their parent's
    // coordinates.
    const QRect area = viewport()->geometry();
    // Bands are clipped to the viewport. Example: fixed columns 300 pixels wide in a 200-pixel
    // viewport give a left band 200 pixels wide. The top band spans the full viewport width, the
    // left band its full height, and the corner covers their overlap.
    const int width = std::min(FixedWidth(), area.width());
    const int height = std::min(FixedHeight(), area.height());
    if (top_ != nullptr) {
        top_->setGeometry(area.x(), area.y(), area.width(), height);
        top_->Follow();
        top_->raise();
    }
    if (left_ != nullptr) {
        left_->setGeometry(area.x(), area.y(), width, area.height());
        left_->Follow();
        left_->raise();
    }
    if (corner_ != nullptr) {
        // The corner is raised last, so it sits above both bands where they overlap.
        corner_->setGeometry(area.x(), area.y(), width, height);
        corner_->Follow();
        corner_->raise();
    }
}

} // namespace nm
