// SPDX-License-Identifier: GPL-3.0-or-later
// What the Lagrange, piecewise linear and cubic-spline windows share: the point entry in its
// group with "Εκκαθάριση κελιών", a result group with its "Εκτέλεση", up to seven segment
// fields, and the common menu commands.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "fitting/point_entry_window.h"

class QAction;
class QMenu;

namespace nm {

// How the windows differ in their names, captions and result group.
struct PointRowsProfile {
    const char* objectName;
    QString caption;
    QSize clientSize;
    QString resultGroupTitle;
    // The result group's height and the top of its "Εκτέλεση" inside it.
    int resultGroupHeight = 340;
    int runButtonTop = 300;
    // The segment fields, when the window has them: where they start in their group and how
    // wide they are (a width of 0: no segment fields).
    int segmentLeft = 0;
    int segmentWidth = 0;
    // The common menu commands, as each window spells them.
    QString runCaption;
    QString chapterCaption;
    QString mainCaption;
    QString exitCaption;
    QString descriptionPage;
    QString usagePage;
};

class PointRowsWindow : public PointEntryWindow {
    Q_OBJECT
  public:
    static constexpr int kMaxSegments = kMaxPoints - 1;

    // "Εκκαθάριση κελιών".
    virtual void Button2Click();

    // Segment i is Edit(17+i); null in a window without segments.
    QLineEdit* Segment(int i) const { return segments_[static_cast<std::size_t>(i)]; }

  protected:
    explicit PointRowsWindow(const PointRowsProfile& profile);

    // Segment fields below count shown and enabled and emptied; the others hidden and disabled.
    void OpenSegments(int count);
    // The menus: the window's own commands come after the run command.
    void BuildPointMenus(const std::function<void(QMenu*)>& ownCommands);

    PointRowsProfile profile_;

  public:
    QGroupBox* GroupBox1 = nullptr; // the point rows
    QGroupBox* GroupBox2 = nullptr; // the count
    QGroupBox* GroupBox3 = nullptr; // the results
    QPushButton* BitBtn1 = nullptr; // the count's "Εντάξει"
    QPushButton* Button1 = nullptr; // "Εκτέλεση"
    QPushButton* Button2 = nullptr; // "Εκκαθάριση κελιών"
    QAction* N2 = nullptr;

  private:
    std::array<QLineEdit*, kMaxSegments> segments_{};
};

// The vertical place of segment row i in its group.
int SegmentRowTop(int i);

} // namespace nm
