// SPDX-License-Identifier: GPL-3.0-or-later
// A 1000 × 1000 matrix in the power-methods window, against a bare table view over a model of
// 10⁶ texts: the dimension step, a paste of the whole matrix and the copy to the shifted panel.
#include <benchmark/benchmark.h>

#include "qt_bench.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include <memory>
#include <string>
#include <vector>

#include "common/matrix_grid.h"
#include "eigen/power_window.h"

namespace {

constexpr int kN = 1000;

double ResidentMegabytes() {
    return static_cast<double>(nm::bench::ResidentKilobytes()) / 1024.0;
}

// Lets the view lay itself out and paint what is visible, as a window on screen would.
void Settle(QWidget& widget) {
    QApplication::processEvents();
    widget.repaint();
    QApplication::processEvents();
}

// The least a program can do: one text per cell, all empty, and Qt's own table view.
class BareModel : public QAbstractTableModel {
  public:
    BareModel() : cells_(static_cast<std::size_t>(kN) * kN) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return kN; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return kN; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return {};
        return cells_[static_cast<std::size_t>(index.row()) * kN +
                      static_cast<std::size_t>(index.column())];
    }

  private:
    std::vector<QString> cells_;
};

void BareTableViewShows(benchmark::State& state) {
    const double before = ResidentMegabytes();
    double grown = 0;
    for (auto _ : state) {
        auto model = std::make_unique<BareModel>();
        QTableView view;
        view.resize(600, 400);
        view.setModel(model.get());
        view.show();
        Settle(view);
        grown = ResidentMegabytes() - before;
    }
    state.counters["MB"] = grown;
}
BENCHMARK(BareTableViewShows)->Unit(benchmark::kMillisecond);

// Qt's ready-made model with an item per cell, as a program that keeps no model of its own has.
void StandardItemTableViewShows(benchmark::State& state) {
    for (auto _ : state) {
        QStandardItemModel model(kN, kN);
        for (int i = 0; i < kN; ++i)
            for (int j = 0; j < kN; ++j)
                model.setItem(i, j, new QStandardItem());
        QTableView view;
        view.resize(600, 400);
        view.setModel(&model);
        view.show();
        Settle(view);
    }
}
BENCHMARK(StandardItemTableViewShows)->Unit(benchmark::kMillisecond);

// The power-methods window, shown, with its basic panel at dimension n.
std::unique_ptr<nm::TForm22> PowerWindow(int n) {
    auto window = std::make_unique<nm::TForm22>();
    window->show();
    window->Edit1->setText(QString::number(n));
    window->Button1->click();
    Settle(*window);
    return window;
}

void PowerDimensionStep(benchmark::State& state) {
    const double before = ResidentMegabytes();
    double grown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = PowerWindow(2);
        state.ResumeTiming();
        window->Edit1->setText(QString::number(kN));
        window->Button1->click();
        Settle(*window);
        grown = ResidentMegabytes() - before;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["MB"] = grown;
}
BENCHMARK(PowerDimensionStep)->Unit(benchmark::kMillisecond);

// A whole matrix of short numbers, as copied from a spreadsheet.
QString MatrixBlock() {
    QString block;
    block.reserve(kN * kN * 5);
    for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j) {
            if (j > 0)
                block += QLatin1Char('\t');
            block += QString::number((i + j) % 97) + QStringLiteral(",5");
        }
        block += QLatin1Char('\n');
    }
    return block;
}

void PowerPasteMatrix(benchmark::State& state) {
    const QString block = MatrixBlock();
    auto window = PowerWindow(kN);
    for (auto _ : state) {
        state.PauseTiming();
        window->StringGrid1->ClearData();
        window->StringGrid1->setCurrentCell(1, 1);
        Settle(*window);
        state.ResumeTiming();
        window->StringGrid1->PasteBlock(block);
        Settle(*window);
    }
}
BENCHMARK(PowerPasteMatrix)->Unit(benchmark::kMillisecond);

void PowerCopyToShiftedPanel(benchmark::State& state) {
    auto window = PowerWindow(kN);
    window->StringGrid1->setCurrentCell(1, 1);
    window->StringGrid1->PasteBlock(MatrixBlock());
    for (auto _ : state) {
        state.PauseTiming();
        window->Edit7->setText(QStringLiteral("2"));
        window->Button6->click();
        Settle(*window);
        state.ResumeTiming();
        window->Button4->click();
        Settle(*window);
    }
}
BENCHMARK(PowerCopyToShiftedPanel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return nm::bench::RunQtBenchmarks(argc, argv);
}
