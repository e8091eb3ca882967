// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the root-finding window tests: the equation entry, the settings step, lookups.
#pragma once

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/message_box.h"
#include "roots/engine/equation.h"
#include "support/window_test_support.h"

// The verdict box every root-finding method shows at the end of a run.
inline const QString kConverges = QStringLiteral("Η μέθοδος συγκλίνει!");
inline const QString kDiverges = QStringLiteral("Η μέθοδος δεν συγκλίνει!");
inline const QString kResults = QStringLiteral("Αποτελέσματα μεθόδου");

// The rows of the entry window's type list.
enum class EquationKind { Polynomial = 0, Trigonometric = 1 };

// Whether the entry window is on screen while the equation is typed. A root-finding test
// leaves it hidden, so that no other window is activated in between; the entry window's own
// test opens it as a user does, to see it close on acceptance and blink when reopened.
enum class EntryWindow { Hidden, Shown };

// The equation entry as a user makes it, the one way every window test enters an equation:
// cancels whatever the entry window holds (BitBtn2), opens it when asked, applies the type of
// the list row (ListBox1, Button1); for a polynomial applies the order the values give (Edit7,
// Button2); types the values and presses OK (BitBtn1). A polynomial's values run from α0 up,
// a trigonometric equation's are α0, α1, k0, k1. Whether the equation was taken is left to
// the caller: a test of refusals enters what is refused.
void EnterEquation(EquationKind kind, const QStringList& values,
                   EntryWindow window = EntryWindow::Hidden);

// EnterEquation of a polynomial.
void EnterPolynomial(const QStringList& coefficients, EntryWindow window = EntryWindow::Hidden);

// The same, and checks that the entry window took the equation.
void AcceptPolynomial(const QStringList& coefficients, EntryWindow window = EntryWindow::Hidden);

// The steps of the entry one by one, for the tests of the entry window itself.
// A click on the list row and on "Επιλογή Τύπου" (ListBox1, Button1), without cancelling.
void ApplyEquationType(EquationKind kind);
// The order typed into Edit7 and applied (Button2).
void ApplyEquationOrder(const QString& order);
// The field of the coefficient αi of a polynomial (Edit1 … Edit6, Edit8, Edit9).
QLineEdit* CoefficientField(int i);
using nm::kMaxOrder; // the highest order the entry window takes

void CompareMessage(const RecordedMessage& m, const QString& text, const QString& title,
                    nm::MessageIcon icon);

namespace nm {
class RootWindow;
}

// Lookups and the settings step of one root-finding window, named as the program names it
// ("Form3", "Form4", "Form6", "Form7"). The window is looked up on every use because the
// window set only exists once the test case has started.
class RootWindowDriver {
  public:
    explicit RootWindowDriver(const char* windowName);

    nm::RootWindow* Window() const;
    const char* WindowName() const { return windowName_; }
    // The run-mode radio buttons: RadioButton3 and RadioButton4 in bisection, RadioButton1 and
    // RadioButton2 in the others.
    const char* StepRadioName() const { return stepRadio_; }
    const char* DirectRadioName() const { return directRadio_; }
    // Whether the window takes a second starting value (B or X1) in Edit7.
    bool TakesTwoValues() const { return twoValues_; }

    QLineEdit* Field(const char* name) const;
    QPushButton* Button(const char* name) const;
    QRadioButton* Radio(const char* name) const;
    QAction* Item(const char* name) const;
    QString Text(const char* name) const { return Field(name)->text(); }

    // Types the settings as a user would: the check boxes first, then the fields. A window with
    // one starting value passes no second one and its Edit7 is left alone.
    void TypeSettings(const QString& first, const std::optional<QString>& second, const QString& n,
                      const QString& eps) const;

    // Types and confirms the settings and chooses a mode, ready for the start.
    void Prepare(const QString& first, const std::optional<QString>& second, const QString& n,
                 const QString& eps, bool stepMode) const;

  private:
    const char* windowName_;
    const char* stepRadio_ = nullptr;
    const char* directRadio_ = nullptr;
    bool twoValues_ = true;
};
