// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the windows that fill a table from a chosen function: Romberg, the recursive
// trapezoid rule and Richardson extrapolation.
#include "integration/table_run_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/iteration_history.h"
#include "integration/function_selector.h"

namespace nm {

TableRunWindow::TableRunWindow(const char* objectName, const QString& caption, QSize clientSize)
    : MethodWindow(objectName, caption, clientSize), history_(new IterationHistoryWindow(this)) {}

// Must be called before a spin button is clicked, since StepFunction reads selector_.
void TableRunWindow::UseSelector(FunctionSelector* selector) {
    selector_ = selector;
    SpinButton* spin = selector->Spin();
    ConnectGuarded(spin->Up, &QToolButton::clicked, this, [this] { CSpinButton1UpClick(); });
    ConnectGuarded(spin->Down, &QToolButton::clicked, this, [this] { CSpinButton1DownClick(); });
}

void TableRunWindow::StepFunction(int delta) {
    // Step reports whether the selection changed. At either end nothing changes and the fields are
    // kept; otherwise the subclass's Reset clears the window for the new function.
    if (selector_->Step(delta))
        Reset();
}

void TableRunWindow::CSpinButton1UpClick() {
    // Up moves back one function, and Down moves forward one.
    StepFunction(-1);
}

void TableRunWindow::CSpinButton1DownClick() {
    StepFunction(+1);
}

void TableRunWindow::N5Click() {
    LeaveFor(MenuWindow::Integration);
}

void TableRunWindow::N6Click() {
    LeaveFor(MenuWindow::Main);
}

QAction* TableRunWindow::BuildIntegrandMenus(QAbstractButton* run, const HelpMenu& help) {
    // Keep writes the run command into runItem, which is returned so each window can switch it
    // together with its run button.
    QAction* runItem = nullptr;
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N3", QStringLiteral("Εκτέλεση"), QKeySequence(Qt::Key_F5),
                         [run] { run->click(); })
               .Keep(&runItem),
           menu::OwnCommands([this](QMenu* m) { m->addAction(history_->CreateCommand(this)); }),
           menu::Command("N5", QStringLiteral("Μενού"), QKeySequence(Qt::Key_M),
                         [this] { N5Click(); }),
           menu::Command("N6", QStringLiteral("Κύριο Μενού"), QKeySequence(Qt::CTRL | Qt::Key_M),
                         [this] { N6Click(); }),
           menu::Separator("N2"), menu::Exit("N4", QStringLiteral("Έξοδος"))}}},
        help);
    return runItem;
}

void TableRunWindow::ShowTableHistory(RunMethod method, const TableTexts& rows) {
    // A new history run is started before its table values are set.
    history_->StartRun(TableRecord(method, rows));
    history_->SetExtrapolationTable(TableValues(rows));
}

void TableRunWindow::LeaveFor(MenuWindow menu) {
    // The window is hidden first, then reset, so it is fresh when next shown. The target is shown
    // only when ProgramWindow finds one.
    hide();
    Reset();
    if (QWidget* window = ProgramWindow(menu))
        window->show();
}

} // namespace nm
