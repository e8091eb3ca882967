// SPDX-License-Identifier: GPL-3.0-or-later
// The "Ιστορικό επαναλήψεων" window: the rows of a run, its order of convergence, advice and plot.
#pragma once

#include <QAbstractTableModel>
#include <QMainWindow>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/run_record.h"

class QAction;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QStandardItemModel;
class QTableView;
class QValueAxis;

namespace nm {

// The rows of a run record as a table: n, the iterate texts, eₙ, the relative change, the value
// column when the record has one, pₙ and eₙ₊₁/eₙᵖ. The cells are made when the view asks for
// them, so a run of any length opens at once.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit HistoryModel(QObject* parent = nullptr);

    const RunRecord& Record() const { return record_; }
    // A new run, with or without rows.
    void SetRecord(RunRecord record);
    // One more row at the end; the order estimate and ratio of the row before change with it.
    void Append(const std::vector<double>& x, std::vector<std::string> texts,
                std::optional<double> value);
    // The same run grown: a record whose first rows are this one's, taking its place with only
    // the new rows inserted, so that a view keeps its place and selection.
    void Extend(const RunRecord& record);
    // The order the ratio column divides by (the theoretical order in force).
    void SetRatioOrder(double order);
    double RatioOrder() const { return ratioOrder_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    enum class Column { Number, Iterate, Change, Relative, Value, Order, Ratio };
    Column Kind(int column) const;
    int IterateColumns() const;

    RunRecord record_;
    double ratioOrder_ = 1.0;
};

// One window per method window, owned by it (closed, it is only hidden, and keeps the run).
// Its method window hands it the record of each run as the run steps.
class IterationHistoryWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit IterationHistoryWindow(QWidget* owner);
    ~IterationHistoryWindow() override;

    // A new run: forgets the rows of the last one and keeps the record's method, iterate names
    // and value column, with any rows it already holds. The advice lines are shown at the top.
    void StartRun(RunRecord record, const std::vector<std::string>& advice = {});
    // One iteration of the running run (see RunRecord::Append).
    void AppendIteration(const std::vector<double>& x, std::vector<std::string> texts,
                         std::optional<double> value = std::nullopt);
    void AppendIteration(double x, std::string text, std::optional<double> value = std::nullopt);
    void SetAdvice(const std::vector<std::string>& advice);
    // Follows a record an engine keeps for its method window: a new run starts the history
    // afresh with its advice and ratio; otherwise the rows the record gained are appended.
    void Follow(const RunRecord& record, bool newRun, const std::vector<std::string>& advice,
                std::optional<double> ratio);
    // The asymptotic ratio the problem gives: ρ(T) for Jacobi and Gauss-Seidel, |λ2/λ1| for the
    // power methods, when known.
    void SetTheoreticalRatio(std::optional<double> ratio);

    // For Romberg, the recursive trapezoid rule and Richardson: the table the method window
    // shows, whose column ratios of successive differences are listed under the order text (an
    // empty table hides them).
    void SetExtrapolationTable(const NumberTable& table);
    QTableView* RatioTable() const { return ratios_; }

    const RunRecord& Record() const { return model_->Record(); }
    HistoryModel* Model() const { return model_; }
    QTableView* Table() const { return table_; }
    QChartView* Plot() const { return plot_; }
    // The plot's series: log₁₀ eₙ against n, and the reference line of the theoretical order.
    QLineSeries* ChangeSeries() const { return changes_; }
    QLineSeries* ReferenceSeries() const { return reference_; }
    // The text beside the table: the method's theoretical order and ratio.
    QString OrderText() const;
    QString AdviceText() const;

    // Brings the window up, in front of its method window.
    void Open();
    // The "Ιστορικό επαναλήψεων" command (Ctrl+H) for a method window's "Μέθοδος" menu: it opens
    // this window. The action belongs to the parent given.
    QAction* CreateCommand(QObject* parent);
    // The same command for a window that makes its history only when first asked: `open` makes
    // it and opens it. One caption, name and key for every method window.
    static QAction* CreateCommand(QObject* parent, std::function<void()> open);

  private:
    void ScheduleRefresh();
    void Refresh();
    void RefreshPlot();
    std::optional<TheoreticalOrder> Theory() const;

    HistoryModel* model_ = nullptr;
    QLabel* advice_ = nullptr;
    QLabel* order_ = nullptr;
    QTableView* table_ = nullptr;
    QTableView* ratios_ = nullptr;
    QStandardItemModel* ratioModel_ = nullptr;
    QChartView* plot_ = nullptr;
    QChart* chart_ = nullptr;
    QLineSeries* changes_ = nullptr;
    QLineSeries* reference_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    std::optional<double> theoreticalRatio_;
    bool refreshPending_ = false;
};

} // namespace nm
