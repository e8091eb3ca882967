// SPDX-License-Identifier: GPL-3.0-or-later
// The iteration histories of the linear, eigenvalue and table windows: the command in each
// "Μέθοδος" menu, rows equal to what the window showed, advice and ratios; and the export
// commands every grid and graph of the program carries.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtCharts/QChartView>
#include <QtTest>
#include <memory>

#include "app/window_set.h"
#include "common/graph_window.h"
#include "common/iteration_history.h"
#include "common/matrix_grid.h"
#include "common/string_grid.h"
#include "common/table_export.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "integration/integrand_panel.h"
#include "integration/integration_windows.h"
#include "integration/recursive_trapezoid_window.h"
#include "integration/richardson_window.h"
#include "integration/romberg_window.h"
#include "linear/gauss_seidel_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

using namespace nm;

namespace {

// The method windows of this set, each with its history and the run command the history
// command follows in the "Μέθοδος" menu.
struct Owner {
    const char* name;
    QWidget* window;
    IterationHistoryWindow* history;
    const char* runCommand;
};

QList<Owner> Owners() {
    return {
        {"Jacobi", Form12, Form12->History(), "N2"},
        {"GaussSeidel", Form13, Form13->History(), "N2"},
        {"Power", Form22, Form22->History(), "N2"},
        {"InversePower", Form23, Form23->History(), "N2"},
        {"Romberg", Form39, Form39->History(), "N3"},
        {"RecursiveTrapezoid", Form40, Form40->History(), "N3"},
        {"Richardson", Form41, Form41->History(), "N7"},
    };
}

QString Cell(const QAbstractItemModel* model, int row, int column) {
    return model->data(model->index(row, column)).toString();
}

// The iterate texts of a history row: the columns after n.
QStringList Iterate(const IterationHistoryWindow* history, int row, int size) {
    QStringList texts;
    for (int c = 1; c <= size; ++c)
        texts << Cell(history->Table()->model(), row, c);
    return texts;
}

QLineEdit* Edit(QWidget* window, const char* name) {
    return Child<QLineEdit>(window, name);
}

// ---- Jacobi and Gauss-Seidel -----------------------------------------------------------------

void SolveLinear(QWidget* window, const QList<QStringList>& a, const QStringList& b,
                 const QString& sweeps) {
    Edit(window, "Edit1")->setText(QString::number(a.size()));
    Child<QPushButton>(window, "BitBtn1")->click();
    for (int i = 0; i < a.size(); ++i) {
        for (int j = 0; j < a.size(); ++j)
            Edit(window, qPrintable(QStringLiteral("A%1%2").arg(i + 1).arg(j + 1)))
                ->setText(a[i][j]);
        Edit(window, qPrintable(QStringLiteral("X%1").arg(i + 1)))->setText(QStringLiteral("0"));
        Edit(window, qPrintable(QStringLiteral("B%1").arg(i + 1)))->setText(b[i]);
    }
    Edit(window, "Edit3")->setText(sweeps);
    Child<QPushButton>(window, "BitBtn2")->click();
}

// ---- the power methods ----------------------------------------------------------------------

void TypeColumn(MatrixGrid* grid, const QStringList& column) {
    grid->clearSelection();
    grid->setCurrentCell(1, 1);
    grid->PasteBlock(column.join(QLatin1Char('\n')));
}

QStringList VectorTexts(const char* grid) {
    QStringList texts;
    for (const std::string& text : Child<MatrixGrid>(Form22, grid)->ColumnTexts())
        texts << QString::fromStdString(text);
    return texts;
}

} // namespace

class HistoryWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MessageRecorder> recorder_;

  private Q_SLOTS:
    void initTestCase() { EnsureWindowSet(); }
    void init() {
        HideAllWindows();
        recorder_ = std::make_unique<MessageRecorder>();
    }
    void cleanup() {
        recorder_.reset();
        HideAllWindows();
    }

    // Right after the run command, Ctrl+H, owned by its method window, which it opens in front.
    void commandFollowsTheRunCommand_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Owners().size(); ++i)
            QTest::newRow(Owners()[i].name) << i;
    }
    void commandFollowsTheRunCommand() {
        QFETCH(int, index);
        const Owner owner = Owners()[index];
        QVERIFY(owner.history);
        QCOMPARE(owner.history->parentWidget(), owner.window);
        auto* main = qobject_cast<QMainWindow*>(owner.window);
        QVERIFY(main);
        QMenu* method = nullptr;
        for (QAction* top : main->menuBar()->actions())
            if (top->menu() && top->text().remove(QLatin1Char('&')) == QStringLiteral("Μέθοδος"))
                method = top->menu();
        QVERIFY(method);
        const QList<QAction*> items = method->actions();
        qsizetype run = -1;
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i]->objectName() == QLatin1String(owner.runCommand))
                run = i;
        QVERIFY(run >= 0 && run + 1 < items.size());
        QAction* command = items[run + 1];
        QCOMPARE(command->objectName(), QStringLiteral("HistoryCommand"));
        QCOMPARE(command->text(), QStringLiteral("Ιστορικό επαναλήψεων"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        owner.window->show();
        command->trigger();
        QVERIFY(owner.history->isVisible());
        owner.history->close();
        QVERIFY(!owner.history->isVisible());
    }

    // The rows are the sweeps the run made, the last one exactly what the result fields show;
    // the advice states ρ(T) of a matrix whose spectrum is known, and the ratio it gives.
    void linearRowsAreTheShownResult_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("radius");
        // T of (-1, 5, -1) has eigenvalues 0 and ±√2/5 for Jacobi; Gauss-Seidel's radius is its
        // square for this consistently ordered matrix.
        QTest::newRow("Jacobi") << 12 << QStringLiteral("ρ(T) = 0,28 < 1");
        QTest::newRow("GaussSeidel") << 13 << QStringLiteral("ρ(T) = 0,08 < 1");
    }
    void linearRowsAreTheShownResult() {
        QFETCH(int, window);
        QFETCH(QString, radius);
        QWidget* w = window == 12 ? static_cast<QWidget*>(Form12) : Form13;
        IterationHistoryWindow* history = window == 12 ? Form12->History() : Form13->History();
        w->show();
        SolveLinear(w, {{"5", "-1", "0"}, {"-1", "5", "-1"}, {"0", "-1", "5"}}, {"4", "3", "4"},
                    QStringLiteral("6"));
        QCoreApplication::processEvents();
        const QAbstractItemModel* model = history->Table()->model();
        QCOMPARE(model->rowCount(), 7);
        QCOMPARE(Cell(model, 0, 0), QStringLiteral("0"));
        QCOMPARE(Cell(model, 6, 0), QStringLiteral("6"));
        QCOMPARE(
            Iterate(history, 6, 3),
            (QStringList{Edit(w, "FX1")->text(), Edit(w, "FX2")->text(), Edit(w, "FX3")->text()}));
        QVERIFY2(history->AdviceText().contains(radius), qPrintable(history->AdviceText()));
        QVERIFY(history->AdviceText().contains(QStringLiteral("αυστηρά κυρίαρχη διαγώνιο")));
        QVERIFY2(history->OrderText().contains(radius.mid(7, 4)), qPrintable(history->OrderText()));
    }

    // A direct run and a step run of the same settings: the same rows, each the vector and the
    // estimate the panel showed after that step.
    void powerRowsAreTheShownVector_data() {
        QTest::addColumn<bool>("stepMode");
        QTest::newRow("direct") << false;
        QTest::newRow("step") << true;
    }
    void powerRowsAreTheShownVector() {
        QFETCH(bool, stepMode);
        constexpr int kSteps = 5;
        Form22->show();
        Form22->ActivatePanel(TForm22::Basic);
        Edit(Form22, "Edit1")->setText(QStringLiteral("3"));
        Child<QPushButton>(Form22, "Button1")->click();
        auto* matrix = Child<MatrixGrid>(Form22, "StringGrid1");
        matrix->clearSelection();
        matrix->setCurrentCell(1, 1);
        matrix->PasteBlock(QStringLiteral("2\t1\t0\n1\t3\t1\n0\t1\t4"));
        TypeColumn(Child<MatrixGrid>(Form22, "StringGrid2"), {"1", "1", "1"});
        Edit(Form22, "Edit3")->setText(QString::number(kSteps));
        if (stepMode)
            Child<QCheckBox>(Form22, "CheckBox1")->click();
        IterationHistoryWindow* history = Form22->History();
        QList<QStringList> shown{VectorTexts("StringGrid2")};
        QStringList estimates{QString()};
        for (int k = 0; k < (stepMode ? kSteps : 1); ++k) {
            Child<QPushButton>(Form22, "Button2")->click();
            shown << VectorTexts("StringGrid2");
            estimates << Edit(Form22, "Edit2")->text();
        }
        QCoreApplication::processEvents();
        const QAbstractItemModel* model = history->Table()->model();
        QCOMPARE(model->rowCount(), kSteps + 1);
        // A direct run shows only its last step.
        const QList<int> rows = stepMode ? QList<int>{0, 1, 2, 3, 4, 5} : QList<int>{0, 5};
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(Iterate(history, rows[i], 3), shown[i]);
        // The estimate column follows the relative change.
        const int value = 3 + 3;
        QCOMPARE(Cell(model, kSteps, value), estimates.back());
        QVERIFY(history->AdviceText().contains(QStringLiteral("δεν είναι κάθετο")));
        QVERIFY(history->AdviceText().contains(QStringLiteral("|λ₂/λ₁|")));
    }

    // ∫₀¹ eˣ dx through the window: the trapezoid column shrinks by 4, Simpson's by 16.
    void rombergRatiosApproachFourAndSixteen() {
        Form39->show();
        IntegrandPanel* panel = Form39->Panel();
        while (panel->Selected() > 1)
            Child<QToolButton>(Form39, "CSpinButton1Up")->click();
        for (int i = 1; i < 3; ++i)
            Child<QToolButton>(Form39, "CSpinButton1Down")->click();
        QCOMPARE(panel->Selected(), 3);
        panel->LowerP()->setText(QStringLiteral("0"));
        panel->UpperP()->setText(QStringLiteral("1"));
        panel->Parameter(0)->setText(QStringLiteral("0"));
        panel->Parameter(1)->setText(QStringLiteral("-1"));
        panel->Parameter(2)->setText(QStringLiteral("0"));
        Widget<QCheckBox>(Form39, "CheckBox1")->setChecked(true);
        Edit(Form39, "Edit5")->setText(QStringLiteral("5"));
        Widget<QCheckBox>(Form39, "CheckBox2")->setChecked(true);
        Edit(Form39, "Edit6")->setText(QStringLiteral("0,000001"));
        Widget<QPushButton>(Form39, "Button1")->click();
        QVERIFY2(recorder_->messages.isEmpty(), qPrintable(recorder_->Last()));
        IterationHistoryWindow* history = Form39->History();
        const QAbstractItemModel* ratios = history->RatioTable()->model();
        QVERIFY(!history->RatioTable()->isHidden());
        QVERIFY(ratios->rowCount() >= 5);
        // The last ratio of each column, read as the window shows it.
        auto last = [ratios](int column) {
            for (int r = ratios->rowCount() - 1; r >= 0; --r)
                if (const QString text = Cell(ratios, r, column); !text.isEmpty())
                    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            return 0.0;
        };
        QVERIFY2(qAbs(last(0) - 4.0) < 0.01, qPrintable(QString::number(last(0))));
        QVERIFY2(qAbs(last(1) - 16.0) < 0.2, qPrintable(QString::number(last(1))));
        // The history's rows are the diagonal the grid shows.
        const QAbstractItemModel* rows = history->Table()->model();
        const StringGrid* grid = Widget<nm::StringGrid>(Form39, "StringGrid1");
        QCOMPARE(rows->rowCount(), grid->rowCount() - 1);
        for (int r = 1; r < grid->rowCount(); ++r)
            QCOMPARE(Cell(rows, r - 1, 1), grid->Text(r, r));
    }

    // Every grid saves as CSV and every graph as a picture, from their context menus.
    void everyGridAndGraphExports() {
        int grids = 0;
        int graphs = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (GridView* grid : top->findChildren<GridView*>()) {
                QVERIFY2(grid->findChild<QAction*>(QStringLiteral("SaveCsvCommand")),
                         qPrintable(top->objectName() + QLatin1Char('.') + grid->objectName()));
                QCOMPARE(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
                ++grids;
            }
            if (auto* graph = qobject_cast<GraphWindow*>(top)) {
                QChartView* view = graph->View();
                QVERIFY(view->findChild<QAction*>(QStringLiteral("SavePngCommand")));
                QVERIFY(view->findChild<QAction*>(QStringLiteral("SaveSvgCommand")));
                ++graphs;
            }
        }
        QVERIFY(grids >= 10);
        QVERIFY(graphs >= 5);
    }

    // A table written as CSV reads back as the texts the grid shows, headers included.
    void gridCsvReadsBackAsShown() {
        Form39->show();
        const StringGrid* grid = Widget<nm::StringGrid>(Form39, "StringGrid1");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("romberg.csv"));
        QCOMPARE(WriteCsvFile(path, ViewTexts(*grid)), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> read = ParseCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(read.size(), grid->rowCount());
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                QCOMPARE(read[r].value(c), grid->Text(r, c));
    }
};

NM_WINDOW_TEST_MAIN(HistoryWindowsTest)
#include "history_windows_test.moc"
