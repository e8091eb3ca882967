// SPDX-License-Identifier: GPL-3.0-or-later
// The equation entry window, where the one equation the root finders share is typed.
#include "roots/equation_window.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/window_lookup.h"
#include "roots/equation_model.h"

namespace nm {

namespace {

// The shared equation, which only this window changes; every coefficient, type and order edit
// below writes it through here.
nm::Equation& Model() {
    return nm::EditableEquation();
}

const QString kPolynomialItem = QStringLiteral("Πολυωνυμική Εξίσωση");
const QString kTrigonometricItem = QStringLiteral("Τριγωνομετρική Εξίσωση");
const QString kErrorTitle = QStringLiteral("Σφάλμα");

// Row i sits at y = 44 + 25·i inside the constants group: α0 at 44, α7 at 219.
constexpr int kRowTop = 44; // first coefficient row inside the constants group
constexpr int kRowStep = 25;

} // namespace

// Builds every widget at fixed places, hides the fields, and wires the model and the handlers. It
// then applies the start state of FormCreate, and only after that registers itself as the entry
// the root windows ask.
TEXISOSEIS::TEXISOSEIS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EXISOSEIS"));
    setWindowTitle(QStringLiteral("Εισαγωγή Εξίσωσης"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(729, 408);
    move(96, 98);

    // Upper group: the type list, the apply button and the ready notice above it.
    typesGroup_ =
        nm::MakeGroup(this, "GroupBox1", QStringLiteral("Τύποι Εξισώσεων"), QRect(8, 6, 713, 104));
    ListBox1 = new QListWidget(typesGroup_);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(16, 26, 300, 66);
    // Row 0 is the polynomial item; the cancel button selects it when the list has no selection.
    ListBox1->addItems({kPolynomialItem, kTrigonometricItem});
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The ready notice: its visibility flag is the ready state that NoticeFlagged and
    // EquationReady read.
    StaticText1 = nm::MakeLabel(typesGroup_, "StaticText1", QStringLiteral("Αριθμοί Έτοιμοι !"),
                                QRect(508, 24, 140, 20));
    QFont bold = StaticText1->font();
    bold.setBold(true);
    StaticText1->setFont(bold);
    StaticText1->hide();
    Button1 = nm::MakeButton(typesGroup_, "Button1", QStringLiteral("Επιλογή Τύπου"),
                             QRect(508, 52, 180, 32));

    // Lower group: formula at the top left, order in the middle, coefficient column at right.
    constantsGroup_ = nm::MakeGroup(this, "GroupBox2", QStringLiteral("Σταθερές Εξίσωσης"),
                                    QRect(8, 116, 713, 246));
    QWidget* g = constantsGroup_;
    // Made with zero width, then adjustSize fits it to its text; the term labels are placed after
    // it from its measured width.
    Label1 = nm::MakeLabel(g, "Label1", QStringLiteral("y = α0 + α1*χ "), QRect(14, 28, 0, 20));
    Label1->adjustSize();
    Label1->setFixedHeight(20);
    int x = Label1->x() + Label1->width() + 2;
    static const char* const termNames[6] = {"Label13", "Label14", "Label15",
                                             "Label16", "Label17", "Label18"};
    for (int i = 0; i < 6; ++i) {
        // Both %1 take i + 2, so termLabels_[i] reads + α2*χ^2 for i = 0, up to + α7*χ^7 for i =
        // 5.
        const QString text = QStringLiteral("+ α%1*χ^%1").arg(i + 2);
        termLabels_[i] = nm::MakeLabel(g, termNames[i], text, QRect(x, 28, 0, 20));
        termLabels_[i]->adjustSize();
        termLabels_[i]->setFixedHeight(20);
        x += termLabels_[i]->width() + 6;
    }
    Label2 = nm::MakeLabel(g, "Label2", QStringLiteral("y = α0*cos(2πk0χ/360) + α1*sin(2k1πχ/360)"),
                           QRect(14, 56, 480, 20));

    Bevel5 = nm::MakeBevel(g, "Bevel5", QRect(60, 120, 400, 56));
    Label10 = nm::MakeLabel(g, "Label10", QStringLiteral("Τάξη Εξίσωσης"), QRect(74, 138, 110, 20));
    Edit7 = nm::MakeEdit(g, "Edit7", QRect(188, 136, 60, 24));
    Button2 =
        nm::MakeButton(g, "Button2", QStringLiteral("Επιλογή Τάξης"), QRect(270, 132, 170, 32));

    Label3 = nm::MakeLabel(g, "Label3", QStringLiteral("Παράμετροι"), QRect(572, 20, 130, 20));
    // The names skip Edit7, the order field: alphaEdits_[6] is Edit8 and alphaEdits_[7] is Edit9,
    // and index i is coefficient αi.
    static const char* const alphaEditNames[8] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                                  "Edit5", "Edit6", "Edit8", "Edit9"};
    static const char* const alphaLabelNames[8] = {"Label4", "Label5", "Label6",  "Label7",
                                                   "Label8", "Label9", "Label11", "Label12"};
    for (int i = 0; i < 8; ++i) {
        const int y = kRowTop + i * kRowStep;
        alphaLabels_[i] = nm::MakeLabel(g, alphaLabelNames[i], QStringLiteral("α%1:").arg(i),
                                        QRect(530, y, 36, 22));
        alphaEdits_[i] = nm::MakeEdit(g, alphaEditNames[i], QRect(572, y, 128, 22));
    }
    // The k rows share the places of the α2 and α3 rows; the two are never shown together.
    static const char* const kEditNames[2] = {"Edit10", "Edit11"};
    static const char* const kLabelNames[2] = {"Label19", "Label20"};
    for (int i = 0; i < 2; ++i) {
        // Rows 2 and 3: k0 at y = 94, k1 at y = 119.
        const int y = kRowTop + (i + 2) * kRowStep;
        kLabels_[i] =
            nm::MakeLabel(g, kLabelNames[i], QStringLiteral("k%1:").arg(i), QRect(530, y, 36, 22));
        kEdits_[i] = nm::MakeEdit(g, kEditNames[i], QRect(572, y, 128, 22));
    }

    BitBtn2 = nm::MakeButton(this, "BitBtn2", QStringLiteral("Άκυρο"), QRect(512, 370, 100, 30));
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    BitBtn1 = nm::MakeButton(this, "BitBtn1", QStringLiteral("Εντάξει"), QRect(621, 370, 100, 30));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    // Every field and every coefficient label starts hidden; the column header and the order
    // caption stay in view until the first choice of a type hides them.
    for (QLineEdit* edit : alphaEdits_)
        edit->hide();
    for (QLabel* label : alphaLabels_)
        label->hide();
    for (int i = 0; i < 2; ++i) {
        kEdits_[i]->hide();
        kLabels_[i]->hide();
    }
    Edit7->hide();

    // The model follows every coefficient text, so evaluations never read a widget.
    for (int i = 0; i < 8; ++i)
        connect(alphaEdits_[i], &QLineEdit::textChanged, this,
                [i](const QString& text) { Model().SetCoefficientText(i, nm::ToStd(text)); });
    // k0 and k1 go to model slots kK0 and kK0 + 1. Clearing a field also emits textChanged, so
    // every clear below empties that coefficient text in the model as well.
    for (int i = 0; i < 2; ++i)
        connect(kEdits_[i], &QLineEdit::textChanged, this, [i](const QString& text) {
            Model().SetCoefficientText(nm::kK0 + i, nm::ToStd(text));
        });

    // A click on an item (even the selected one) and a selection moved by the keyboard both
    // count as a click on the list.
    nm::ConnectGuarded(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    // Enter on an item is the keyboard's click: it chooses the type under the focus, the one
    // already selected too, as a click on it does.
    nm::ConnectGuarded(ListBox1, &QListWidget::itemActivated, this, [this] {
        QListWidgetItem* item = ListBox1->currentItem();
        if (!item)
            return;
        if (item->isSelected())
            ListBox1Click();
        else
            item->setSelected(true); // the selection's change is the click
    });
    // A click that moves the selection fires both this and itemClicked, so ListBox1Click may run
    // twice; it only hides and resets, so the second run changes nothing. A cleared selection
    // makes no click.
    nm::ConnectGuarded(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (SelectedRow() >= 0)
            ListBox1Click();
    });
    nm::ConnectGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    nm::ConnectGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    nm::ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    nm::ConnectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    nm::ConnectGuarded(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Only α0, α1 and α2 stop the blinking when their text changes; the notice stays in whatever
    // state the last tick left it.
    for (int i = 0; i < 3; ++i)
        nm::ConnectGuarded(alphaEdits_[i], &QLineEdit::textChanged, this,
                           [this] { Edit1Change(); });

    FormCreate();
    // The program has one entry window: the first one made is the one the methods ask.
    if (!nm::TheEquationEntry())
        nm::SetEquationEntry(this);
}

// Unregisters only when it is the registered entry, so destroying a second window leaves the first
// one registered.
TEXISOSEIS::~TEXISOSEIS() {
    if (nm::TheEquationEntry() == this)
        nm::SetEquationEntry(nullptr);
}

void TEXISOSEIS::OpenEntry() {
    nm::BringForward(this);
}

// The start state: there is no type to apply until the list is clicked, and no formula or order
// control is in view.
void TEXISOSEIS::FormCreate() {
    Button1->setEnabled(false);
    Timer1->stop();
    Button2->hide();
    Bevel5->hide();
    Label1->hide();
    for (QLabel* term : termLabels_)
        term->hide();
    Label2->hide();
}

void TEXISOSEIS::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show the program asks for runs FormShow; a spontaneous one, such as a restore by the
    // window system, leaves the blinking as it is.
    if (!event->spontaneous())
        nm::RunGuarded([this] { FormShow(); });
}

void TEXISOSEIS::FormShow() {
    // Reopening the window over a ready equation makes the notice blink.
    if (NoticeFlagged()) {
        Timer1->start(500);
        StaticText1->resize(140, StaticText1->height());
    } else {
        Timer1->stop();
    }
}

void TEXISOSEIS::Timer1Timer() {
    // Each tick flips the notice between shown and hidden, and with it what NoticeFlagged reports.
    StaticText1->setVisible(StaticText1->isHidden());
}

void TEXISOSEIS::Edit1Change() {
    Timer1->stop();
}

// Gives -1 when nothing is selected; the list allows at most one selected item.
int TEXISOSEIS::SelectedRow() const {
    const auto selected = ListBox1->selectedItems();
    return selected.isEmpty() ? -1 : ListBox1->row(selected.first());
}

void TEXISOSEIS::SetAlphaRow(int index, bool shown) {
    alphaLabels_[index]->setVisible(shown);
    alphaEdits_[index]->setVisible(shown);
}

void TEXISOSEIS::EmptyCoefficients() {
    for (QLineEdit* edit : alphaEdits_)
        edit->clear();
    for (QLineEdit* edit : kEdits_)
        edit->clear();
}

// Returns the window to a chosen-but-not-applied state: the apply button is enabled and every
// formula, order and coefficient widget is hidden, while the coefficient texts stay as typed.
// Hiding the notice here makes EquationReady false.
void TEXISOSEIS::ListBox1Click() {
    Button1->setEnabled(true);
    Label1->hide();
    for (QLabel* term : termLabels_)
        term->hide();
    Label2->hide();
    Label3->hide();
    Label10->hide();
    for (QLabel* label : alphaLabels_)
        label->hide();
    for (QLabel* label : kLabels_)
        label->hide();
    for (QLineEdit* edit : alphaEdits_)
        edit->hide();
    for (QLineEdit* edit : kEdits_)
        edit->hide();
    Edit7->hide();
    Button2->hide();
    Bevel5->hide();
    StaticText1->hide();
    Timer1->stop();
    // A chosen but not yet applied type has no fields to accept. The equation in force stays
    // the one last applied: a run in progress goes on evaluating it.
    appliedType_ = nm::EquationType::None;
}

// Applies the selected type. The polynomial shows only the order controls, with order 1 in both
// the field and the model, and its coefficient rows wait for Button2Click. The trigonometric form
// shows α0, α1, k0 and k1, enabled, and hides α2 to α7. With no selection nothing is applied; the
// button is disabled in every case.
void TEXISOSEIS::Button1Click() {
    const int row = SelectedRow();
    const QString item = row >= 0 ? ListBox1->item(row)->text() : QString();
    if (item == kPolynomialItem) {
        Label1->show();
        Label10->show();
        Edit7->setText(QStringLiteral("1"));
        Edit7->show();
        Button2->show();
        Bevel5->show();
        // Cleared before the type changes, so the model's coefficient texts are already empty when
        // the new type takes effect.
        EmptyCoefficients();
        appliedType_ = nm::EquationType::Polynomial;
        Model().SetType(nm::EquationType::Polynomial);
        Model().SetOrder(1);
    } else if (item == kTrigonometricItem) {
        Label3->show();
        Label2->show();
        for (int i = 0; i < 2; ++i) {
            SetAlphaRow(i, true);
            alphaLabels_[i]->setEnabled(true);
            alphaEdits_[i]->setEnabled(true);
            kLabels_[i]->setEnabled(true);
            kEdits_[i]->setEnabled(true);
            kLabels_[i]->show();
            kEdits_[i]->show();
        }
        for (int i = 2; i < 8; ++i)
            SetAlphaRow(i, false);
        EmptyCoefficients();
        appliedType_ = nm::EquationType::Trigonometric;
        Model().SetType(nm::EquationType::Trigonometric);
        // Newton-Raphson cannot take this form: nothing can be typed while it is open.
        if (nm::DerivativeUserVisible()) {
            Label2->setEnabled(false);
            for (int i = 0; i < 2; ++i) {
                alphaLabels_[i]->setEnabled(false);
                alphaEdits_[i]->setEnabled(false);
                kLabels_[i]->setEnabled(false);
                kEdits_[i]->setEnabled(false);
            }
        }
    }
    Button1->setEnabled(false);
}

// Reads the order and shows rows α0 to α(order) with the matching terms of the formula; the order
// reaches the model only after the checks pass. An order of 0 or less is dropped without a
// message.
void TEXISOSEIS::Button2Click() {
    const int order = nm::FieldInt(Edit7);
    if (order == 1 && nm::DerivativeUserVisible()) {
        nm::ShowMessage(QStringLiteral("Η εξίσωση ευθείας δεν είναι αποδεκτή στη Newton!"),
                        kErrorTitle, nm::MessageIcon::Error);
        return;
    }
    if (order > 7) {
        nm::ShowMessage(QStringLiteral("Προσοχή υπολογίζονται εξισώσεις μέχρι 7ης τάξης"),
                        kErrorTitle, nm::MessageIcon::Error);
        return;
    }
    if (order <= 0)
        return;
    Label3->setEnabled(true);
    Label3->show();
    for (int i = 0; i < 2; ++i) {
        alphaLabels_[i]->setEnabled(true);
        alphaEdits_[i]->setEnabled(true);
        SetAlphaRow(i, true);
    }
    // Row i is shown for i ≤ order: order 3 shows α2 and α3 and hides α4 to α7.
    for (int i = 2; i < 8; ++i)
        SetAlphaRow(i, i <= order);
    // Term i is of power i + 2, so order 3 shows the χ^2 and χ^3 terms.
    for (int i = 0; i < 6; ++i)
        termLabels_[i]->setVisible(i + 2 <= order);
    // All eight α fields are emptied, which also empties those coefficients in the model.
    for (QLineEdit* edit : alphaEdits_)
        edit->clear();
    Model().SetOrder(order);
}

// Accepts only the fields the applied type needs: α0 to α(order) for a polynomial, or α0, α1, k0
// and k1 for the trigonometric form. With no type applied the list is empty and OK is refused. On
// success the window hides and the notice is flagged, which makes the equation ready.
void TEXISOSEIS::BitBtn1Click() {
    std::vector<QLineEdit*> required;
    switch (appliedType_) {
    case nm::EquationType::Polynomial:
        // The i < 8 bound keeps the index inside the eight fields, whatever order the model
        // reports.
        for (int i = 0; i <= Model().Order() && i < 8; ++i)
            required.push_back(alphaEdits_[i]);
        break;
    case nm::EquationType::Trigonometric:
        required = {alphaEdits_[0], alphaEdits_[1], kEdits_[0], kEdits_[1]};
        break;
    case nm::EquationType::None:
        break;
    }
    bool accepted = !required.empty();
    for (QLineEdit* edit : required)
        accepted = accepted && !edit->text().isEmpty();
    // Runs after the emptiness loop; once accepted is false, && skips FieldNumericCheck, so an
    // empty field is never checked as a number.
    for (QLineEdit* edit : required)
        accepted = accepted && nm::FieldNumericCheck(edit);
    if (!accepted) {
        nm::ShowMessage(QStringLiteral("Μη Επιλεγμένη Συνάρτηση Ή Μη Αποδεκτοί Χαρακτήρες!"),
                        kErrorTitle, nm::MessageIcon::Error);
        return;
    }
    // The window is hidden first, then the notice shown: the notice's own flag stays set while the
    // window is hidden, and that flag is what NoticeFlagged reads.
    hide();
    StaticText1->show();
}

// Cancels the entry: it stops the blinking, hides every formula and coefficient row, empties all
// coefficients and withdraws the notice, so the equation is no longer ready, then hides the
// window.
void TEXISOSEIS::BitBtn2Click() {
    Timer1->stop();
    // With a root window on screen and nothing selected, the polynomial item is selected, so the
    // list is not left without a selection.
    if (nm::AnyEquationUserVisible() && SelectedRow() < 0) {
        // Selecting from code is no click on the list.
        const QSignalBlocker blocker(ListBox1);
        ListBox1->setCurrentRow(0);
        ListBox1->item(0)->setSelected(true);
    }
    Button1->setEnabled(false);
    Button2->hide();
    Label1->hide();
    Label3->hide();
    for (QLabel* term : termLabels_)
        term->hide();
    Label2->hide();
    Label10->hide();
    EmptyCoefficients();
    StaticText1->hide();
    for (int i = 0; i < 2; ++i) {
        alphaEdits_[i]->hide();
        alphaLabels_[i]->hide();
        kEdits_[i]->hide();
        kLabels_[i]->hide();
    }
    const int row = SelectedRow();
    // The row 0 picked just above counts here too, so that case also takes this polynomial reset.
    if (row >= 0 && ListBox1->item(row)->text() == kPolynomialItem) {
        for (int i = 2; i < 8; ++i)
            alphaEdits_[i]->clear();
        for (int i = 0; i < 2; ++i) {
            alphaLabels_[i]->setEnabled(true);
            alphaEdits_[i]->setEnabled(true);
        }
        for (int i = 2; i < 8; ++i)
            SetAlphaRow(i, false);
        for (int i = 0; i < 2; ++i) {
            kLabels_[i]->hide();
            kEdits_[i]->hide();
        }
        Edit7->hide();
        Bevel5->hide();
    }
    // With every formula hidden there is nothing to accept; the equation in force stays.
    appliedType_ = nm::EquationType::None;
    hide();
}

bool TEXISOSEIS::NoticeFlagged() const {
    // isHidden reads the label's own flag, not whether it is on screen, so this holds while the
    // window itself is hidden.
    return !StaticText1->isHidden();
}
bool TEXISOSEIS::HoldsTrigonometric() const {
    // Label2 is shown only by applying the trigonometric type, and it is hidden by a list click or
    // by cancel.
    return !Label2->isHidden();
}
QString TEXISOSEIS::OrderText() const {
    return Edit7->text();
}
bool TEXISOSEIS::FirstRowShown() const {
    return !alphaEdits_[0]->isHidden();
}

// Disables the trigonometric rows and clears their four fields, which empties those coefficients
// in the model. Hiding the notice and stopping the timer leaves the equation not ready.
void TEXISOSEIS::LockTrigonometricEntry() {
    Label2->setEnabled(false);
    for (int i = 0; i < 2; ++i) {
        alphaLabels_[i]->setEnabled(false);
        kLabels_[i]->setEnabled(false);
    }
    for (QLineEdit* edit : {alphaEdits_[0], alphaEdits_[1], kEdits_[0], kEdits_[1]}) {
        edit->clear();
        edit->setEnabled(false);
    }
    StaticText1->hide();
    Timer1->stop();
}

} // namespace nm
