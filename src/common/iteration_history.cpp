// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history window: table model, order text, advice and the convergence plot.
#include "common/iteration_history.h"

#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPen>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/engine/number_text.h"
#include "common/shell_services.h"
#include "common/table_export.h"

namespace nm {

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A missing value gives an invalid QVariant, so the cell stays blank instead of showing text.
QVariant Number(std::optional<double> value) {
    if (!value) {
        return QVariant();
    }
    return Text(FormatGeneral(*value));
}

// Below this the changes are rounding noise of doubles, and the reference line stops.
constexpr double kLowestLog = -17.0;
// A plot of more points than this shows every k-th of them: a screen has fewer pixels.
constexpr qsizetype kPlotPoints = 4000;

} // namespace

HistoryModel::HistoryModel(QObject* parent) : QAbstractTableModel(parent) {}

void HistoryModel::SetRecord(RunRecord record) {
    // A reset, because the new record may differ in length and in its column count.
    beginResetModel();
    record_ = std::move(record);
    endResetModel();
}

void HistoryModel::Append(const std::vector<double>& x, std::vector<std::string> texts,
                          std::optional<double> value) {
    const int row = static_cast<int>(record_.Size());
    beginInsertRows(QModelIndex(), row, row);
    record_.Append(x, std::move(texts), value);
    endInsertRows();
    // The new change completes the estimates of the two rows before it.
    if (row > 0) {
        // Example: appending row 5 repaints rows 3..4 over all columns. Appending row 1 gives
        // first = 0 and repaints only row 0.
        const int first = std::max(0, row - 2);
        Q_EMIT dataChanged(index(first, 0), index(row - 1, columnCount() - 1));
    }
}

// Takes the whole longer record and inserts the rows from the old size on. Example: an old size of
// 4 and a record of 7 insert rows 4..6 and repaint rows 2..3. A record that is not longer returns
// without change.
void HistoryModel::Extend(const RunRecord& record) {
    const int first = static_cast<int>(record_.Size());
    const int last = static_cast<int>(record.Size()) - 1;
    if (last < first) {
        return;
    }
    beginInsertRows(QModelIndex(), first, last);
    record_ = record;
    endInsertRows();
    if (first > 0) {
        Q_EMIT dataChanged(index(std::max(0, first - 2), 0), index(first - 1, columnCount() - 1));
    }
}

void HistoryModel::SetRatioOrder(double order) {
    if (order == ratioOrder_) {
        return;
    }
    ratioOrder_ = order;
    // Only the last column, the ratio, depends on the order. An unchanged order, or an empty
    // table, emits nothing.
    if (rowCount() > 0) {
        const int column = columnCount() - 1;
        Q_EMIT dataChanged(index(0, column), index(rowCount() - 1, column));
    }
}

int HistoryModel::IterateColumns() const {
    // There is at least one iterate column even when the record names none; headerData then gives
    // it a generic heading.
    return std::max(1, static_cast<int>(record_.IterateNames().size()));
}

HistoryModel::Column HistoryModel::Kind(int column) const {
    if (column == 0) {
        return Column::Number;
    }
    column -= 1;
    if (column < IterateColumns()) {
        return Column::Iterate;
    }
    column -= IterateColumns();
    static constexpr Column kWithValue[] = {Column::Change, Column::Relative, Column::Value,
                                            Column::Order, Column::Ratio};
    static constexpr Column kWithout[] = {Column::Change, Column::Relative, Column::Order,
                                          Column::Ratio};
    // Column 0 is the number and the iterate columns follow it. After them come change, relative
    // change, value (only when the record has values), order and ratio. Example: two iterate names
    // with values give columns 3..7 for those five kinds, of 8 in all.
    return record_.Values() == ValueColumn::None ? kWithout[column] : kWithValue[column];
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(record_.Size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // One number column, the iterate columns, then 4 or 5 more, matching the two arrays in Kind.
    return 1 + IterateColumns() + (record_.Values() == ValueColumn::None ? 4 : 5);
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return QVariant();
    }
    // Every cell is right-aligned; only the display role carries text.
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    const auto i = static_cast<std::size_t>(index.row());
    const IterationRow& row = record_.Row(i);
    switch (Kind(index.column())) {
    case Column::Number:
        return Text(FormatInteger(row.n));
    case Column::Iterate: {
        const auto k = static_cast<std::size_t>(index.column() - 1);
        // A row with fewer iterate texts than there are columns leaves the rest blank.
        return k < row.iterate.size() ? Text(row.iterate[k]) : QString();
    }
    case Column::Change:
        return Number(row.change);
    case Column::Relative:
        return Number(row.relativeChange);
    case Column::Value:
        return Number(row.value);
    case Column::Order:
        // Order and ratio are computed by the record for each cell as it is painted; the ratio
        // uses the current ratioOrder_.
        return Number(record_.Order(i));
    case Column::Ratio:
        return Number(record_.Ratio(i, ratioOrder_));
    }
    return QVariant();
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    // Only horizontal headers have text; the table hides its vertical header.
    if (orientation == Qt::Vertical) {
        return QVariant();
    }
    switch (Kind(section)) {
    case Column::Number:
        return QStringLiteral("n");
    case Column::Iterate: {
        const auto k = static_cast<std::size_t>(section - 1);
        return k < record_.IterateNames().size() ? Text(record_.IterateNames()[k])
                                                 : QStringLiteral("xₙ");
    }
    case Column::Change:
        return QStringLiteral("eₙ = |xₙ − xₙ₋₁|");
    case Column::Relative:
        return QStringLiteral("eₙ / |xₙ|");
    case Column::Value:
        switch (record_.Values()) {
        case ValueColumn::FunctionValue:
            return QStringLiteral("f(xₙ)");
        case ValueColumn::Residual:
            return QStringLiteral("‖A·x − b‖∞");
        case ValueColumn::EigenvalueEstimate:
            return QStringLiteral("Ιδιοτιμή");
        case ValueColumn::None:
            break;
        }
        return QVariant();
    case Column::Order:
        return QStringLiteral("pₙ");
    case Column::Ratio:
        return QStringLiteral("eₙ₊₁ / eₙ^p, p = ") + Text(ShortNumber(ratioOrder_, 4));
    }
    return QVariant();
}

IterationHistoryWindow::IterationHistoryWindow(QWidget* owner)
    : QMainWindow(owner, Qt::Window), model_(new HistoryModel(this)) {
    setObjectName(QStringLiteral("IterationHistoryWindow"));
    setWindowTitle(QStringLiteral("Ιστορικό επαναλήψεων"));
    // Closing only hides it: its method window owns it and keeps the run for the next opening.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("HistoryPanel"));
    auto* layout = new QVBoxLayout(central);

    advice_ = new QLabel(central);
    advice_->setObjectName(QStringLiteral("AdviceLabel"));
    advice_->setWordWrap(true);
    advice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(advice_);

    order_ = new QLabel(central);
    order_->setObjectName(QStringLiteral("OrderLabel"));
    order_->setWordWrap(true);
    QFont bold = order_->font();
    bold.setBold(true);
    order_->setFont(bold);
    layout->addWidget(order_);

    // The ratio table stays hidden until SetExtrapolationTable has at least one ratio column for
    // it.
    ratioModel_ = new QStandardItemModel(this);
    ratios_ = new QTableView(central);
    ratios_->setObjectName(QStringLiteral("ColumnRatioTable"));
    ratios_->setModel(ratioModel_);
    ratios_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ratios_->setWordWrap(false);
    ratios_->setMaximumHeight(200);
    ratios_->hide();
    AddTableExportCommands(*ratios_);
    layout->addWidget(ratios_);

    auto* splitter = new QSplitter(Qt::Vertical, central);
    splitter->setObjectName(QStringLiteral("HistorySplitter"));
    table_ = new QTableView(splitter);
    table_->setObjectName(QStringLiteral("HistoryTable"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->verticalHeader()->setVisible(false);
    // Fixed row heights and column widths measured on the first rows: a view of 10⁵ rows must
    // not visit every row to lay itself out.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Column widths are measured on at most 64 rows, so fitting them costs the same for any length
    // of run.
    table_->horizontalHeader()->setResizeContentsPrecision(64);
    // The last column stretches to fill the width the others leave.
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setWordWrap(false);
    // Tables to read: the arrows move between cells and Tab goes on to the next control.
    table_->setTabKeyNavigation(false);
    ratios_->setTabKeyNavigation(false);
    AddTableExportCommands(*table_);

    chart_ = new QChart();
    chart_->setObjectName(QStringLiteral("ConvergenceChart"));
    chart_->legend()->hide();
    chart_->setTitle(QStringLiteral("log₁₀ eₙ ως προς n"));
    // Large enough to read on a projector from the back of a lecture room.
    QFont titleFont = chart_->titleFont();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    chart_->setTitleFont(titleFont);
    QFont axisFont = font();
    axisFont.setPointSizeF(axisFont.pointSizeF() * 1.15);
    changes_ = new QLineSeries(chart_);
    changes_->setObjectName(QStringLiteral("ChangeSeries"));
    changes_->setPen(QPen(QColor(0, 0, 200), 2.5));
    changes_->setPointsVisible(true);
    reference_ = new QLineSeries(chart_);
    reference_->setObjectName(QStringLiteral("ReferenceSeries"));
    reference_->setPen(QPen(QColor(200, 0, 0), 2.0, Qt::DashLine));
    chart_->addSeries(changes_);
    chart_->addSeries(reference_);
    // The axes are added to the chart before the series attach to them; attachAxis needs an axis
    // already in the chart.
    axisX_ = new QValueAxis(chart_);
    axisX_->setObjectName(QStringLiteral("IterationAxis"));
    axisX_->setTitleText(QStringLiteral("n"));
    axisX_->setLabelFormat(QStringLiteral("%d"));
    axisY_ = new QValueAxis(chart_);
    axisY_->setObjectName(QStringLiteral("ChangeAxis"));
    axisY_->setTitleText(QStringLiteral("log₁₀ eₙ"));
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setLabelsFont(axisFont);
        axis->setTitleFont(axisFont);
    }
    // Whole numbers only on the log axis, whose ticks RefreshPlot puts on whole powers of ten.
    axisY_->setLabelFormat(QStringLiteral("%.0f"));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    for (QLineSeries* series : {changes_, reference_}) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    plot_ = new QChartView(chart_, splitter);
    plot_->setObjectName(QStringLiteral("ConvergencePlot"));
    plot_->setRenderHint(QPainter::Antialiasing);
    AddPictureExportCommands(*plot_, windowTitle());
    splitter->addWidget(table_);
    splitter->addWidget(plot_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({350, 350});
    plot_->setMinimumHeight(220);
    layout->addWidget(splitter, 1);
    setCentralWidget(central);
    resize(900, 700);

    auto* help = new QAction(QStringLiteral("Βοήθεια"), this);
    help->setObjectName(QStringLiteral("HistoryHelpCommand"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    // WindowShortcut: F1 works wherever the focus is within this window.
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this,
            [] { RequestHelpPage(QStringLiteral("iteration_history.htm")); });
    addAction(help);
    // Sets the order text and an empty plot for a window opened before any run.
    Refresh();
}

IterationHistoryWindow::~IterationHistoryWindow() = default;

void IterationHistoryWindow::StartRun(RunRecord record, const std::vector<std::string>& advice) {
    // The theoretical ratio and the ratio table belong to the old run and are cleared before the
    // new record comes in. Refresh then runs at once, not deferred.
    theoreticalRatio_.reset();
    SetExtrapolationTable({});
    model_->SetRecord(std::move(record));
    SetAdvice(advice);
    Refresh();
}

void IterationHistoryWindow::AppendIteration(const std::vector<double>& x,
                                             std::vector<std::string> texts,
                                             std::optional<double> value) {
    QScrollBar* bar = table_->verticalScrollBar();
    // Read before the append: the insert raises the scroll maximum, so the check after it would
    // fail even for a reader who was at the end.
    const bool atEnd = bar->value() == bar->maximum();
    model_->Append(x, std::move(texts), value);
    // A student stepping through a run sees the newest row, unless scrolled back to read.
    if (atEnd && isVisible()) {
        table_->scrollToBottom();
    }
    ScheduleRefresh();
}

void IterationHistoryWindow::Follow(const RunRecord& record, bool newRun,
                                    const std::vector<std::string>& advice,
                                    std::optional<double> ratio) {
    // A new run, or a record shorter than the one shown, replaces the whole table; only a longer
    // record of the same run is extended.
    if (newRun || record.Size() < model_->Record().Size()) {
        StartRun(record, advice);
        SetTheoreticalRatio(ratio);
        return;
    }
    QScrollBar* bar = table_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    // Same scrolling rule as AppendIteration, but for every row the record added since the last
    // call.
    model_->Extend(record);
    if (atEnd && isVisible()) {
        table_->scrollToBottom();
    }
    ScheduleRefresh();
}

void IterationHistoryWindow::AppendIteration(double x, std::string text,
                                             std::optional<double> value) {
    std::vector<std::string> texts;
    texts.push_back(std::move(text));
    AppendIteration(std::vector<double>{x}, std::move(texts), value);
}

void IterationHistoryWindow::SetExtrapolationTable(const NumberTable& table) {
    // The column count is one past the highest column index with a ratio in any row. Example: rows
    // with ratios at indices {0, 1} and {0} give 2 columns.
    const auto ratios = ColumnRatios(table);
    // Only the columns that give a ratio: the last ones of a table have too few rows for one.
    std::size_t columns = 0;
    for (const auto& row : ratios) {
        for (std::size_t j = 0; j < row.size(); ++j) {
            if (row[j]) {
                columns = std::max(columns, j + 1);
            }
        }
    }
    // clear() also removes the header labels, so they are set again after it.
    ratioModel_->clear();
    ratioModel_->setColumnCount(static_cast<int>(columns));
    QStringList headers;
    for (std::size_t j = 0; j < columns; ++j) {
        headers.append(QStringLiteral("Λόγος, στήλη ") + QString::number(j + 1));
    }
    ratioModel_->setHorizontalHeaderLabels(headers);
    for (const auto& row : ratios) {
        QList<QStandardItem*> items;
        for (std::size_t j = 0; j < columns; ++j) {
            // A missing ratio, or a row shorter than the column count, gives an empty cell.
            const QString text =
                j < row.size() && row[j] ? Text(FormatGeneral(*row[j])) : QString();
            auto* item = new QStandardItem(text);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            items.append(item);
        }
        ratioModel_->appendRow(items);
    }
    // Rows numbered as the history numbers the table's rows (Romberg's from 0).
    const long long first = model_->Record().Empty() ? 1 : model_->Record().Row(0).n;
    QStringList rowNames;
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        rowNames.append(QString::number(first + static_cast<long long>(i)));
    }
    ratioModel_->setVerticalHeaderLabels(rowNames);
    ratios_->setVisible(columns > 0 && !ratios.empty());
    ratios_->resizeColumnsToContents();
}

void IterationHistoryWindow::SetAdvice(const std::vector<std::string>& advice) {
    QStringList lines;
    for (const std::string& line : advice) {
        lines.append(Text(line));
    }
    advice_->setText(lines.join(QLatin1Char('\n')));
    // The lines are joined by newlines; the label is hidden when there is no advice.
    advice_->setVisible(!lines.isEmpty());
}

void IterationHistoryWindow::SetTheoreticalRatio(std::optional<double> ratio) {
    // The stored ratio overrides the one the method's theory gives (see Theory); the text and plot
    // refresh at once.
    theoreticalRatio_ = ratio;
    Refresh();
}

QString IterationHistoryWindow::AdviceText() const {
    return advice_->text();
}

QString IterationHistoryWindow::OrderText() const {
    return order_->text();
}

std::optional<TheoreticalOrder> IterationHistoryWindow::Theory() const {
    const RunRecord& record = model_->Record();
    // For Newton–Raphson, a multiplicity estimated from the run selects the multiple-root theory.
    // No theory for the method gives nullopt.
    const bool multiple =
        record.Method() == RunMethod::NewtonRaphson && NewtonMultiplicity(record).has_value();
    std::optional<TheoreticalOrder> theory = MethodOrder(record.Method(), multiple);
    if (theory && theoreticalRatio_) {
        theory->ratio = theoreticalRatio_;
    }
    return theory;
}

void IterationHistoryWindow::Open() {
    // raise and activateWindow bring a window that is already open to the front.
    show();
    raise();
    activateWindow();
}

QAction* IterationHistoryWindow::CreateCommand(QObject* parent) {
    return CreateCommand(parent, [this] { Open(); });
}

QAction* IterationHistoryWindow::CreateCommand(QObject* parent, std::function<void()> open) {
    auto* action = new QAction(QStringLiteral("Ιστορικό επαναλήψεων"), parent);
    action->setObjectName(QStringLiteral("HistoryCommand"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    // With parent as context, the connection ends when the parent is destroyed.
    connect(action, &QAction::triggered, parent, std::move(open));
    return action;
}

void IterationHistoryWindow::ScheduleRefresh() {
    // Many rows appended in one go (a direct run) redraw the plot once.
    if (refreshPending_) {
        return;
    }
    // Example: a direct run appending 1000 rows in one turn of the event loop refreshes once,
    // after control returns to the loop. Refresh clears the flag first, so a later append
    // schedules again.
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

void IterationHistoryWindow::Refresh() {
    refreshPending_ = false;
    const RunRecord& record = model_->Record();
    const std::optional<TheoreticalOrder> theory = Theory();
    if (!theory) {
        order_->setText(QStringLiteral("Ο πίνακας διαβάζεται από τους λόγους διαδοχικών "
                                       "διαφορών κάθε στήλης (≈ 4, 16, 64, … για ομαλή "
                                       "συνάρτηση)."));
        // Without a theory, the ratio column uses order 1, the plot has no reference line, and the
        // label gives the fixed reading hint.
        model_->SetRatioOrder(1.0);
        RefreshPlot();
        table_->resizeColumnsToContents();
        return;
    }
    // The ratio column divides by the change raised to the theoretical order.
    model_->SetRatioOrder(theory->order);
    QString text = QStringLiteral("Θεωρητική τάξη σύγκλισης: ") +
                   Text(ShortNumber(theory->order, 4)) + QStringLiteral(" (") +
                   Text(OrderName(theory->order)) + QStringLiteral(")");
    if (theory->ratio) {
        // The name given to the ratio depends on the method.
        const QString name =
            record.Method() == RunMethod::Jacobi || record.Method() == RunMethod::GaussSeidel
                ? QStringLiteral("ρ(T)")
            : record.Method() == RunMethod::Bisection ? QStringLiteral("λόγος")
                                                      : QStringLiteral("|λ₂/λ₁|");
        text +=
            QStringLiteral(", ") + name + QStringLiteral(" = ") + Text(ShortNumber(*theory->ratio));
    }
    if (record.Method() == RunMethod::NewtonRaphson) {
        if (const std::optional<int> m = NewtonMultiplicity(record)) {
            text += QStringLiteral(": η εκτίμηση δείχνει πολλαπλή ρίζα (πολλαπλότητα ") +
                    QString::number(*m) + QStringLiteral(", λόγος (m − 1)/m)");
        } else {
            text += QStringLiteral(" σε απλή ρίζα, 1 σε πολλαπλή");
        }
    }
    if (const std::optional<double> p = record.LastOrder()) {
        text += QStringLiteral(". Τελευταία εκτίμηση: pₙ = ") + Text(ShortNumber(*p, 4));
    }
    order_->setText(text);
    RefreshPlot();
    // Measured on the first rows only (the header's precision): cheap for any length of run.
    table_->resizeColumnsToContents();
}

void IterationHistoryWindow::RefreshPlot() {
    const RunRecord& record = model_->Record();
    const std::optional<TheoreticalOrder> theory = Theory();
    QList<QPointF> points;
    const qsizetype size = static_cast<qsizetype>(record.Size());
    // Example: 10000 rows give a stride of 2 and plot the even rows plus the last; 3999 rows plot
    // every row. Rows without a positive change are skipped, since their log is undefined.
    const qsizetype stride = std::max<qsizetype>(1, size / kPlotPoints);
    std::optional<QPointF> first;
    for (qsizetype i = 0; i < size; ++i) {
        const IterationRow& row = record.Row(static_cast<std::size_t>(i));
        if (!row.change || *row.change <= 0.0) {
            continue;
        }
        const QPointF point(static_cast<double>(row.n), std::log10(*row.change));
        // first is the first positive change whether or not the stride keeps it, so the reference
        // starts at the run's first plottable change.
        if (!first) {
            first = point;
        }
        if (i % stride == 0 || i == size - 1) {
            points.append(point);
        }
    }
    changes_->replace(points);
    // Markers show single iterations; on thousands of them they are only a thick smear.
    changes_->setPointsVisible(points.size() <= 200);

    // The reference: from the first change on, eₙ₊₁ = C·eₙᵖ with the theoretical order and
    // ratio (C = 1 where the theory gives no ratio and p > 1; the run's own last ratio where it
    // gives none and p = 1).
    QList<QPointF> line;
    if (theory && first && !points.isEmpty()) {
        const double lastN = points.last().x();
        std::optional<double> ratio = theory->ratio;
        // A linear theory with no ratio takes the run's last ratio at order 1.
        if (!ratio && theory->order == 1.0) {
            ratio = record.LastRatio(1.0);
        }
        // Without a usable positive ratio, logC is 0, that is C = 1.
        const double logC = ratio && *ratio > 0.0 ? std::log10(*ratio) : 0.0;
        if (theory->order == 1.0 && ratio && *ratio > 0.0 && *ratio < 1.0) {
            // A straight line: only its ends, down to the floor or to the last row.
            const double steps = std::min(lastN - first->x(), (first->y() - kLowestLog) / -logC);
            line = {*first, QPointF(first->x() + steps, first->y() + steps * logC)};
        } else if (theory->order > 1.0) {
            // From the first change the model eₙ₊₁ = C·eₙᵖ takes downwards (eₙ < C^(-1/(p-1))).
            const auto start = std::find_if(points.begin(), points.end(), [&](const QPointF& p) {
                return p.y() * (theory->order - 1.0) + logC < 0.0;
            });
            // When no point qualifies, the line is the single point (lastN, 0), and the loop below
            // does not run because x is already lastN.
            QPointF point = start != points.end() ? *start : QPointF(lastN, 0.0);
            line.append(point);
            while (point.x() < lastN && point.y() > kLowestLog) {
                // One model step in log space: log eₙ₊₁ = p·log eₙ + log C. Example, p = 2 and C =
                // 1 from y = −1: −2, −4, −8, −16, then −32 clamped to −17, where the loop stops,
                // provided lastN is at least five steps on.
                const double next = theory->order * point.y() + logC;
                if (next >= point.y()) {
                    break; // from eₙ >= 1 the model predicts no convergence to draw
                }
                point = QPointF(point.x() + 1.0, std::max(next, kLowestLog));
                line.append(point);
            }
        }
    }
    reference_->replace(line);

    // Fallback ranges for a plot without points.
    double minX = 0.0;
    double maxX = 1.0;
    double minY = -1.0;
    double maxY = 0.0;
    if (!points.isEmpty()) {
        minX = maxX = points.first().x();
        minY = maxY = points.first().y();
        // The ranges cover both the run's points and the reference line.
        for (const QList<QPointF>* series : {&points, &line}) {
            for (const QPointF& p : *series) {
                minX = std::min(minX, p.x());
                maxX = std::max(maxX, p.x());
                minY = std::min(minY, p.y());
                maxY = std::max(maxY, p.y());
            }
        }
    }
    // Each range spans at least one unit, so a single point still gets a usable axis.
    if (maxX - minX < 1.0) {
        maxX = minX + 1.0;
    }
    if (maxY - minY < 1.0) {
        minY -= 0.5;
        maxY += 0.5;
    }
    // Whole iterations along n, at most about ten labels; whole powers of ten upwards, at most
    // about six: the plot shares the window with the tables and must stay readable on a
    // projector. The axes count their ticks while range and interval change, since a dynamic
    // axis makes a label for every tick at once: the range of a run of 10⁵ rows over the last
    // run's interval of 1, or a short run's interval over a long run's range, would make 10⁵.
    const double low = std::floor(minY);
    const double high = std::ceil(maxY);
    const auto setAxis = [](QValueAxis* axis, double from, double to, double interval) {
        axis->setTickType(QValueAxis::TicksFixed);
        axis->setRange(from, to);
        axis->setTickAnchor(0.0);
        axis->setTickInterval(interval);
        axis->setTickType(QValueAxis::TicksDynamic);
    };
    // Example: n from 1 to 250 gives an interval of ceil(24.9) = 25, about ten labels. Log changes
    // from −15 to 0 give an interval of 3, six labels.
    setAxis(axisX_, minX, maxX, std::max(1.0, std::ceil((maxX - minX) / 10.0)));
    setAxis(axisY_, low, high, std::max(1.0, std::ceil((high - low) / 5.0)));
}

} // namespace nm
