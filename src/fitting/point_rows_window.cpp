// SPDX-License-Identifier: GPL-3.0-or-later
// What the piecewise linear and cubic-spline windows share: the count, eight point rows, seven
// segment fields, the clearing of the cells and the common menu commands.
#include "fitting/point_rows_window.h"

#include <QAction>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/numeric_field.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

constexpr int kRowPitch = 32;
constexpr int kFirstRowTop = 38;

QByteArray EditName(int number) {
    return QStringLiteral("Edit%1").arg(number).toLatin1();
}

} // namespace

int SegmentRowTop(int i) {
    return kFirstRowTop + i * kRowPitch;
}

PointRowsWindow::PointRowsWindow(const PointRowsProfile& profile)
    : MethodWindow(profile.objectName, profile.caption, profile.clientSize), profile_(profile) {
    QWidget* client = Client();
    GroupBox2 =
        MakeGroup(client, "GroupBox2", QStringLiteral("Πλήθος σημείων"), QRect(8, 6, 200, 58));
    Edit25 = MakeEdit(GroupBox2, "Edit25", QRect(16, 26, 40, 21));
    BitBtn1 = MakeButton(GroupBox2, "BitBtn1", QStringLiteral("Εντάξει"), QRect(72, 23, 96, 27));

    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("  Συντεταγμένες σημείων  "),
                          QRect(8, 70, 200, profile.clientSize.height() - 78));
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("X"), QRect(50, 18, 20, 17));
    Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("Y"), QRect(138, 18, 20, 17));
    for (int i = 0; i < kMaxPoints; ++i) {
        const int top = SegmentRowTop(i);
        points_[static_cast<std::size_t>(i)] =
            MakeEdit(GroupBox1, EditName(i + 1).constData(), QRect(16, top, 80, 21));
        points_[static_cast<std::size_t>(i + kMaxPoints)] =
            MakeEdit(GroupBox1, EditName(i + 9).constData(), QRect(104, top, 80, 21));
    }
    Button2 = MakeButton(GroupBox1, "Button2", QStringLiteral("Εκκαθάριση κελιών"),
                         QRect(16, SegmentRowTop(kMaxPoints) - 2, 168, 27));

    const int segmentGroupWidth = profile.clientSize.width() - 224;
    GroupBox3 = MakeGroup(client, "GroupBox3", profile.segmentGroupTitle,
                          QRect(216, 6, segmentGroupWidth, 340));
    for (int i = 0; i < kMaxSegments; ++i)
        segments_[static_cast<std::size_t>(i)] =
            MakeEdit(GroupBox3, EditName(17 + i).constData(),
                     QRect(profile.segmentLeft, SegmentRowTop(i), profile.segmentWidth, 21), true);
    Button1 = MakeButton(GroupBox3, "Button1", QStringLiteral("Εκτέλεση"),
                         QRect((segmentGroupWidth - 96) / 2, 300, 96, 27));

    // Until a count is accepted only the count can be typed.
    for (QGroupBox* group : {GroupBox1, GroupBox3})
        group->setEnabled(false);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Button1, Button2})
        control->setEnabled(false);
    OpenRows(2, true);
    for (int i = 0; i < 2; ++i)
        for (QLineEdit* field : {PointX(i), PointY(i)})
            field->setEnabled(false);
    OpenSegments(1);
    Segment(0)->setEnabled(false);

    ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void PointRowsWindow::BuildMenus(const std::function<void(QMenu*)>& ownCommands) {
    QMenu* method = AddMenu("N1", QStringLiteral("Μέθοδος"));
    N2 = AddCommand(method, "N2", profile_.runCaption, QKeySequence(Qt::Key_F5),
                    [this] { Button1->click(); });
    N2->setEnabled(false);
    if (ownCommands)
        ownCommands(method);
    method->addSeparator();
    AddReturnCommand(method, "N3", profile_.chapterCaption, QKeySequence(Qt::Key_M),
                     [] { return ProgramWindow("Form17"); });
    AddReturnCommand(method, "N11", profile_.mainCaption, QKeySequence(Qt::CTRL | Qt::Key_M),
                     [] { return ProgramWindow("ASKHSEIS"); });
    method->addSeparator()->setObjectName(QStringLiteral("N4"));
    AddExitCommand(method, "N5", profile_.exitCaption);

    BuildHelpMenu({.menu = "N6",
                   .methodHelpItem = "N7",
                   .usageHelpItem = "N8",
                   .separator = "N9",
                   .aboutItem = "N10",
                   .descriptionPage = [page = profile_.descriptionPage] { return page; },
                   .usagePage = [page = profile_.usagePage] { return page; }});
}

PointFields PointRowsWindow::Fields() const {
    PointFields fields;
    for (int i = 0; i < kMaxPoints; ++i) {
        fields.x.push_back(ToStd(PointX(i)->text()));
        fields.y.push_back(ToStd(PointY(i)->text()));
    }
    return fields;
}

void PointRowsWindow::OpenRows(int n, bool empty) {
    for (int i = 0; i < kMaxPoints; ++i) {
        for (QLineEdit* field : {PointX(i), PointY(i)}) {
            if (empty && i < n)
                field->clear();
            field->setVisible(i < n);
            field->setEnabled(i < n);
        }
    }
}

void PointRowsWindow::OpenSegments(int count) {
    for (int i = 0; i < kMaxSegments; ++i) {
        if (i < count)
            Segment(i)->clear();
        Segment(i)->setVisible(i < count);
        Segment(i)->setEnabled(i < count);
    }
}

void PointRowsWindow::Button2Click() {
    for (QLineEdit* field : points_)
        field->clear();
    for (QLineEdit* field : segments_)
        field->clear();
    Edit25->clear();
}

void PointRowsWindow::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        CentreOnScreen(this);
    }
}

void PointRowsWindow::hideEvent(QHideEvent* event) {
    // Minimising is no leaving: only a hide asked for by the program resets the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
    MethodWindow::hideEvent(event);
}

} // namespace nm
