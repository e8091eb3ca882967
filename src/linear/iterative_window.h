// SPDX-License-Identifier: GPL-3.0-or-later
// The window shared by the Jacobi and Gauss-Seidel methods: size step, grids, sweeps, results.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "common/method_window.h"
#include "linear/engine/iterative_methods.h"

class QAction;
class QGroupBox;
class QHideEvent;
class QShowEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace nm {

class IterationHistoryWindow;

// What one iterative window says and does differently from the other. The defaults are the
// Jacobi window's.
struct IterativeWindowProfile {
    const char* objectName = "Form12";
    QString caption = QStringLiteral("Μέθοδος Jacobi ");
    QString label4 = QStringLiteral("επαναλήψεων");
    QString label6 = QStringLiteral("Πίνακας τιμών συστήματος Α");
    QString label7 = QStringLiteral("Πίνακας αρχικών τιμών Χ (ανάστροφος)");
    QString label9 = QStringLiteral("Πίνακας τελικών τιμών Χ (ανάστροφος)");
    const char* exitName = "N10";
    QString exitCaption = QStringLiteral("Έξοδος");
    const char* aboutName = "N9";
    QString descriptionPage = QStringLiteral("description_of_jacobi_method.htm");
    QString usagePage = QStringLiteral("usage_of_jacobi_method.htm");
    // A run refused for an unconfirmed size or a bad sweep count.
    QString runRefusal = QStringLiteral("Μη αποδεκτός Χαρακτήρας!");
    QString zeroDiagonal = QStringLiteral("Υπολογισμός Αδύνατος!Έξοδος!");
    SweepMethod method = SweepMethod::Jacobi;
};

class IterativeSystemWindow : public MethodWindow {
    Q_OBJECT
  public:
    static constexpr int kMaxSize = 7;

    IterationHistoryWindow* History() const { return history_; }

    // Size text change: copies the size, asks for confirmation again, clears the inputs.
    void Edit1Change();
    // Size step: enables the fields of an accepted size.
    void BitBtn1Click();
    // The run: checks, dominance test, sweeps, results.
    void N2Click();
    void BitBtn2Click();
    void FormHide();

  protected:
    explicit IterativeSystemWindow(const IterativeWindowProfile& profile);

    // The number of sweeps asked for by the text of Edit3 (already checked as non-empty and
    // numeric); a count below 1 still makes one sweep.
    virtual std::int64_t SweepCount(const QString& text) const;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();
    // Reads, tests and solves a system of the confirmed size n.
    void SolveSystem(int n, std::int64_t sweeps);
    // Performs the run's sweeps; a long run shows its progress and may be stopped, which
    // gives false.
    bool CompleteSweeps(SweepRun& run, int n);
    // Enables the result fields of size n and empties the others.
    void AdjustResultFields(int n);
    bool SizeConfirmed() const;

    IterativeWindowProfile profile_;
    bool placed_ = false;
    // The sweeps of the last run, for the student who wants to see how it converged.
    IterationHistoryWindow* history_ = nullptr;

  protected:
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    // Hidden; its enabled state is the size-confirmed flag.
    QLabel* Label10 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // A[i][j] is the field of row i+1, column j+1.
    std::array<std::array<QLineEdit*, kMaxSize>, kMaxSize> A{};
    std::array<QLineEdit*, kMaxSize> X{};
    std::array<QLineEdit*, kMaxSize> B{};
    std::array<QLineEdit*, kMaxSize> FX{};
    QAction* N2 = nullptr;
};

} // namespace nm
