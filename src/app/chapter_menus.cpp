// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter menus between the main menu and the method windows: one picture button a method.
#include "app/chapter_menus.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "app/app_style.h"
#include "app/main_menu.h"
#include "app/window_set.h"
#include "common/handler_guard.h"
#include "common/method_window.h"
#include "common/panel_colours.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

constexpr int kMargin = 34;
constexpr int kFirstButtonY = 124;
constexpr int kButtonStep = 53;
constexpr int kButtonHeight = 41;
constexpr int kMethodButtonWidth = 262;
constexpr int kReturnButtonWidth = 190;

QFont Century(int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(kCenturyFamily));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel* MakeCaption(QWidget* parent, const QString& name, const QString& text, const QFont& font,
                    const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The method windows are looked up by their program-wide names, so a menu works with whichever
// of them this build contains; the power and integration windows are reached the same way.
void SetPanelActive(QWidget* window, const char* active, const char* other) {
    if (!window)
        return;
    if (auto* panel = window->findChild<QWidget*>(QString::fromLatin1(active)))
        nm::SetPanelColour(panel, nm::ButtonFaceColour());
    if (auto* panel = window->findChild<QWidget*>(QString::fromLatin1(other)))
        nm::SetPanelColour(panel, nm::SilverColour());
}

void FocusField(QWidget* window, const char* field) {
    if (!window)
        return;
    if (auto* widget = window->findChild<QWidget*>(QString::fromLatin1(field)))
        widget->setFocus(Qt::OtherFocusReason);
}

} // namespace

ChapterMenu::ChapterMenu(const char* objectName, const QString& caption, QSize clientSize,
                         const QString& background)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), nextButtonY_(kFirstButtonY) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    Image1 = nm::MakePicture(this, "Image1", rect(), background);

    TitleLabel = MakeCaption(this, QStringLiteral("TitleLabel"), caption, Century(21, true),
                             QColor(0xC4, 0xCD, 0xD6));
    TitleLabel->move(kMargin - 2, 26);
    TitleLabel->adjustSize();

    PromptLabel = MakeCaption(this, QStringLiteral("PromptLabel"),
                              QStringLiteral("Επιλέξτε τη μέθοδο που επιθυμείτε..."),
                              Century(15, true), QColor(0x8F, 0xDC, 0xCF));
    PromptLabel->move(kMargin, 80);
    PromptLabel->adjustSize();
}

nm::PictureLabel* ChapterMenu::AddButton(const char* hotName, const QString& caption,
                                         const QRect& area, const QString& face,
                                         std::function<void()> handler) {
    const QString name = QString::fromLatin1(hotName);
    auto* picture =
        nm::MakePicture(this, (name + QStringLiteral("Picture")).toLatin1(), area, face);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* bullet =
        nm::MakePicture(this, (name + QStringLiteral("Bullet")).toLatin1(),
                        QRect(area.x() + 16, area.y() + (area.height() - 10) / 2, 10, 10),
                        QStringLiteral(":/images/bullet.svg"));
    bullet->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel* label =
        MakeCaption(this, name + QStringLiteral("Caption"), caption, Century(14, true), Qt::white);
    label->adjustSize();
    label->move(area.x() + 36, area.y() + (area.height() - label->height()) / 2);

    auto* hot = nm::MakePictureButton(this, hotName, area);
    hot->setCursor(Qt::PointingHandCursor);
    hot->raise();
    QString lit = face;
    lit.replace(QStringLiteral(".svg"), QStringLiteral("_hover.svg"));
    faces_.push_back({hot, {picture, face, lit}});
    hot->installEventFilter(this);
    // The keyboard's place lights its button as the mouse does.
    connect(hot, &nm::PictureLabel::focusShown, this,
            [this, hot] { ShowFaceOf(hot, hot->underMouse()); });
    nm::ConnectGuarded(hot, &nm::PictureLabel::clicked, this, std::move(handler));
    return hot;
}

nm::PictureLabel* ChapterMenu::AddMethodButton(const char* hotName, const QString& caption,
                                               std::function<void()> handler) {
    const QRect area(kMargin, nextButtonY_, kMethodButtonWidth, kButtonHeight);
    nextButtonY_ += kButtonStep;
    return AddButton(hotName, caption, area, QStringLiteral(":/images/button_method.svg"),
                     std::move(handler));
}

nm::PictureLabel* ChapterMenu::AddReturnButton(const char* hotName, const QString& caption) {
    const QRect area(kMargin, height() - kButtonHeight - 26, kReturnButtonWidth, kButtonHeight);
    return AddButton(hotName, caption, area, QStringLiteral(":/images/button_return.svg"),
                     [this] { ReturnToMainMenu(); });
}

QWidget* ChapterMenu::OpenWindow(const char* windowName) {
    QWidget* target = nm::ProgramWindow(windowName);
    if (!target)
        return nullptr;
    target->show();
    hide();
    return target;
}

void ChapterMenu::ReturnToMainMenu() {
    OpenWindow("ASKHSEIS");
}

void ChapterMenu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        nm::CentreOnScreen(this);
        // Enter opens the first method at once; the arrows or Tab move to the others.
        if (!faces_.empty())
            static_cast<QWidget*>(faces_.front().first)->setFocus(Qt::OtherFocusReason);
    }
}

void ChapterMenu::ShowFace(const ButtonFace& face, bool lit) {
    const QString& wanted = lit ? face.lit : face.normal;
    if (face.picture->Picture() != wanted)
        face.picture->SetPicture(wanted);
}

void ChapterMenu::ShowFaceOf(nm::PictureLabel* hot, bool underMouse) {
    for (auto& [button, face] : faces_)
        if (button == hot)
            ShowFace(face, underMouse || hot->ShowsFocus());
}

bool ChapterMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto* hot = qobject_cast<nm::PictureLabel*>(watched))
            ShowFaceOf(hot, event->type() == QEvent::Enter);
    }
    return QWidget::eventFilter(watched, event);
}

void ChapterMenu::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A menu left through a button shows its buttons unlit when it comes back.
    for (auto& [hot, face] : faces_)
        ShowFace(face, false);
}

void ChapterMenu::closeEvent(QCloseEvent* event) {
    // No title bar: a close request from the desktop (Alt+F4) would leave the program running
    // with nothing on screen, so the menu is left only through its buttons.
    event->ignore();
}

// ---- roots of equations ----------------------------------------------------------------------

TForm2::TForm2()
    : ChapterMenu("Form2", QStringLiteral("Εύρεση ριζών εξισώσεων"), QSize(531, 465),
                  QStringLiteral(":/images/chapter_roots.svg")) {
    Image10 = AddMethodButton("Image10", QStringLiteral("Διχοτόμησης"), [this] { Image10Click(); });
    Image11 = AddMethodButton("Image11", QStringLiteral("Τέμνουσας"), [this] { Image11Click(); });
    Image12 =
        AddMethodButton("Image12", QStringLiteral("Regula Falsi"), [this] { Image12Click(); });
    Image13 = AddMethodButton("Image13", QStringLiteral("Newton"), [this] { Image13Click(); });
    Image15 = AddReturnButton("Image15", QStringLiteral("<  Κύριο Μενού "));
}

void TForm2::Image10Click() {
    OpenWindow("Form3");
}
void TForm2::Image11Click() {
    OpenWindow("Form6");
}
void TForm2::Image12Click() {
    OpenWindow("Form4");
}
void TForm2::Image13Click() {
    OpenWindow("Form7");
}
void TForm2::Image15Click() {
    ReturnToMainMenu();
}

// ---- systems of linear equations -------------------------------------------------------------

TForm11::TForm11()
    : ChapterMenu("Form11", QStringLiteral("Επίλυση γραμμικών συστημάτων εξισώσεων"),
                  QSize(530, 401), QStringLiteral(":/images/chapter_linear.svg")) {
    Image5 = AddMethodButton("Image5", QStringLiteral("Jacobi"), [this] { Image5Click(); });
    Image6 = AddMethodButton("Image6", QStringLiteral("Gauss-Seidel"), [this] { Image6Click(); });
    Image7 = AddReturnButton("Image7", QStringLiteral("<  Κύριο Μενού"));
}

void TForm11::Image5Click() {
    OpenWindow("Form12");
}
void TForm11::Image6Click() {
    OpenWindow("Form13");
}
void TForm11::Image7Click() {
    ReturnToMainMenu();
}

// ---- interpolation ---------------------------------------------------------------------------

TForm17::TForm17()
    : ChapterMenu("Form17", QStringLiteral("Παρεμβολή"), QSize(529, 437),
                  QStringLiteral(":/images/chapter_interpolation.svg")) {
    Image8 = AddMethodButton("Image8", QStringLiteral("Lagrange"), [this] { Image8Click(); });
    Image10 = AddMethodButton("Image10", QStringLiteral("Newton"), [this] { Image10Click(); });
    Image11 = AddMethodButton("Image11", QStringLiteral("Παρεμβολή με splines"),
                              [this] { Image11Click(); });
    Image6 = AddReturnButton("Image6", QStringLiteral("<  Κύριο Μενού"));
}

void TForm17::Image8Click() {
    OpenWindow("Form18");
}
void TForm17::Image10Click() {
    OpenWindow("Form19");
}
void TForm17::Image11Click() {
    OpenWindow("Form28");
}
void TForm17::Image6Click() {
    ReturnToMainMenu();
}

// ---- interpolation by splines ----------------------------------------------------------------

TForm28::TForm28()
    : ChapterMenu("Form28", QStringLiteral("Παρεμβολή με splines"), QSize(530, 401),
                  QStringLiteral(":/images/chapter_splines.svg")) {
    Image7 = AddMethodButton("Image7", QStringLiteral("Τμηματική γραμμική παρεμβολή"),
                             [this] { Image7Click(); });
    Image9 =
        AddMethodButton("Image9", QStringLiteral("Κυβικές splines"), [this] { Image9Click(); });
    Image3 = AddReturnButton("Image3", QStringLiteral("<  Κύριο Μενού"));
}

void TForm28::Image7Click() {
    OpenWindow("Form29");
}
void TForm28::Image9Click() {
    OpenWindow("Form30");
}
void TForm28::Image3Click() {
    ReturnToMainMenu();
}

// ---- eigenvalues and eigenvectors ------------------------------------------------------------

TForm21::TForm21()
    : ChapterMenu("Form21", QStringLiteral("Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων"), QSize(532, 424),
                  QStringLiteral(":/images/chapter_eigen.svg")) {
    Image8 =
        AddMethodButton("Image8", QStringLiteral("Μέθοδος δύναμης"), [this] { Image8Click(); });
    Image11 = AddMethodButton("Image11", QStringLiteral("Μετατοπισμένη μέθοδο δύναμης"),
                              [this] { Image11Click(); });
    Image12 = AddMethodButton("Image12", QStringLiteral("Αντίστροφη μέθοδος δύναμης"),
                              [this] { Image12Click(); });
    Image3 = AddReturnButton("Image3", QStringLiteral("<  Κύριο Μενού"));
}

// The power-methods window holds both methods; the menu marks which panel is the active one.
void TForm21::Image8Click() {
    QWidget* window = OpenWindow("Form22");
    FocusField(window, "Edit1");
    SetPanelActive(window, "GroupBox5", "GroupBox6");
}

void TForm21::Image11Click() {
    QWidget* window = OpenWindow("Form22");
    FocusField(window, "Edit7");
    SetPanelActive(window, "GroupBox6", "GroupBox5");
}

void TForm21::Image12Click() {
    OpenWindow("Form23");
}
void TForm21::Image3Click() {
    ReturnToMainMenu();
}

// ---- numerical integration -------------------------------------------------------------------

TForm24::TForm24()
    : ChapterMenu("Form24", QStringLiteral("Αριθμητική ολοκλήρωση"), QSize(535, 412),
                  QStringLiteral(":/images/chapter_integration.svg")) {
    Image10 = AddMethodButton("Image10", QStringLiteral("Τραπεζίου"), [this] { Image10Click(); });
    Image12 = AddMethodButton("Image12", QStringLiteral("Simpson"), [this] { Image12Click(); });
    Image13 = AddMethodButton("Image13", QStringLiteral("Romberg "), [this] { Image13Click(); });
    Image14 = AddMethodButton("Image14", QStringLiteral("Αναδρομικός τύπος Τραπεζίου"),
                              [this] { Image14Click(); });
    Image15 = AddReturnButton("Image15", QStringLiteral("<  Κύριο Μενού"));
}

// The trapezoid and Simpson rules share one window; the menu marks which part is active.
void TForm24::Image10Click() {
    SetPanelActive(OpenWindow("Form25"), "GroupBox1", "GroupBox2");
}

void TForm24::Image12Click() {
    SetPanelActive(OpenWindow("Form25"), "GroupBox2", "GroupBox1");
}

void TForm24::Image13Click() {
    OpenWindow("Form39");
}
void TForm24::Image14Click() {
    OpenWindow("Form40");
}
void TForm24::Image15Click() {
    ReturnToMainMenu();
}

} // namespace nm
