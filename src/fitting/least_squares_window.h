// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares line window: point count, up to ten points, the line, its crossing point.
#pragma once

#include <QString>
#include <array>

#include "common/method_window.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/point_field_set.h"

class QAction;
class QFrame;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTabWidget;

namespace nm {

class TForm16 : public MethodWindow, public LeastSquaresGraphSource {
    Q_OBJECT
  public:
    static constexpr int kMaxPoints = 10;

    explicit TForm16(QWidget* parent = nullptr);

    // The count's "Εντάξει": opens the first n pairs of point fields.
    void BitBtn1Click();
    // Any change of the count withdraws it and empties every point field.
    void Edit1Change();
    // The run: checks, the fit, the results; only a complete run enables the graph.
    void BitBtn2Click();
    void N9Click();
    // A new graph window of the line, owned by this window.
    void N2Click();
    void FormActivate();
    void FormHide();
    void Form13N12Click();

    QLineEdit* PointX(int i) const { return points_.X(i); }
    QLineEdit* PointY(int i) const { return points_.Y(i); }

    // What the graph draws.
    QWidget* GraphOwnerWindow() override { return this; }
    QAction* GraphItem() const override { return N2; }
    LeastSquaresGraphTexts GraphTexts() const override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void BuildControls();
    void BuildMenu();

    bool placed_ = false;

  public:
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Panel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    // Hidden: the largest x, the only place the graph reads it from.
    QLineEdit* Edit6 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    // The ten pairs, greyed until the count is accepted.
    PointFieldSet points_{PointFieldSet::Closed::Greyed};
    QAction* N2 = nullptr;
    QAction* N9 = nullptr;
};

} // namespace nm
