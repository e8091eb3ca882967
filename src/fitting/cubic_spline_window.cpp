// SPDX-License-Identifier: GPL-3.0-or-later
// The cubic-spline window: the natural cubic spline through 2 to 8 points, one text a segment.
#include "fitting/cubic_spline_window.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "fitting/engine/cubic_spline.h"

namespace nm {

namespace {

// The label's place when two points are asked for, the window's resting state.
constexpr int kLabel3RestingTop = 40;

// Gives the label's top for a count of n points, 16 pixels a row plus 8: n = 2 gives 40, the
// resting place, and n = 8 gives 136.
int Label3Top(int n) {
    return n * 16 + 8;
}

PointRowsProfile Profile() {
    return {.objectName = "Form30",
            .caption = QStringLiteral("Κυβικές splines"),
            .clientSize = QSize(1100, 418),
            .resultGroupTitle = QStringLiteral("  Εξαγωγή φυσικής κυβικής spline  "),
            .segmentLeft = 76,
            .segmentWidth = 784,
            .runCaption = QStringLiteral("Εκτέλεση"),
            .chapterCaption = QStringLiteral("Μενού..."),
            .mainCaption = QStringLiteral("Κύριο μενού..."),
            .exitCaption = QStringLiteral("Έξοδος"),
            .descriptionPage = QStringLiteral("description_of_piecewise_cubic_interpolation.htm"),
            .usagePage = QStringLiteral("usage_of_piecewise_cubic_interpolation.htm")};
}

} // namespace

// The label starts at its resting place, matching the two rows and one segment a fresh window
// shows; both buttons go through guarded connections.
TForm30::TForm30() : PointRowsWindow(Profile()) {
    Label3 = MakeLabel(GroupBox3, "Label3", QStringLiteral("S(x)   ="),
                       QRect(12, kLabel3RestingTop, 60, 17));
    BuildPointMenus({});
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm30::BitBtn1Click() {
    // A count that is not accepted may carry no refusal, and then the press ends without a
    // message.
    const CountCheck count = CheckSegmentCount(ToStd(Edit25->text()), CountStep::Accept);
    if (!count.accepted) {
        if (count.refusal)
            ShowMessage(*count.refusal);
        return;
    }
    // The first segment field is emptied before the fields for the new count are opened, so no
    // text from a previous run stays in view.
    Segment(0)->clear();
    // Opens count.n point rows and one segment field for each interval between neighbouring
    // points, which is count.n − 1.
    OpenRows(count.n, true);
    OpenSegments(count.n - 1);
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, PointX(0), PointX(1),
                                                            PointY(0), Segment(0), PointY(1),
                                                            Button1, Button2, GroupBox1, GroupBox3})
        control->setEnabled(true);
    N2->setEnabled(true);
    // Only the vertical place changes, so the label stays beside the segment fields as their
    // number grows or shrinks.
    Label3->move(Label3->x(), Label3Top(count.n));
    PointX(0)->setFocus();
}

void TForm30::Button1Click() {
    const SplineRun run = RunCubicSpline(ToStd(Edit25->text()), Fields());
    for (const Message& message : run.messages)
        ShowMessage(message);
    // Any message, from the count or the points, leaves every segment field as it was.
    if (!run.messages.empty())
        return;
    // The loop stops at kMaxSegments even if the run returned more texts than there are fields.
    for (std::size_t i = 0; i < run.segmentTexts.size() && i < kMaxSegments; ++i) {
        QLineEdit* field = Segment(static_cast<int>(i));
        field->setText(FromStd(run.segmentTexts[i]));
        // A text longer than its field is read from its beginning, the constant term.
        field->setCursorPosition(0);
    }
}

void TForm30::N2Click() {
    // Goes through the button so that the menu item runs the same guarded handler as a press.
    Button1->click();
}

// Returns the window to its resting state: run controls disabled, the label at 40, two rows and
// one segment field.
void TForm30::FormHide() {
    Button2Click();
    for (QWidget* control : std::initializer_list<QWidget*>{Button2, Button1})
        control->setEnabled(false);
    N2->setEnabled(false);
    Label3->move(Label3->x(), kLabel3RestingTop);
    OpenRows(2, false);
    OpenSegments(1);
}

} // namespace nm
