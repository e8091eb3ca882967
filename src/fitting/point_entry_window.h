// SPDX-License-Identifier: GPL-3.0-or-later
// The point entry every interpolation window lays out: the count with its "Εντάξει", the column
// labels and eight rows of X and Y fields; and the evaluation group some of them add.
#pragma once

#include <QRect>
#include <QString>
#include <array>

#include "common/method_window.h"
#include "fitting/engine/interpolation_entry.h"
#include "fitting/point_field_set.h"

class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace nm {

// How a window names and places its point entry.
struct PointEntryLayout {
    const char* objectName = nullptr;
    QString caption;
    QSize clientSize;
    // The count group: the count field Edit25 and its "Εντάξει".
    const char* countGroupName = "GroupBox2";
    QString countGroupTitle = QStringLiteral("Πλήθος σημείων");
    const char* countButtonName = "BitBtn1";
    // A count typed as a single character, where the window holds no more.
    int countMaxLength = 0;
    // The rows sit in a group of their own below the count, or in an unframed holder at the
    // same place when no group is named.
    const char* rowsGroupName = "GroupBox1";
    QString rowsGroupTitle = QStringLiteral("  Συντεταγμένες σημείων  ");
};

class PointEntryWindow : public MethodWindow {
    Q_OBJECT
  public:
    static constexpr int kMaxPoints = 8;

    // Row i (0-based) holds Edit(i+1) and Edit(i+9).
    QLineEdit* PointX(int i) const { return points_.X(i); }
    QLineEdit* PointY(int i) const { return points_.Y(i); }
    // The window's graph command, which its graph disables while it is open; null without one.
    virtual QAction* GraphCommand() const { return nullptr; }
    QGroupBox* CountGroup() const { return countGroup_; }
    QPushButton* CountButton() const { return countButton_; }
    // The rows' own group; null when they stand unframed in a holder of their own.
    QGroupBox* RowsGroup() const { return rowsGroup_; }

    QLineEdit* Edit25 = nullptr; // the count
    QLabel* Label1 = nullptr;    // "X"
    QLabel* Label2 = nullptr;    // "Y"

    // Where row i lies in the widget that holds the rows, and the left edge of its X field;
    // RowTop(kMaxPoints) is just below the last row.
    int RowTop(int i) const;
    int RowLeft() const { return kXLeft; }
    // The columns from the row's left edge, and the height of the column labels' line.
    static constexpr int kXLeft = 16;
    static constexpr int kYLeft = 104;
    static constexpr int kFieldWidth = 80;
    static constexpr int kRowPitch = 32;
    int LabelTop() const { return 18; }

  protected:
    explicit PointEntryWindow(const PointEntryLayout& layout);

    // The widget the rows are children of: their group, or their unframed holder.
    QWidget* RowsParent() const;
    // The point fields as typed, all rows.
    PointFields Fields() const;
    // Rows below n shown and enabled, emptied when asked; the others hidden and disabled.
    void OpenRows(int n, bool empty);
    // Every point field emptied.
    void EmptyRows();

    // Run on every show and hide the program asks for (a minimised window coming back is
    // neither).
    virtual void FormShow() {}
    virtual void FormHide() {}
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QGroupBox* countGroup_ = nullptr;
    QPushButton* countButton_ = nullptr;
    QGroupBox* rowsGroup_ = nullptr;
    QWidget* rowsHolder_ = nullptr;
    PointFieldSet points_{PointFieldSet::Closed::Hidden};
    bool placed_ = false;
};

// The group in which the Lagrange, Newton and piecewise linear windows evaluate at a typed x:
// the x field Edit28, the value field Edit29 (read-only) and an "Εντάξει", each with its caption.
struct EvaluationGroupLayout {
    const char* groupName = "GroupBox4";
    QRect geometry;
    const char* xLabelName = "Label5";
    QString xCaption = QStringLiteral("Χ       = ");
    const char* valueLabelName = "Label6";
    QString valueCaption = QStringLiteral("P(x)   = ");
    const char* buttonName = "Button3";
};
struct EvaluationGroup {
    QGroupBox* group = nullptr;
    QLabel* xLabel = nullptr;
    QLineEdit* x = nullptr; // Edit28
    QLabel* valueLabel = nullptr;
    QLineEdit* value = nullptr; // Edit29
    QPushButton* button = nullptr;
};
EvaluationGroup MakeEvaluationGroup(QWidget* parent, const EvaluationGroupLayout& layout);

// The whole "P(x) =" text of the Lagrange and Newton windows, wrapped between its terms: a
// polynomial of eight points is longer than any field is wide. It follows the field on its own.
QLabel* MakePolynomialView(QWidget* parent, const QRect& geometry, QLineEdit* polynomialField);
// The field's text as the view shows it: a sign stays on the line of its term.
QString WrappedPolynomialText(const QString& text);

} // namespace nm
