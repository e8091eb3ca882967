// SPDX-License-Identifier: GPL-3.0-or-later
// The point entry every interpolation window lays out: the count with its "Εντάξει", the column
// labels and eight rows of X and Y fields; and the evaluation group some of them add.
#include "fitting/point_entry_window.h"

#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/numeric_field.h"

namespace nm {

namespace {

constexpr int kFirstRowTop = 38;
// The rows' block on the client area, below the count group, whether framed by a group or not.
constexpr QPoint kRowsPlace(8, 70);

QByteArray EditName(int number) {
    return QStringLiteral("Edit%1").arg(number).toLatin1();
}

} // namespace

PointEntryWindow::PointEntryWindow(const PointEntryLayout& layout)
    : MethodWindow(layout.objectName, layout.caption, layout.clientSize) {
    QWidget* client = Client();
    countGroup_ =
        MakeGroup(client, layout.countGroupName, layout.countGroupTitle, QRect(8, 6, 200, 58));
    Edit25 = MakeEdit(countGroup_, "Edit25", QRect(16, 26, 40, 21));
    if (layout.countMaxLength > 0)
        Edit25->setMaxLength(layout.countMaxLength);
    countButton_ = MakeButton(countGroup_, layout.countButtonName, QStringLiteral("Εντάξει"),
                              QRect(72, 23, 96, 27));
    PressOnEnter(Edit25, countButton_);

    QWidget* rowsParent = nullptr;
    if (layout.rowsGroupName) {
        rowsGroup_ = MakeGroup(client, layout.rowsGroupName, layout.rowsGroupTitle,
                               QRect(kRowsPlace, QSize(200, layout.clientSize.height() - 78)));
        rowsParent = rowsGroup_;
    } else {
        // Without a frame the rows still sit in a widget of their own: Tab then reads them as
        // one block, X and Y row by row, before what the window places beside them. Loose on
        // the client area, each row would be read across the whole window, with whatever
        // stands level with it.
        rowsHolder_ = new QWidget(client);
        rowsHolder_->setObjectName(QStringLiteral("PointRows"));
        rowsHolder_->setGeometry(
            QRect(kRowsPlace, QSize(kYLeft + kFieldWidth + 8, RowTop(kMaxPoints))));
        rowsParent = rowsHolder_;
    }
    Label1 = MakeLabel(rowsParent, "Label1", QStringLiteral("X"),
                       QRect(RowLeft() + 34, LabelTop(), 20, 17));
    Label2 = MakeLabel(rowsParent, "Label2", QStringLiteral("Y"),
                       QRect(kYLeft + 34, LabelTop(), 20, 17));
    for (int i = 0; i < kMaxPoints; ++i)
        points_.Add(MakeEdit(rowsParent, EditName(i + 1).constData(),
                             QRect(RowLeft(), RowTop(i), kFieldWidth, 21)),
                    MakeEdit(rowsParent, EditName(i + 9).constData(),
                             QRect(kYLeft, RowTop(i), kFieldWidth, 21)));
}

int PointEntryWindow::RowTop(int i) const {
    return kFirstRowTop + i * kRowPitch;
}

QWidget* PointEntryWindow::RowsParent() const {
    return rowsGroup_ ? static_cast<QWidget*>(rowsGroup_) : rowsHolder_;
}

PointFields PointEntryWindow::Fields() const {
    return points_.Texts();
}

void PointEntryWindow::OpenRows(int n, bool empty) {
    points_.Open(n, empty);
}

void PointEntryWindow::EmptyRows() {
    points_.EmptyAll();
}

void PointEntryWindow::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    if (event->spontaneous())
        return;
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(this);
    }
    RunGuarded([this] { FormShow(); });
}

void PointEntryWindow::hideEvent(QHideEvent* event) {
    // Minimising is no leaving: only a hide asked for by the program resets the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
    MethodWindow::hideEvent(event);
}

EvaluationGroup MakeEvaluationGroup(QWidget* parent, const EvaluationGroupLayout& layout) {
    EvaluationGroup made;
    const int width = layout.geometry.width();
    made.group =
        MakeGroup(parent, layout.groupName, QStringLiteral("  Εξαγωγή σημείου  "), layout.geometry);
    made.xLabel = MakeLabel(made.group, layout.xLabelName, layout.xCaption, QRect(12, 27, 50, 17));
    made.x = MakeEdit(made.group, "Edit28", QRect(62, 25, 100, 21));
    made.valueLabel =
        MakeLabel(made.group, layout.valueLabelName, layout.valueCaption, QRect(176, 27, 50, 17));
    // The value takes what the group's width leaves between its label and the button.
    const int buttonLeft = width - 66;
    made.value = MakeEdit(made.group, "Edit29", QRect(226, 25, buttonLeft - 8 - 226, 21), true);
    made.button = MakeButton(made.group, layout.buttonName, QStringLiteral("Εντάξει"),
                             QRect(buttonLeft, 22, 58, 27));
    PressOnEnter(made.x, made.button);
    return made;
}

QString WrappedPolynomialText(const QString& text) {
    QString wrapped = text.trimmed();
    // A line may break after a hyphen-minus, and before a no-break space that follows one: the
    // word joiner holds the sign to the blank and the blank to the number.
    wrapped.replace(QStringLiteral("+ "), QStringLiteral("+\u00A0"));
    wrapped.replace(QStringLiteral("- "), QStringLiteral("-\u2060\u00A0"));
    return wrapped;
}

QLabel* MakePolynomialView(QWidget* parent, const QRect& geometry, QLineEdit* polynomialField) {
    QLabel* view = MakeLabel(parent, "PolynomialView", QString(), geometry);
    view->setWordWrap(true);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setTextFormat(Qt::PlainText);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse);
    view->setFrameShape(QFrame::StyledPanel);
    view->setMargin(6);
    QObject::connect(polynomialField, &QLineEdit::textChanged, view,
                     [view](const QString& text) { view->setText(WrappedPolynomialText(text)); });
    return view;
}

} // namespace nm
