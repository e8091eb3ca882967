// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration history window: rows as appended, estimates, order text, plot, long runs, command.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtTest>
#include <cmath>

#include "common/engine/number_text.h"
#include "common/iteration_history.h"
#include "common/shell_services.h"
#include "support/test_main.h"

using nm::IterationHistoryWindow;
using nm::RunMethod;
using nm::RunRecord;

namespace {

// Reads the display text of one table cell through the table's model, so each check sees what the
// view shows; column 0 holds n, which the rows check against QString::number(r).
QString Cell(const IterationHistoryWindow& window, int row, int column) {
    const QAbstractItemModel* model = window.Table()->model();
    return model->data(model->index(row, column)).toString();
}

QString Header(const IterationHistoryWindow& window, int column) {
    return window.Table()->model()->headerData(column, Qt::Horizontal).toString();
}

// Formats a number with the engine's general formatter, the same text the window puts in its
// cells, so expected cells are built the same way as the shown ones.
QString Text(double value) {
    return QString::fromStdString(nm::FormatGeneral(value));
}

} // namespace

class IterationHistoryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void newtonRowsAsTheyStep();
    void orderTextPerMethod_data();
    void orderTextPerMethod();
    void rombergColumnRatios();
    void longRunOpensAndScrolls();
    void commandOpensTheWindow();
};

// Steps Newton on f(x) = x² − 2 from x = 1 and appends each iterate with its text and f(x). For
// example, x₀ = 1 gives f = −1 and x₁ = 1 − (−1)/2 = 1,5, so row 1 shows e₁ = 0,5 and f(x₁) =
// 0,25.
void IterationHistoryTest::newtonRowsAsTheyStep() {
    QWidget owner;
    IterationHistoryWindow window(&owner);
    // The record names the method, one variable column and a function-value column, and the second
    // argument carries the advice lines that AdviceText returns.
    window.StartRun(RunRecord(RunMethod::NewtonRaphson, {"xₙ"}, nm::ValueColumn::FunctionValue),
                    {"f′(X0) = 2: η εφαπτομένη στην αρχική τιμή δεν είναι οριζόντια."});
    window.Open();
    double x = 1.0;
    QStringList shown;
    // Running n from 0 through 5 gives six rows. Each text is kept before x steps, so shown[r] is
    // the x of row r.
    for (int n = 0; n <= 5; ++n) {
        shown.append(Text(x));
        window.AppendIteration(x, nm::FormatGeneral(x), x * x - 2);
        x -= (x * x - 2) / (2 * x);
    }
    // Seven columns: n, xₙ, the change, the relative change, f(xₙ), the order estimate pₙ and the
    // ratio for p = 2.
    QCOMPARE(window.Table()->model()->rowCount(), 6);
    QCOMPARE(window.Table()->model()->columnCount(), 7);
    const QStringList headers{"n",     "xₙ", "eₙ = |xₙ − xₙ₋₁|",  "eₙ / |xₙ|",
                              "f(xₙ)", "pₙ", "eₙ₊₁ / eₙ^p, p = 2"};
    for (int c = 0; c < headers.size(); ++c)
        QCOMPARE(Header(window, c), headers[c]);
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(Cell(window, r, 0), QString::number(r));
        QCOMPARE(Cell(window, r, 1), shown[r]);
    }
    // Row 0 has no earlier iterate, so its change cell stays empty.
    QCOMPARE(Cell(window, 0, 2), QString());
    QCOMPARE(Cell(window, 1, 2), Text(0.5));
    QCOMPARE(Cell(window, 1, 4), Text(1.5 * 1.5 - 2));
    // p₃ from e₂, e₃, e₄ is about 2, and the last row has no estimate yet.
    QVERIFY(std::fabs(Cell(window, 3, 5).replace(',', '.').toDouble() - 2.0) < 0.05);
    QCOMPARE(Cell(window, 5, 5), QString());
    QVERIFY(window.OrderText().startsWith("Θεωρητική τάξη σύγκλισης: 2 (τετραγωνική)"));
    QCOMPARE(window.AdviceText(),
             QStringLiteral("f′(X0) = 2: η εφαπτομένη στην αρχική τιμή δεν είναι οριζόντια."));
    // The plot catches up once the appends are over: one point per change.
    QTRY_COMPARE(window.ChangeSeries()->count(), 5);
    // The first point sits at n = 1, since row 0 has no change. Its height is log10(e₁) =
    // log10(0,5) ≈ −0,301, so the plot is logarithmic in the change.
    QCOMPARE(window.ChangeSeries()->at(0), QPointF(1, std::log10(0.5)));
    QVERIFY(window.ReferenceSeries()->count() >= 2);
    QCOMPARE(window.Table()->actions().size(), 2);
    QCOMPARE(window.Plot()->actions().size(), 2);
    // A new run forgets the rows of the last one.
    window.StartRun(RunRecord(RunMethod::NewtonRaphson, {"xₙ"}, nm::ValueColumn::FunctionValue));
    QCOMPARE(window.Table()->model()->rowCount(), 0);
    // The new run came with no advice, so its label is hidden, not left showing the last run's
    // text.
    QVERIFY(!window.findChild<QLabel*>("AdviceLabel")->isVisible());
}

// The method travels as an int and is cast back to RunMethod. A ratio of 0 means none is set, so
// those rows test the window's own text, such as bisection's fixed 0,5.
void IterationHistoryTest::orderTextPerMethod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("text");
    QTest::newRow("bisection") << int(RunMethod::Bisection) << 0.0
                               << "Θεωρητική τάξη σύγκλισης: 1 (γραμμική), λόγος = 0,5";
    QTest::newRow("secant") << int(RunMethod::Secant) << 0.0
                            << "Θεωρητική τάξη σύγκλισης: 1,618 (υπεργραμμική)";
    QTest::newRow("jacobi") << int(RunMethod::Jacobi) << 0.43
                            << "Θεωρητική τάξη σύγκλισης: 1 (γραμμική), ρ(T) = 0,43";
    QTest::newRow("power") << int(RunMethod::Power) << 0.5
                           << "Θεωρητική τάξη σύγκλισης: 1 (γραμμική), |λ₂/λ₁| = 0,5";
    QTest::newRow("romberg") << int(RunMethod::Romberg) << 0.0
                             << "Ο πίνακας διαβάζεται από τους λόγους διαδοχικών διαφορών";
}

void IterationHistoryTest::orderTextPerMethod() {
    QFETCH(int, method);
    QFETCH(double, ratio);
    QFETCH(QString, text);
    IterationHistoryWindow window(nullptr);
    window.StartRun(RunRecord(static_cast<RunMethod>(method), {"x"}, nm::ValueColumn::None));
    if (ratio > 0)
        window.SetTheoreticalRatio(ratio);
    // Only the start is compared, so text that follows may vary; QVERIFY2 prints the actual text
    // when it fails.
    QVERIFY2(window.OrderText().startsWith(text), qPrintable(window.OrderText()));
}

// Builds the table by hand. Row i is the trapezoid rule with 2ⁱ panels; row 0 is (1 + e)/2 ≈
// 1,859. Each further column extrapolates from the one to its left.
void IterationHistoryTest::rombergColumnRatios() {
    // Romberg's table of ∫₀¹ eˣ dx, four rows.
    nm::NumberTable table;
    for (int i = 0; i < 4; ++i) {
        const int panels = 1 << i;
        double sum = (1.0 + std::exp(1.0)) / 2;
        for (int k = 1; k < panels; ++k)
            sum += std::exp(double(k) / panels);
        std::vector<double> row{sum / panels};
        for (int j = 1; j <= i; ++j)
            row.push_back(row[j - 1] + (row[j - 1] - table[i - 1][j - 1]) / (std::pow(4.0, j) - 1));
        table.push_back(row);
    }
    IterationHistoryWindow window(nullptr);
    window.StartRun(RunRecord(RunMethod::Romberg, {"R"}, nm::ValueColumn::None));
    window.Open();
    // The ratio table stays hidden until an extrapolation table arrives.
    QVERIFY(window.RatioTable()->isHidden());
    window.SetExtrapolationTable(table);
    QVERIFY(!window.RatioTable()->isHidden());
    const QAbstractItemModel* model = window.RatioTable()->model();
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Λόγος, στήλη 1"));
    // A ratio divides two successive differences down a column. Column 0's first difference is at
    // row 1, so row 1 has nothing to divide yet.
    QCOMPARE(model->data(model->index(1, 0)).toString(), QString());
    const double ratio = model->data(model->index(3, 0)).toString().replace(',', '.').toDouble();
    // Doubling the panels cuts the trapezoid error about fourfold, so the ratio of successive
    // differences in the first column nears 4 by row 3.
    QVERIFY(std::fabs(ratio - 4.0) < 0.1);
    QVERIFY(!model->data(model->index(3, 1)).toString().isEmpty());
    // A new run starts without the ratios of the last one.
    window.StartRun(RunRecord(RunMethod::Romberg, {"R"}, nm::ValueColumn::None));
    QVERIFY(window.RatioTable()->isHidden());
}

// Builds all 100000 rows in the record first and then hands it to the window in one StartRun, so
// opening and scrolling are timed on a filled table.
void IterationHistoryTest::longRunOpensAndScrolls() {
    // 10⁵ Jacobi sweeps on a system of 7 unknowns, each halving the change.
    constexpr int kRows = 100000;
    RunRecord record(RunMethod::Jacobi, {"x(1)", "x(2)", "x(3)", "x(4)", "x(5)", "x(6)", "x(7)"},
                     nm::ValueColumn::Residual);
    std::vector<double> x(7);
    for (int n = 0; n < kRows; ++n) {
        for (int k = 0; k < 7; ++k)
            x[static_cast<std::size_t>(k)] = 1.0 + k + std::ldexp(1.0, -(n % 60));
        std::vector<std::string> texts;
        for (double v : x)
            texts.push_back(nm::FormatGeneral(v));
        record.Append(x, std::move(texts), std::ldexp(1.0, -(n % 60)));
    }
    IterationHistoryWindow window(nullptr);
    window.StartRun(std::move(record));
    window.SetTheoreticalRatio(0.5);
    window.Open();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.Table()->model()->rowCount(), kRows);
    window.Table()->scrollToBottom();
    QCoreApplication::processEvents();
    // A point 4 pixels inside the viewport's bottom-left corner must land on the last row once the
    // table is scrolled to the bottom.
    const QModelIndex last =
        window.Table()->indexAt(QPoint(4, window.Table()->viewport()->height() - 4));
    QCOMPARE(last.row(), kRows - 1);
    QCOMPARE(Cell(window, kRows - 1, 0), QString::number(kRows - 1));
    // Column 10 follows n, the seven unknowns and the two change columns, and holds the residual.
    // Row 99999 has 99999 % 60 = 39, so it shows 2⁻³⁹.
    QCOMPARE(Cell(window, kRows - 1, 10), Text(std::ldexp(1.0, -((kRows - 1) % 60))));
    window.Table()->scrollToTop();
    QCOMPARE(window.Table()->indexAt(QPoint(4, 4)).row(), 0);
    // The plot shows the run thinned to what a screen can show, first and last rows included.
    QLineSeries* changes = window.ChangeSeries();
    // There are 99999 changes, but the series keeps only between 1000 and 10000 points, and the
    // last one stays at x = 99999.
    QVERIFY(changes->count() > 1000 && changes->count() < 10000);
    QCOMPARE(changes->at(changes->count() - 1).x(), double(kRows - 1));
}

void IterationHistoryTest::commandOpensTheWindow() {
    QWidget owner;
    auto* window = new IterationHistoryWindow(&owner);
    QAction* command = window->CreateCommand(&owner);
    QCOMPARE(command->text(), QStringLiteral("Ιστορικό επαναλήψεων"));
    QCOMPARE(command->objectName(), QStringLiteral("HistoryCommand"));
    QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(!window->isVisible());
    command->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Ιστορικό επαναλήψεων"));
    QCOMPARE(window->objectName(), QStringLiteral("IterationHistoryWindow"));
    // F1 asks the shell for the window's help page.
    QString page;
    // The first service receives the requested help page name and the second is left empty.
    // Services are reset right after, so no later call writes into the local page.
    nm::SetShellServices({[&page](const QString& name) { page = name; }, {}});
    window->findChild<QAction*>("HistoryHelpCommand")->trigger();
    nm::SetShellServices({});
    QCOMPARE(page, QStringLiteral("iteration_history.htm"));
    // Closed, it is hidden and kept by its method window.
    QPointer<IterationHistoryWindow> kept(window);
    window->close();
    QCoreApplication::processEvents();
    // QPointer turns null if the window is deleted, so a live pointer after close shows that close
    // only hid it.
    QVERIFY(kept);
    QVERIFY(!kept->isVisible());
}

NM_WINDOW_TEST_MAIN(IterationHistoryTest)
#include "iteration_history_test.moc"
