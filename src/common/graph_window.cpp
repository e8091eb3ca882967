// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every graph window: chart, curve, labelled marks, grid commands and life cycle.
#include "common/graph_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/activation_tracker.h"
#include "common/handler_guard.h"
#include "common/long_run.h"
#include "common/menu_commands.h"
#include "common/numeric_field.h"
#include "common/screen_fit.h"
#include "common/table_export.h"

namespace nm {
namespace {

// Where a graph opens, moved inside the screen when the screen is smaller.
constexpr QPoint kDesignedPlace(547, 47);
// Samples evaluated between two looks at the clock while a curve is drawn.
constexpr std::int64_t kSlice = 16384;

// A mark's label: its text in the mark's colour on a light box beside the point, with a dotted
// leader back to the point when the box had to move away from it.
class MarkLabelItem : public QGraphicsItem {
  public:
    MarkLabelItem(const QString& text, const QColor& colour, const QFont& font,
                  QGraphicsItem* parent)
        : QGraphicsItem(parent), text_(text), colour_(colour), font_(font) {
        setZValue(10);
        setAcceptedMouseButtons(Qt::NoButton);
    }

    const QString& Text() const { return text_; }

    void Place(const QPointF& anchor, const QRectF& box) {
        prepareGeometryChange();
        anchor_ = anchor;
        box_ = box;
    }

    QRectF boundingRect() const override {
        return box_.united(QRectF(anchor_, QSizeF(1, 1))).adjusted(-2, -2, 2, 2);
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setRenderHint(QPainter::Antialiasing, false);
        const QPointF corner(std::clamp(anchor_.x(), box_.left(), box_.right()),
                             std::clamp(anchor_.y(), box_.top(), box_.bottom()));
        if (QLineF(anchor_, corner).length() > 8) {
            painter->setPen(QPen(colour_, 1, Qt::DotLine));
            painter->drawLine(anchor_, corner);
        }
        painter->setPen(QPen(colour_.lighter(160), 1));
        painter->setBrush(QColor(255, 255, 255, 225));
        painter->drawRect(box_);
        painter->setFont(font_);
        painter->setPen(colour_);
        painter->drawText(box_, Qt::AlignCenter, text_);
    }

  private:
    QString text_;
    QColor colour_;
    QFont font_;
    QPointF anchor_;
    QRectF box_;
};

// Offscreen and minimal platforms never activate a window by themselves.
bool PlatformActivatesWindows() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

constexpr int kActivationGraceMs = 1000;

void MakeActive(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
#endif
    QApplication::setActiveWindow(window);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QT_WARNING_POP
#endif
}

} // namespace

GraphWindow::GraphWindow(const GraphSetup& setup)
    : QMainWindow(setup.owner), owner_(setup.owner), ownerGraphCommand_(setup.ownerGraphCommand),
      clientSize_(setup.clientSize), chartTitle_(setup.chartTitle) {
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(setup.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    InstallScreenFit();
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    menuBar()->setNativeMenuBar(false);
    resize(clientSize_.width(), clientSize_.height() + menuBar()->sizeHint().height());
    move(kDesignedPlace);
    WatchFormActivation(this, [this] { FormActivate(); });
}

void GraphWindow::EnsureChart() {
    if (chart_)
        return;
    chart_ = new QChart;
    chart_->setObjectName(QStringLiteral("Chart1"));
    chart_->setTitle(chartTitle_);
    QFont titleFont = chart_->titleFont();
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    chart_->setTitleFont(titleFont);
    chart_->legend()->hide();
    chart_->setAnimationOptions(QChart::NoAnimation);
    // Axis labels use the program's decimal comma and no digit grouping.
    QLocale greek(QLocale::Greek, QLocale::Greece);
    greek.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(greek);
    chart_->setLocalizeNumbers(true);

    axisX_ = new QValueAxis;
    axisX_->setObjectName(QStringLiteral("BottomAxis"));
    axisY_ = new QValueAxis;
    axisY_->setObjectName(QStringLiteral("LeftAxis"));
    axisX_->setTickCount(9);
    axisY_->setTickCount(7);
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);

    curve_ = new QLineSeries;
    curve_->setObjectName(QStringLiteral("Series1"));
    curve_->setUseOpenGL(false);
    curve_->setPointsVisible(false);
    curve_->setPointLabelsVisible(false);
    marks_ = new QScatterSeries;
    marks_->setObjectName(QStringLiteral("Series2"));
    marks_->setUseOpenGL(false);
    marks_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marks_->setMarkerSize(9);
    marks_->setColor(Qt::blue);
    marks_->setBorderColor(Qt::black);
    marks_->setPointLabelsVisible(false);
    for (QXYSeries* series : {static_cast<QXYSeries*>(curve_), static_cast<QXYSeries*>(marks_)}) {
        chart_->addSeries(series);
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // The axes and the grid as the window was told before the chart existed.
    ApplyRange();
    ApplyGrid();

    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("ChartView1"));
    view_->setRenderHint(QPainter::Antialiasing, true);
    view_->setMinimumSize(200, 150);
    // The points' hover signals come from the pointer's moves over the viewport, with no button
    // held: the viewport follows the pointer from the start, whatever the scene holds.
    view_->setMouseTracking(true);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->setAttribute(Qt::WA_Hover);
    view_->viewport()->installEventFilter(this);
    setCentralWidget(view_);
    // A graph taken into a lecture's slides or a student's report, from its context menu.
    AddPictureExportCommands(*view_, windowTitle());

    ShowTipsOf(marks_);
    connect(chart_, &QChart::plotAreaChanged, this, [this] { RelayoutLabels(); });
    connect(axisX_, &QValueAxis::rangeChanged, this, [this] { RelayoutLabels(); });
    connect(axisY_, &QValueAxis::rangeChanged, this, [this] { RelayoutLabels(); });
    ChartBuilt();
}

QChart* GraphWindow::Chart() {
    EnsureChart();
    return chart_;
}

QChartView* GraphWindow::View() {
    EnsureChart();
    return view_;
}

QLineSeries* GraphWindow::Curve() {
    EnsureChart();
    return curve_;
}

QScatterSeries* GraphWindow::MarkSeries() {
    EnsureChart();
    return marks_;
}

QValueAxis* GraphWindow::AxisX() {
    EnsureChart();
    return axisX_;
}

QValueAxis* GraphWindow::AxisY() {
    EnsureChart();
    return axisY_;
}

void GraphWindow::setVisible(bool visible) {
    // Built before the window appears, so that the chart is part of its first paint.
    if (visible)
        EnsureChart();
    QMainWindow::setVisible(visible);
}

GraphWindow::~GraphWindow() = default;

QMenu* GraphWindow::AddMenu(const char* objectName, const QString& caption) {
    return AddWindowMenu(this, objectName, caption);
}

QAction* GraphWindow::AddCommand(QMenu* menu, const char* objectName, const QString& caption,
                                 const QKeySequence& key, std::function<void()> handler) {
    return AddWindowCommand(this, menu, objectName, caption, key, std::move(handler));
}

void GraphWindow::AddGridMenu(const char* menuName, const char* showName, const char* hideName,
                              const QString& showCaption) {
    QMenu* menu = AddMenu(menuName, QStringLiteral("Προβολή"));
    AddCommand(menu, showName, showCaption, {}, [this] { SetGridVisible(true); });
    AddCommand(menu, hideName, QStringLiteral("Απόκρυψη πλέγματος"), {},
               [this] { SetGridVisible(false); });
}

void GraphWindow::SetHorizontalMinimum(double value) {
    xRange_.SetMinimum(value);
    ApplyRange();
}

void GraphWindow::SetHorizontalMaximum(double value) {
    xRange_.SetMaximum(value);
    ApplyRange();
}

void GraphWindow::SetAutomaticScaling(bool on) {
    autoScale_ = on;
    if (on)
        Rescale();
}

QLineSeries* GraphWindow::AddLineSeries(const char* objectName, const QColor& colour) {
    EnsureChart();
    auto* series = new QLineSeries;
    series->setObjectName(QString::fromLatin1(objectName));
    series->setColor(colour);
    chart_->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
    return series;
}

QScatterSeries* GraphWindow::AddPointSeries(const char* objectName, const QColor& colour) {
    EnsureChart();
    auto* series = new QScatterSeries;
    series->setObjectName(QString::fromLatin1(objectName));
    series->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    series->setMarkerSize(9);
    series->setColor(colour);
    series->setBorderColor(Qt::black);
    chart_->addSeries(series);
    series->attachAxis(axisX_);
    series->attachAxis(axisY_);
    ShowTipsOf(series);
    return series;
}

void GraphWindow::RescaleAxes() {
    if (autoScale_)
        Rescale();
}

void GraphWindow::ApplyRange() {
    if (!chart_)
        return;
    axisX_->setRange(xRange_.minimum, xRange_.maximum);
    axisY_->setRange(yRange_.minimum, yRange_.maximum);
}

void GraphWindow::Rescale(const QList<QPointF>* pendingCurve) {
    // Without a chart there is no data to fit.
    if (!chart_)
        return;
    CurveBounds bounds;
    for (QAbstractSeries* series : chart_->series()) {
        auto* xy = qobject_cast<QXYSeries*>(series);
        if (!xy)
            continue;
        const QList<QPointF>& points =
            (pendingCurve && xy == curve_) ? *pendingCurve : xy->points();
        for (const QPointF& p : points)
            bounds.Include(p.x(), p.y());
    }
    if (bounds.Empty())
        return;
    xRange_ = PaddedRange(bounds.minX, bounds.maxX);
    yRange_ = PaddedRange(bounds.minY, bounds.maxY);
    ApplyRange();
    // Round ends and steps read better; the data stays inside the rounded range.
    axisX_->applyNiceNumbers();
    axisY_->applyNiceNumbers();
    xRange_ = {axisX_->min(), axisX_->max()};
    yRange_ = {axisY_->min(), axisY_->max()};
}

void GraphWindow::SetGridVisible(bool visible) {
    gridVisible_ = visible;
    ApplyGrid();
}

void GraphWindow::ApplyGrid() {
    if (!chart_)
        return;
    for (QValueAxis* axis : {axisX_, axisY_}) {
        axis->setGridLineVisible(gridVisible_ && !gridCentred_);
        axis->setMinorTickCount(gridCentred_ ? 1 : 0);
        axis->setMinorGridLineVisible(gridVisible_ && gridCentred_);
        if (gridCentred_) {
            // Between the labels the lines are the grid itself, not a lighter minor grid.
            axis->setMinorGridLinePen(axis->gridLinePen());
        }
    }
}

void GraphWindow::SetGridCentred(bool centred) {
    gridCentred_ = centred;
    SetGridVisible(gridVisible_);
}

void GraphWindow::AddMark(double x, double y, const QString& label, const QColor& colour) {
    EnsureChart();
    markList_.push_back({QPointF(x, y), label, colour});
    marks_->append(x, y);
    marks_->setPointConfiguration(static_cast<int>(markList_.size() - 1),
                                  QXYSeries::PointConfiguration::Color, colour);
    QFont font = chart_->font();
    font.setPixelSize(11);
    labelItems_.push_back(new MarkLabelItem(label, colour, font, chart_));
    if (autoScale_)
        Rescale();
    RelayoutLabels();
}

bool GraphWindow::DrawCurve(double lower, double upper, const std::function<double(double)>& f,
                            const QColor& colour) {
    EnsureChart();
    curve_->setColor(colour);
    // The band is the vertical range of the layout, whatever automatic scaling shows meanwhile.
    CurveSampler sampler(lower, upper, CurveColumns(), -kAxisLimit, kAxisLimit);
    QPointer<GraphWindow> self(this);
    auto longRun = std::make_unique<LongRun>(
        this, QStringLiteral("Σχεδίαση της γραφικής παράστασης..."), "CurveProgress");
    bool cancelled = false;

    auto handOver = [&] {
        HandOverCurve(sampler.Points(), sampler.SampleCount(), sampler.Evaluations());
        longRun.reset();
    };

    try {
        while (!sampler.Advance(f, kSlice)) {
            const bool goOn = longRun->KeepGoing(sampler.Progress());
            if (!self)
                return false;
            if (!goOn) {
                cancelled = true;
                break;
            }
        }
    } catch (...) {
        handOver();
        throw;
    }
    handOver();
    return !cancelled;
}

void GraphWindow::DrawPolynomialCurve(double lower, double upper,
                                      const std::vector<double>& coefficients,
                                      const std::function<double(double)>& f,
                                      const QColor& colour) {
    EnsureChart();
    curve_->setColor(colour);
    const SampledCurve curve = SamplePolynomialCurve(lower, upper, CurveColumns(), coefficients, f,
                                                     -kAxisLimit, kAxisLimit);
    HandOverCurve(curve.points, curve.samples, curve.evaluations);
    if (curve.fault)
        std::rethrow_exception(curve.fault);
}

void GraphWindow::HandOverCurve(const std::vector<CurvePoint>& points, std::int64_t samples,
                                std::int64_t evaluations) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const CurvePoint& p : points)
        list.append(QPointF(p.x, p.y));
    // The axes move before the hand-over: every range change lays out the whole series again,
    // which is cheap while it still holds the old (usually empty) curve.
    if (autoScale_)
        Rescale(&list);
    curve_->replace(list);
    curveSamples_ = samples;
    curveEvaluations_ = evaluations;
}

QString GraphWindow::TipText(const QPointF& point) {
    return QStringLiteral("x: %1\ny: %2").arg(FormatNumber(point.x()), FormatNumber(point.y()));
}

QStringList GraphWindow::VisibleLabels() const {
    QStringList texts;
    for (QGraphicsItem* item : labelItems_)
        if (item->isVisible())
            texts << static_cast<MarkLabelItem*>(item)->Text();
    return texts;
}

void GraphWindow::ShowTipsOf(QScatterSeries* series) {
    connect(series, &QScatterSeries::hovered, this,
            [this](const QPointF& point, bool state) { ShowTip(point, state); });
}

void GraphWindow::ShowTip(const QPointF& point, bool state) {
    if (state)
        QToolTip::showText(QCursor::pos(), TipText(point), view_->viewport());
    else
        QToolTip::hideText();
}

std::optional<QPointF> GraphWindow::PointAt(const QPoint& viewportPosition) const {
    if (!chart_)
        return std::nullopt;
    const QPointF onChart = chart_->mapFromScene(view_->mapToScene(viewportPosition));
    std::optional<QPointF> nearest;
    qreal best = 0;
    for (QAbstractSeries* series : chart_->series()) {
        auto* points = qobject_cast<QScatterSeries*>(series);
        if (points == nullptr || !points->isVisible())
            continue;
        // Within the marker, with a pixel to spare at its edge.
        const qreal reach = points->markerSize() / 2 + 1;
        const QList<QPointF> values = points->points();
        for (const QPointF& value : values) {
            const QPointF drawn = chart_->mapToPosition(value, points);
            const qreal distance =
                std::max(std::abs(drawn.x() - onChart.x()), std::abs(drawn.y() - onChart.y()));
            if (distance <= reach && (!nearest || distance < best)) {
                nearest = value;
                best = distance;
            }
        }
    }
    return nearest;
}

bool GraphWindow::eventFilter(QObject* watched, QEvent* event) {
    // When the pointer rests, the application asks the viewport for its tooltip. The scene has
    // none of its own, and would answer by hiding the point's tip that the hover has just
    // shown: under a window system, where the pointer rests between moves, the tip vanished as
    // soon as it came. The point under the pointer answers instead.
    if (view_ != nullptr && watched == view_->viewport() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<QPointF> point = PointAt(help->pos())) {
            QToolTip::showText(help->globalPos(), TipText(*point), view_->viewport());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void GraphWindow::RelayoutLabels() {
    if (labelItems_.empty())
        return;
    const QRectF plot = chart_->plotArea();
    const QRectF reach = plot.adjusted(-1, -1, 1, 1);
    std::vector<QRectF> taken;
    for (std::size_t i = 0; i < markList_.size(); ++i) {
        auto* item = static_cast<MarkLabelItem*>(labelItems_[i]);
        const GraphMark& mark = markList_[i];
        // A label already on show at the same point says the same: draw it once.
        bool repeated = false;
        for (std::size_t j = 0; j < i && !repeated; ++j)
            repeated = markList_[j].point == mark.point && markList_[j].label == mark.label;
        const QPointF at = chart_->mapToPosition(mark.point, marks_);
        if (repeated || mark.label.isEmpty() || !reach.contains(at)) {
            item->hide();
            continue;
        }
        QFont font = chart_->font();
        font.setPixelSize(11);
        const QFontMetricsF fm(font);
        const QSizeF size(fm.horizontalAdvance(mark.label) + 8, fm.height() + 2);
        const double gap = 6;
        const double rowStep = size.height() + 2;

        auto fits = [&](const QRectF& box) {
            if (!plot.contains(box))
                return false;
            for (const QRectF& other : taken)
                if (other.intersects(box))
                    return false;
            return true;
        };
        auto boxAt = [&](bool above, bool right, int row) {
            const double left = right ? at.x() + gap : at.x() - gap - size.width();
            const double top =
                above ? at.y() - gap - size.height() - row * rowStep : at.y() + gap + row * rowStep;
            return QRectF(QPointF(left, top), size);
        };
        // Nearest free place first: rows above the point, right then left of it, then below.
        QRectF chosen;
        bool found = false;
        for (bool above : {true, false}) {
            for (int row = 0; !found; ++row) {
                const QRectF right = boxAt(above, true, row);
                const QRectF left = boxAt(above, false, row);
                if ((above && right.bottom() < plot.top()) ||
                    (!above && right.top() > plot.bottom()))
                    break;
                if (fits(right)) {
                    chosen = right;
                    found = true;
                } else if (fits(left)) {
                    chosen = left;
                    found = true;
                }
            }
            if (found)
                break;
        }
        if (!found) {
            // Crowded: overlap beside the point rather than hide the name of a mark.
            chosen = boxAt(true, at.x() + gap + size.width() <= plot.right(), 0);
        }
        taken.push_back(chosen);
        item->Place(at, chosen);
        item->show();
    }
}

int GraphWindow::CurveColumns() {
    // At least one column per device pixel of the widest screen: a maximised chart can be no
    // wider, so the reduced curve paints what every sample would.
    int widest = 1024;
    for (QScreen* screen : QGuiApplication::screens())
        widest = std::max(widest, static_cast<int>(std::ceil(screen->geometry().width() *
                                                             screen->devicePixelRatio())));
    return widest;
}

void GraphWindow::ShowActivated() {
    // The menus are all in place now: the window grows by the menu bar around the chart.
    resize(clientSize_.width(), clientSize_.height() + menuBar()->sizeHint().height());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The designed place, kept on the screen.
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveTopLeft(pos());
        if (frame.right() > area.right())
            frame.moveRight(area.right());
        if (frame.bottom() > area.bottom())
            frame.moveBottom(area.bottom());
        frame.moveLeft(std::max(frame.left(), area.left()));
        frame.moveTop(std::max(frame.top(), area.top()));
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    if (PlatformActivatesWindows()) {
        // The window system's own activation runs the handler. Forcing it here would race with
        // the focus that the closing command menu gives back to the owner: the owner would seem
        // activated after the graph, and the graph's real activation would start the method a
        // second time. Should the window system never activate the graph, the handler still
        // runs once.
        QTimer::singleShot(kActivationGraceMs, this, [this] {
            if (!EverActivated(this))
                ActivateForm(this);
        });
        return;
    }
    // Where the platform has no activation at all, the handler still runs once, as on screen.
    MakeActive(this);
    ActivateForm(this);
}

void GraphWindow::FormClose() {
    if (!owner_)
        return;
    if (ownerGraphCommand_)
        ownerGraphCommand_->setEnabled(false);
}

void GraphWindow::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        closed_ = true;
        RunGuarded([this] { FormClose(); });
    }
    event->accept();
}

} // namespace nm
