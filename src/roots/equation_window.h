// SPDX-License-Identifier: GPL-3.0-or-later
// The equation entry window, where the one equation the root finders share is typed.
#pragma once

#include <QWidget>
#include <array>

#include "roots/equation_model.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

namespace nm {

// The user picks the equation's type, applies an order for a polynomial, types the
// coefficients and accepts them; the accepted equation is "ready" while the notice
// "Αριθμοί Έτοιμοι !" is flagged visible. Closing the window only hides it.
class TEXISOSEIS : public QWidget, public nm::EquationEntry {
    Q_OBJECT
  public:
    explicit TEXISOSEIS(QWidget* parent = nullptr);
    ~TEXISOSEIS() override;

    // The handlers, public so that other windows and tests can perform them like clicks.
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();
    void Edit1Change();

    // What the root-finding windows ask of this window (see nm::EquationEntry).
    void OpenEntry() override;
    bool NoticeFlagged() const override;
    bool HoldsTrigonometric() const override;
    QString OrderText() const override;
    // The α0 row is flagged visible once a polynomial order or the trigonometric type has
    // been applied.
    bool FirstRowShown() const override;
    // The Newton-Raphson window does this when it meets a trigonometric equation.
    void LockTrigonometricEntry() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    int SelectedRow() const;
    void SetAlphaRow(int index, bool shown);
    void EmptyCoefficients();

    QGroupBox* typesGroup_;
    QGroupBox* constantsGroup_;
    QListWidget* ListBox1;
    QPushButton* Button1;
    QLabel* StaticText1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label10;
    std::array<QLabel*, 6> termLabels_{};    // Label13 … Label18: "+ α2*χ^2" … "+ α7*χ^7"
    std::array<QLineEdit*, 8> alphaEdits_{}; // α0 … α7: Edit1 … Edit6, Edit8, Edit9
    std::array<QLabel*, 8> alphaLabels_{};   // Label4 … Label9, Label11, Label12
    std::array<QLineEdit*, 2> kEdits_{};     // k0, k1: Edit10, Edit11
    std::array<QLabel*, 2> kLabels_{};       // Label19, Label20
    QLineEdit* Edit7;
    QPushButton* Button2;
    QFrame* Bevel5;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QTimer* Timer1;
    // The type whose fields "Εντάξει" accepts: the one applied since the last list click or
    // cancel. The equation in force keeps the type last applied.
    nm::EquationType appliedType_ = nm::EquationType::None;
};

} // namespace nm
