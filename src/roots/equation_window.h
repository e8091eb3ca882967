// The equation entry window and the evaluators of the one equation the root finders share.
#pragma once

#include <QWidget>
#include <array>

#include "roots/engine/equation.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The user picks the equation's type, applies an order for a polynomial, types the
// coefficients and accepts them; the accepted equation is "ready" while the notice
// "Αριθμοί Έτοιμοι !" is flagged visible. Closing the window only hides it.
class TEXISOSEIS : public QWidget {
    Q_OBJECT
  public:
    explicit TEXISOSEIS(QWidget* parent = nullptr);

    // The handlers, public so that other windows and tests can perform them like clicks.
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void Timer1Timer();
    void Edit1Change();

    // The notice's own visibility flag, set even while this window is hidden.
    bool NoticeFlagged() const;
    // Whether the trigonometric formula is on show (the trigonometric type is applied).
    bool HoldsTrigonometric() const;
    // The text of the order field, as typed (applied or not).
    QString OrderText() const;
    // Whether the α0 row is flagged visible (a polynomial order or the trigonometric type
    // has been applied).
    bool FirstRowShown() const;
    // Locks the trigonometric entry against typing and withdraws the ready notice; the
    // Newton-Raphson window does this when it meets a trigonometric equation.
    void LockTrigonometricEntry();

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
};

// The equation as accepted in the entry window, kept in step with its fields so that an
// evaluation never has to read a widget (a graph evaluates it millions of times).
const nm::Equation& CurrentEquation();

// f(x) of the equation in force; throws the conversion error of an unconvertible coefficient.
double EvaluateEquation(double x);
// f'(x) of the polynomial in force (orders 2 to 7).
double EvaluateDerivative(double x);
// Whether the equation is ready: the notice's visibility flag, whether or not the entry
// window itself is on screen.
bool EquationReady();
