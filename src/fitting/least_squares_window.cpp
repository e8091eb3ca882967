// SPDX-License-Identifier: GPL-3.0-or-later
// The least-squares line window: point count, up to ten points, the line, its crossing point.
#include "fitting/least_squares_window.h"

#include <QAction>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "common/activation_tracker.h"
#include "common/controls.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/numeric_field.h"
#include "common/window_lookup.h"
#include "fitting/engine/least_squares.h"
#include "fitting/least_squares_graph_window.h"

namespace nm {

namespace {

const QString kReady = QStringLiteral("Ready");
const QString kOk = QStringLiteral("Εντάξει");

} // namespace

TForm16::TForm16(QWidget* parent)
    : MethodWindow("Form16", QStringLiteral("Πολυωνυμική προσέγγιση καμπυλών"), QSize(560, 452),
                   parent) {
    BuildControls();
    BuildMenu();
    WatchFormActivation(this, [this] { FormActivate(); });
}

void TForm16::BuildControls() {
    QWidget* client = Client();
    GroupBox1 = MakeGroup(client, "GroupBox1", QStringLiteral("Επιλογές"), QRect(8, 6, 544, 272));
    Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("Σημεία:"), QRect(16, 30, 52, 17));
    Edit1 = MakeEdit(GroupBox1, "Edit1", QRect(72, 28, 40, 21));
    BitBtn1 = MakeButton(GroupBox1, "BitBtn1", kOk, QRect(122, 25, 96, 27));
    PressOnEnter(Edit1, BitBtn1);
    BitBtn2 = MakeButton(GroupBox1, "BitBtn2", QStringLiteral(" Εκκίνηση μεθόδου"),
                         QRect(376, 25, 152, 27));

    PageControl1 = new QTabWidget(GroupBox1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(16, 62, 512, 196);
    // Tab stops at the page's tab bar, in its place, and nowhere else on the tab widget. Left
    // to hand its focus on to the bar, the tab widget would be a stop of its own in the Tab
    // chain, apart from the bar: Tab from the last result would go back to the bar and round
    // the results again, never to the count and the buttons above.
    PageControl1->setFocusProxy(nullptr);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Τιμές σημείων"));
    int labelNumber = 7;
    auto pairLabel = [&](QWidget* parent, const QString& text, const QRect& geometry) {
        const QByteArray name = QStringLiteral("Label%1").arg(labelNumber++).toLatin1();
        MakeLabel(parent, name.constData(), text, geometry);
    };
    // Two columns of five pairs: "Χi" beside X i, "Υi" beside Y i. The fields of a pair sit in
    // an unframed holder, so that Tab goes from X i to its Y i and then to the next pair, as
    // the points are read; loose on the page, the fields would be read column by column, all
    // the X before any Y.
    for (int i = 0; i < kMaxPoints; ++i) {
        const int left = i < 5 ? 14 : 262;
        const int top = 14 + (i % 5) * 32;
        pairLabel(TabSheet1, QStringLiteral("Χ%1").arg(i + 1), QRect(left, top + 2, 30, 17));
        auto* pair = new QWidget(TabSheet1);
        pair->setObjectName(QStringLiteral("Point%1").arg(i + 1));
        pair->setGeometry(left + 32, top, 210, 21);
        QLineEdit* x = MakeEdit(pair, QStringLiteral("X%1").arg(i + 1).toLatin1().constData(),
                                QRect(0, 0, 84, 21));
        pairLabel(pair, QStringLiteral("Υ%1").arg(i + 1), QRect(94, 2, 30, 17));
        QLineEdit* y = MakeEdit(pair, QStringLiteral("Y%1").arg(i + 1).toLatin1().constData(),
                                QRect(126, 0, 84, 21));
        points_.Add(x, y);
    }

    GroupBox2 =
        MakeGroup(client, "GroupBox2", QStringLiteral("Αποτελέσματα"), QRect(8, 286, 544, 158));
    Label2 = MakeLabel(GroupBox2, "Label2", QStringLiteral("ΕΥΘΕΙΑ ΕΛΑΧΙΣΤΩΝ ΤΕΤΡΑΓΩΝΩΝ  Y=A+B*X"),
                       QRect(16, 24, 400, 17));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3 = MakeLabel(GroupBox2, "Label3", QStringLiteral("Α:"), QRect(16, 56, 22, 17));
    Edit2 = MakeEdit(GroupBox2, "Edit2", QRect(40, 54, 170, 21), true);
    Label4 = MakeLabel(GroupBox2, "Label4", QStringLiteral("Β:"), QRect(16, 90, 22, 17));
    Edit3 = MakeEdit(GroupBox2, "Edit3", QRect(40, 88, 170, 21), true);
    Label5 = MakeLabel(GroupBox2, "Label5",
                       QStringLiteral("Σημείο τομής της ευθείας με τον οριζόντιο άξονα"),
                       QRect(232, 50, 300, 17));
    // As wide as its text in the font in force: a fixed width cut off its last letter.
    Label5->resize(std::max(Label5->width(), Label5->sizeHint().width()), Label5->height());
    Edit5 = MakeEdit(GroupBox2, "Edit5", QRect(232, 70, 170, 21), true);
    Panel1 = MakeBevel(GroupBox2, "Panel1", QRect(232, 104, 296, 40));
    Label6 = MakeLabel(Panel1, "Label6", QStringLiteral("Σύγκλιση ευθείας"), QRect(8, 11, 110, 17));
    Edit4 = MakeEdit(Panel1, "Edit4", QRect(120, 9, 168, 21), true);

    Edit6 = MakeEdit(client, "Edit6", QRect(0, 0, 10, 21));
    Edit6->hide();

    ConnectGuarded(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    ConnectGuarded(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    ConnectGuarded(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
}

void TForm16::BuildMenu() {
    BuildMenus(
        {{"N1",
          QStringLiteral("Μέθοδος"),
          {menu::Command("N9", QStringLiteral("Εκκίνηση μεθόδου"), {}, [this] { N9Click(); })
               .Keep(&N9),
           menu::Command("N2", QStringLiteral("Γραφική παράσταση..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { N2Click(); })
               .Disabled()
               .Keep(&N2),
           menu::Separator("N8"),
           menu::Return("N10", QStringLiteral("  Επιστροφή στο μενού ασκήσεων"),
                        QKeySequence(Qt::CTRL | Qt::Key_M), MenuWindow::Main),
           menu::Separator("N11"),
           menu::Command("N12", QStringLiteral("  Έξοδος"), {}, [this] { Form13N12Click(); })}}},
        {.menu = "N4",
         .methodHelpItem = "N6",
         .usageHelpItem = "N7",
         .separator = "N5",
         .aboutItem = "N3",
         .descriptionPage =
             [] {
                 return QStringLiteral(
                     "description_of_least_squares_polynominal_approximation.htm");
             },
         .usagePage =
             [] {
                 return QStringLiteral("usage_of_least_squares_polynominal_approximation.htm");
             }});
}

void TForm16::BitBtn1Click() {
    const CountCheck count = CheckLineCount(ToStd(Edit1->text()));
    if (!count.accepted) {
        if (count.refusal)
            ShowMessage(*count.refusal);
        return;
    }
    points_.Open(count.n, false);
    BitBtn1->setText(kReady);
    PageControl1->setCurrentWidget(TabSheet1);
    PointX(0)->setFocus();
}

void TForm16::Edit1Change() {
    points_.CloseAll(true);
    BitBtn1->setText(kOk);
}

void TForm16::BitBtn2Click() {
    const LineRun run =
        RunLineFit(BitBtn1->text() == kReady, ToStd(Edit1->text()), points_.Texts());
    if (run.refusal) {
        ShowMessage(*run.refusal);
        return;
    }
    Edit6->setText(FromStd(run.xmaxText));
    if (run.a)
        Edit2->setText(FromStd(*run.a));
    if (run.b)
        Edit3->setText(FromStd(*run.b));
    if (run.e)
        Edit4->setText(FromStd(*run.e));
    if (run.x0)
        Edit5->setText(FromStd(*run.x0));
    if (run.fault)
        std::rethrow_exception(run.fault);
    if (run.Complete())
        N2->setEnabled(true);
}

void TForm16::N9Click() {
    BitBtn2->click();
}

void TForm16::N2Click() {
    OpenLeastSquaresGraph(this);
}

LeastSquaresGraphTexts TForm16::GraphTexts() const {
    LeastSquaresGraphTexts texts{.count = Edit1->text(),
                                 .a = Edit2->text(),
                                 .b = Edit3->text(),
                                 .crossing = Edit5->text(),
                                 .largestX = Edit6->text(),
                                 .points = {}};
    for (int i = 0; i < kMaxPoints; ++i)
        texts.points.emplace_back(PointX(i)->text(), PointY(i)->text());
    return texts;
}

void TForm16::FormActivate() {
    N2->setEnabled(false);
}

void TForm16::FormHide() {
    // Emptying the count withdraws it, which empties and closes the point fields too.
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5})
        field->clear();
}

void TForm16::Form13N12Click() {
    TerminateApplication();
}

void TForm16::showEvent(QShowEvent* event) {
    MethodWindow::showEvent(event);
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        CentreOnScreen(this);
    }
}

void TForm16::hideEvent(QHideEvent* event) {
    // Minimising is no leaving: only a hide asked for by the program resets the window.
    if (!event->spontaneous())
        RunGuarded([this] { FormHide(); });
    MethodWindow::hideEvent(event);
}

} // namespace nm
