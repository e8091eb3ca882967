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
#include "support/window_test_support.h"

// The verdict box every root-finding method shows at the end of a run.
inline const QString kConverges = QStringLiteral("Η μέθοδος συγκλίνει!");
inline const QString kDiverges = QStringLiteral("Η μέθοδος δεν συγκλίνει!");
inline const QString kResults = QStringLiteral("Αποτελέσματα μεθόδου");

// Cancels whatever the equation entry window holds and applies the type of the list row
// (0 polynomial, 1 trigonometric).
void ChooseEquationType(int row);

// Enters a polynomial in the equation entry window, coefficients from α0 up, and accepts it.
void EnterPolynomial(const QStringList& coefficients);

// The same, and checks that the entry window took the equation.
void AcceptPolynomial(const QStringList& coefficients);

void CompareMessage(const RecordedMessage& m, const QString& text, const QString& title,
                    nm::MessageIcon icon);

// Lookups and the settings step of one root-finding window. The window is fetched on every use
// because the window set only exists once the test case has started.
class RootWindowDriver {
  public:
    using WindowAccessor = QWidget* (*)();

    RootWindowDriver(WindowAccessor window, const char* stepRadio, const char* directRadio)
        : window_(window), stepRadio_(stepRadio), directRadio_(directRadio) {}

    QLineEdit* Field(const char* name) const { return Child<QLineEdit>(window_(), name); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(window_(), name); }
    QRadioButton* Radio(const char* name) const { return Child<QRadioButton>(window_(), name); }
    QAction* Item(const char* name) const { return Child<QAction>(window_(), name); }
    QString Text(const char* name) const { return Field(name)->text(); }

    // Types the settings as a user would: the check boxes first, then the fields. A window with
    // one starting value passes no second one and its Edit7 is left alone.
    void TypeSettings(const QString& first, const std::optional<QString>& second, const QString& n,
                      const QString& eps) const;

    // Types and confirms the settings and chooses a mode, ready for the start.
    void Prepare(const QString& first, const std::optional<QString>& second, const QString& n,
                 const QString& eps, bool stepMode) const;

  private:
    WindowAccessor window_;
    const char* stepRadio_;
    const char* directRadio_;
};
