// SPDX-License-Identifier: GPL-3.0-or-later
// The base of the windows that fill a table from a chosen function: Romberg, the recursive
// trapezoid rule and Richardson extrapolation.
#pragma once

#include <QString>

class QAbstractButton;
class QAction;

#include "common/long_run.h"
#include "common/method_window.h"
#include "common/window_lookup.h"
#include "integration/engine/table_history.h"

namespace nm {

class FunctionSelector;
class IterationHistoryWindow;

class TableRunWindow : public MethodWindow {
    Q_OBJECT
  public:
    // The function's spin buttons: up chooses the previous function (nothing at the first),
    // down the next (nothing at the last); a change of function clears the window.
    void CSpinButton1UpClick();
    void CSpinButton1DownClick();
    // Clears the window for a new table; the chosen function and its field set stay.
    virtual void Reset() = 0;
    // Back to the integration menu, or to the main menu, with the window cleared.
    void N5Click();
    void N6Click();

    // The rows of the last table and the ratios of its columns.
    IterationHistoryWindow* History() const { return history_; }

  protected:
    TableRunWindow(const char* objectName, const QString& caption, QSize clientSize);

    // The selector whose spin buttons choose the function; connects them.
    void UseSelector(FunctionSelector* selector);
    // Hides the window, clears it and shows the menu.
    void LeaveFor(MenuWindow menu);
    // The menus of the integrand windows (Romberg, the recursive trapezoid): "Μέθοδος" with the
    // run (N3, F5, a click of run), "Μενού" (N5, M), "Κύριο Μενού" (N6, Ctrl+M), a separator (N2)
    // and "Έξοδος" (N4); then the help pop-up. Returns the run item.
    QAction* BuildIntegrandMenus(QAbstractButton* run, const HelpMenu& help);
    // A run whose work doubles from row to row: after a moment it shows its progress in a box
    // (named progressName for tests) whose "Διακοπή" tells run's keepGoing to stop.
    template <class Run>
    auto RunWithProgress(const QString& caption, const char* progressName, Run run) {
        LongRun longRun(this, caption, progressName);
        return run([&longRun](double progress) { return longRun.KeepGoing(progress); });
    }

    // Hands the table the window shows to its history: rows, last entries and column ratios.
    void ShowTableHistory(RunMethod method, const TableTexts& rows);

  private:
    void StepFunction(int delta);

    FunctionSelector* selector_ = nullptr;
    IterationHistoryWindow* history_ = nullptr;
};

} // namespace nm
