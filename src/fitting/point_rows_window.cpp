// SPDX-License-Identifier: GPL-3.0-or-later
// What the Lagrange, piecewise linear and cubic-spline windows share: the point entry in its
// group with "Εκκαθάριση κελιών", a result group with its "Εκτέλεση", up to seven segment
// fields, and the common menu commands.
#include "fitting/point_rows_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

// Builds what the Lagrange, piecewise linear and cubic-spline windows share on top of the point
// entry: a clear button in the rows group, a result group with "Εκτέλεση", and up to seven segment
// fields when the profile gives them a width. After construction, only the count can be typed.
// Subclasses call BuildPointMenus from their constructors and OpenSegments when a count is
// accepted, and they may override Button2Click. When segmentWidth is 0, every segment pointer
// stays null, which is why every loop over segments stops at or skips a null entry.
constexpr int kRowPitch = 32;
constexpr int kFirstRowTop = 38;

QByteArray EditName(int number) {
    return QStringLiteral("Edit%1").arg(number).toLatin1();
}

// Only the name, caption and size are taken over. The rows group keeps its default name GroupBox1,
// so RowsGroup() is non-null and Button2 can be placed inside it.
PointEntryLayout EntryLayout(const PointRowsProfile& profile) {
    PointEntryLayout layout;
    layout.objectName = profile.objectName;
    layout.caption = profile.caption;
    layout.clientSize = profile.clientSize;
    return layout;
}

} // namespace

// Row 2, for example, lies at 38+2·32 = 102 inside the result group.
int SegmentRowTop(int i) {
    return kFirstRowTop + i * kRowPitch;
}

PointRowsWindow::PointRowsWindow(const PointRowsProfile& profile)
    : PointEntryWindow(EntryLayout(profile)), profile_(profile) {
    GroupBox1 = RowsGroup();
    GroupBox2 = CountGroup();
    BitBtn1 = CountButton();
    // RowTop(8)−2 = 38+256−2 = 292 puts the button just below the last row.
    Button2 = MakeButton(GroupBox1, "Button2", QStringLiteral("Εκκαθάριση κελιών"),
                         QRect(16, RowTop(kMaxPoints) - 2, 168, 27));

    // A client 644 wide, for example, gives a 420-wide group, and "Εκτέλεση" is centred at
    // (420−96)/2 = 162.
    const int resultGroupWidth = profile.clientSize.width() - 224;
    GroupBox3 = MakeGroup(Client(), "GroupBox3", profile.resultGroupTitle,
                          QRect(216, 6, resultGroupWidth, profile.resultGroupHeight));
    if (profile.segmentWidth > 0)
        for (int i = 0; i < kMaxSegments; ++i)
            segments_[static_cast<std::size_t>(i)] = MakeEdit(
                GroupBox3, EditName(17 + i).constData(),
                QRect(profile.segmentLeft, SegmentRowTop(i), profile.segmentWidth, 21), true);
    Button1 = MakeButton(GroupBox3, "Button1", QStringLiteral("Εκτέλεση"),
                         QRect((resultGroupWidth - 96) / 2, profile.runButtonTop, 96, 27));

    // Until a count is accepted only the count can be typed.
    for (QGroupBox* group : {GroupBox1, GroupBox3})
        group->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Button1, Button2})
        control->setEnabled(false);
    // The first two rows are shown empty but disabled, as a preview, until a count is accepted.
    OpenRows(2, true);
    for (int i = 0; i < 2; ++i)
        for (QLineEdit* field : {PointX(i), PointY(i)})
            field->setEnabled(false);
    if (Segment(0)) {
        OpenSegments(1);
        Segment(0)->setEnabled(false);
    }

    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void PointRowsWindow::BuildPointMenus(const std::function<void(QMenu*)>& ownCommands) {
    // N2 starts disabled and is stored in N2 so that the window can enable it later. It clicks
    // Button1, so it runs that button's handler.
    BuildMenus({{"N1",
                 QStringLiteral("Μέθοδος"),
                 {menu::Command("N2", profile_.runCaption, QKeySequence(Qt::Key_F5),
                                [this] { Button1->click(); })
                      .Disabled()
                      .Keep(&N2),
                  menu::OwnCommands(ownCommands), menu::Separator(),
                  menu::Return("N3", profile_.chapterCaption, QKeySequence(Qt::Key_M),
                               MenuWindow::Interpolation),
                  menu::Return("N11", profile_.mainCaption, QKeySequence(Qt::CTRL | Qt::Key_M),
                               MenuWindow::Main),
                  menu::Separator("N4"), menu::Exit("N5", profile_.exitCaption)}}},
               {.menu = "N6",
                .methodHelpItem = "N7",
                .usageHelpItem = "N8",
                .separator = "N9",
                .aboutItem = "N10",
                .descriptionPage = [page = profile_.descriptionPage] { return page; },
                .usagePage = [page = profile_.usagePage] { return page; }});
}

void PointRowsWindow::OpenSegments(int count) {
    // The loop ends at the first null segment, so a window without segment fields does nothing
    // here. A count of 0 hides every segment field.
    for (int i = 0; i < kMaxSegments && Segment(i); ++i) {
        if (i < count)
            Segment(i)->clear();
        Segment(i)->setVisible(i < count);
        Segment(i)->setEnabled(i < count);
    }
}

void PointRowsWindow::Button2Click() {
    // The rows stay open or closed as they were; only their texts, the segments and the count are
    // cleared.
    EmptyRows();
    for (QLineEdit* field : segments_)
        if (field)
            field->clear();
    Edit25->clear();
}

} // namespace nm
