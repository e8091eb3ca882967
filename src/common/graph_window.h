// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every graph window: a chart with a curve and labelled marks, the grid commands, and
// the life cycle of a graph owned by its method window.
#pragma once

#include <QColor>
#include <QKeySequence>
#include <QMainWindow>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/engine/curve_sampling.h"

class QAction;
class QChart;
class QChartView;
class QGraphicsItem;
class QLineSeries;
class QMenu;
class QScatterSeries;
class QValueAxis;

namespace nm {

// A point of the mark series with the text that names it.
struct GraphMark {
    QPointF point;
    QString label;
    QColor colour;
};

// What a graph window is: its names, its client size and the method window it belongs to.
struct GraphSetup {
    const char* objectName = nullptr;
    QString caption;
    QString chartTitle;
    QSize clientSize = QSize(855, 431);
    QWidget* owner = nullptr;
    // The owner's command that opens this graph; closing the graph disables it.
    QAction* ownerGraphCommand = nullptr;
};

// A chart filling the client area, title above, no legend, no animation; a line series for the
// curve and a square-marker point series for the marks, both on value axes that start at
// -1000000..1000000 with automatic scaling off. Each request makes a new window owned by its
// method window; closing destroys it and disables the owner's graph command.
class GraphWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit GraphWindow(const GraphSetup& setup);
    ~GraphWindow() override;

    QWidget* Owner() const { return owner_; }
    // The chart and its parts are built when first needed: when the window is first shown, or
    // when one of them is asked for. The graph windows created at start are never shown, and
    // charts are costly to hold.
    QChart* Chart();
    QChartView* View();
    QLineSeries* Curve();
    QScatterSeries* MarkSeries();
    QValueAxis* AxisX();
    QValueAxis* AxisY();

    // The axis rules of the chart: a minimum above the maximum in force, or a maximum below the
    // minimum, is refused with AxisRangeError and changes nothing.
    void SetHorizontalMinimum(double value);
    void SetHorizontalMaximum(double value);
    const AxisRange& HorizontalRange() const { return xRange_; }
    const AxisRange& VerticalRange() const { return yRange_; }
    // While on, both axes follow the data of every series.
    void SetAutomaticScaling(bool on);
    bool AutomaticScaling() const { return autoScale_; }

    // Grid lines of both axes; centred puts them between the axis labels instead of at them.
    void SetGridVisible(bool visible);
    bool GridVisible() const { return gridVisible_; }
    void SetGridCentred(bool centred);

    // Further series of a graph (joining lines, vertical bars ...), on the same axes and taken
    // into account by automatic scaling.
    QLineSeries* AddLineSeries(const char* objectName, const QColor& colour);
    QScatterSeries* AddPointSeries(const char* objectName, const QColor& colour);
    // Fits the axes to the data again after a series was changed directly (while automatic
    // scaling is on; otherwise nothing changes).
    void RescaleAxes();

    // Adds one mark to the point series; its label is drawn beside it.
    void AddMark(double x, double y, const QString& label, const QColor& colour);
    const std::vector<GraphMark>& Marks() const { return markList_; }

    // Samples f over [lower, upper] at the fixed step, keeping the values inside the vertical
    // range of the layout (-1000000..1000000), and hands the curve to the line series at once. A
    // very long curve is sampled in slices between which the program stays responsive and the user
    // can cancel; returns false when cancelled. A failure of f keeps the part drawn before it and
    // is rethrown.
    bool DrawCurve(double lower, double upper, const std::function<double(double)>& f,
                   const QColor& colour);
    // The same curve for a polynomial f with these coefficients (lowest power first), computed
    // from its turning points with a few evaluations per pixel column: as fast over any range
    // as over a narrow one, so it needs no progress box. A failure of f keeps the part drawn
    // before it and is rethrown.
    void DrawPolynomialCurve(double lower, double upper, const std::vector<double>& coefficients,
                             const std::function<double(double)>& f, const QColor& colour);
    // Samples the last DrawCurve kept inside the band (all of them, even when reduced).
    std::int64_t CurveSampleCount() const { return curveSamples_; }
    // Evaluations of f made by the last DrawCurve.
    std::int64_t CurveEvaluationCount() const { return curveEvaluations_; }

    // The tip shown over a mark: its x and y in the general number format.
    static QString TipText(const QPointF& point);
    // The texts of the mark labels on show, in the order they were added.
    QStringList VisibleLabels() const;

    // Shows the window and makes it the active window at once, so that its activation handler
    // has run when this returns, on every platform.
    void ShowActivated();

    void setVisible(bool visible) override;

  protected:
    // Builds the chart now, unless it is there already.
    void EnsureChart();
    // Runs once, as soon as the chart is built: a graph's own series and colours go here.
    virtual void ChartBuilt() {}

    QMenu* AddMenu(const char* objectName, const QString& caption);
    // A menu command whose handler runs inside the error guard.
    QAction* AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                        const QKeySequence& key, std::function<void()> handler);
    // The "Προβολή" menu with its two grid commands.
    void AddGridMenu(const char* menuName, const char* showName, const char* hideName,
                     const QString& showCaption = QStringLiteral("Προβολή πλέγματος"));

    // Runs each time the window becomes the active window of the program (not when it comes
    // back from a message box it caused).
    virtual void FormActivate() {}
    // Runs when the window is closed, before it is destroyed.
    virtual void FormClose();

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Hand the settings kept in the window to the chart, once it exists.
    void ApplyRange();
    void ApplyGrid();
    // Fits both axes to every point of the chart's series; with a pending curve, to that curve
    // in place of the one the line series still holds.
    void Rescale(const QList<QPointF>* pendingCurve = nullptr);
    void RelayoutLabels();
    // Every point series of the graph shows the tip of the point under the pointer.
    void ShowTipsOf(QScatterSeries* series);
    void ShowTip(const QPointF& point, bool state);
    // The point of a point series drawn under a place of the viewport, if any.
    std::optional<QPointF> PointAt(const QPoint& viewportPosition) const;
    static int CurveColumns();
    // Hands a sampled curve to the line series, the axes fitted to it first.
    void HandOverCurve(const std::vector<CurvePoint>& points, std::int64_t samples,
                       std::int64_t evaluations);

    QPointer<QWidget> owner_;
    QPointer<QAction> ownerGraphCommand_;
    QSize clientSize_;
    QString chartTitle_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* curve_ = nullptr;
    QScatterSeries* marks_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    AxisRange xRange_;
    AxisRange yRange_;
    bool autoScale_ = false;
    bool gridVisible_ = true;
    bool gridCentred_ = false;
    bool closed_ = false;
    std::vector<GraphMark> markList_;
    std::vector<QGraphicsItem*> labelItems_;
    std::int64_t curveSamples_ = 0;
    std::int64_t curveEvaluations_ = 0;
};

} // namespace nm
