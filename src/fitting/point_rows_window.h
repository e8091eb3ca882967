// SPDX-License-Identifier: GPL-3.0-or-later
// What the piecewise linear and cubic-spline windows share: the count, eight point rows, seven
// segment fields, the clearing of the cells and the common menu commands.
#pragma once

#include <QString>
#include <array>

#include "common/method_window.h"
#include "fitting/engine/interpolation_entry.h"

class QAction;
class QGroupBox;
class QHideEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QShowEvent;

namespace nm {

// How the two windows differ in their names and captions.
struct PointRowsProfile {
    const char* objectName;
    QString caption;
    QSize clientSize;
    QString segmentGroupTitle;
    int segmentLeft = 0; // where the segment fields start in their group
    int segmentWidth = 0;
    // The common menu commands, as each window spells them.
    QString runCaption;
    QString chapterCaption;
    QString mainCaption;
    QString exitCaption;
    QString descriptionPage;
    QString usagePage;
};

class PointRowsWindow : public MethodWindow {
    Q_OBJECT
  public:
    static constexpr int kMaxPoints = 8;
    static constexpr int kMaxSegments = kMaxPoints - 1;

    // "Εκκαθάριση κελιών".
    virtual void Button2Click();

    // Row i (0-based) holds Edit(i+1) and Edit(i+9); segment i is Edit(17+i).
    QLineEdit* PointX(int i) const { return points_[static_cast<std::size_t>(i)]; }
    QLineEdit* PointY(int i) const { return points_[static_cast<std::size_t>(i + kMaxPoints)]; }
    QLineEdit* Segment(int i) const { return segments_[static_cast<std::size_t>(i)]; }

  protected:
    explicit PointRowsWindow(const PointRowsProfile& profile);

    // The point fields as typed, all rows.
    PointFields Fields() const;
    // Rows below n shown and enabled, emptied when asked; the others hidden and disabled.
    void OpenRows(int n, bool empty);
    // Segment fields below count shown and enabled and emptied; the others hidden and disabled.
    void OpenSegments(int count);
    // The menus: the window's own commands come after the run command.
    void BuildMenus(const std::function<void(QMenu*)>& ownCommands);

    virtual void FormHide() = 0;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    PointRowsProfile profile_;

  public:
    QGroupBox* GroupBox1 = nullptr; // the point rows
    QGroupBox* GroupBox2 = nullptr; // the count
    QGroupBox* GroupBox3 = nullptr; // the segments
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QAction* N2 = nullptr;

  private:
    std::array<QLineEdit*, 2 * kMaxPoints> points_{};
    std::array<QLineEdit*, kMaxSegments> segments_{};
    bool placed_ = false;
};

// The vertical place of segment row i in its group, and of point row i in its group.
int SegmentRowTop(int i);

} // namespace nm
