// SPDX-License-Identifier: GPL-3.0-or-later
// The chapter menus between the main menu and the method windows: one picture button a method.
#include "app/chapter_menus.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "app/app_style.h"
#include "app/main_menu.h"
#include "app/window_table.h"
#include "common/handler_guard.h"
#include "common/method_window.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

// Method buttons stack down a column from y 124, each 53 px below the last and 41 px high, which
// leaves a 12 px gap; the third button starts at 124 + 2 × 53 = 230.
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

} // namespace

// nextButtonY_ starts at the first row, so the first AddMethodButton call lands at y 124. The
// background is created first, so every label and button made later stacks above it.
ChapterMenu::ChapterMenu(const char* objectName, const QString& caption, QSize clientSize,
                         const QString& background)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), nextButtonY_(kFirstButtonY) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(clientSize);
    Image1 = nm::MakePicture(this, "Image1", rect(), background);

    TitleLabel = MakeCaption(this, QStringLiteral("TitleLabel"), caption, Century(21, true),
                             QColor(0xC4, 0xCD, 0xD6));
    // The title sits 2 px left of the margin the prompt and buttons share.
    TitleLabel->move(kMargin - 2, 26);
    TitleLabel->adjustSize();

    PromptLabel = MakeCaption(this, QStringLiteral("PromptLabel"),
                              QStringLiteral("Επιλέξτε τη μέθοδο που επιθυμείτε..."),
                              Century(15, true), QColor(0x8F, 0xDC, 0xCF));
    PromptLabel->move(kMargin, 80);
    PromptLabel->adjustSize();
}

// Builds four stacked siblings in creation order: picture, bullet, caption, then the hot area. The
// first three ignore the mouse, so clicks and Enter/Leave reach only the hot area, which is raised
// above them.
nm::PictureLabel* ChapterMenu::AddButton(const char* hotName, const QString& caption,
                                         const QRect& area, const QString& face,
                                         std::function<void()> handler) {
    const QString name = QString::fromLatin1(hotName);
    auto* picture =
        nm::MakePicture(this, (name + QStringLiteral("Picture")).toLatin1(), area, face);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);

    // A 10 by 10 bullet 16 px in, centred in height; for a 41 px button it sits 15 px below the
    // top.
    auto* bullet =
        nm::MakePicture(this, (name + QStringLiteral("Bullet")).toLatin1(),
                        QRect(area.x() + 16, area.y() + (area.height() - 10) / 2, 10, 10),
                        QStringLiteral(":/images/bullet.svg"));
    bullet->setAttribute(Qt::WA_TransparentForMouseEvents);

    QLabel* label =
        MakeCaption(this, name + QStringLiteral("Caption"), caption, Century(14, true), Qt::white);
    label->adjustSize();
    // Moved after adjustSize, because centring needs the caption's own height.
    label->move(area.x() + 36, area.y() + (area.height() - label->height()) / 2);

    auto* hot = nm::MakePictureButton(this, hotName, area);
    hot->setCursor(Qt::PointingHandCursor);
    hot->raise();
    // The lit face is the same file name with "_hover" before ".svg", so button_method.svg lights
    // as button_method_hover.svg.
    QString lit = face;
    lit.replace(QStringLiteral(".svg"), QStringLiteral("_hover.svg"));
    // faces_ ties each hot area to its picture and both face files; ShowFaceOf and hideEvent find
    // them here.
    faces_.push_back({hot, {picture, face, lit}});
    // This window filters the hot area's events, so eventFilter sees its Enter and Leave.
    hot->installEventFilter(this);
    // The keyboard's place lights its button as the mouse does.
    connect(hot, &nm::PictureLabel::focusShown, this,
            [this, hot] { ShowFaceOf(hot, hot->underMouse()); });
    nm::ConnectGuarded(hot, &nm::PictureLabel::clicked, this, std::move(handler));
    return hot;
}

nm::PictureLabel* ChapterMenu::AddMethodButton(const char* hotName, const QString& caption,
                                               std::function<void()> handler) {
    // Each call takes the current row and moves nextButtonY_ down one step, so the order of calls
    // is the order of the column.
    const QRect area(kMargin, nextButtonY_, kMethodButtonWidth, kButtonHeight);
    nextButtonY_ += kButtonStep;
    return AddButton(hotName, caption, area, QStringLiteral(":/images/button_method.svg"),
                     std::move(handler));
}

nm::PictureLabel* ChapterMenu::AddReturnButton(const char* hotName, const QString& caption) {
    // Anchored to height(), so the constructor's setFixedSize must already have run; for TForm2,
    // 465 − 41 − 26 puts it at y 398.
    const QRect area(kMargin, height() - kButtonHeight - 26, kReturnButtonWidth, kButtonHeight);
    return AddButton(hotName, caption, area, QStringLiteral(":/images/button_return.svg"),
                     [this] { ReturnToMainMenu(); });
}

// Each handler holds its own copy of target, so it stays valid however long the button lives.
void ChapterMenu::AddMethodButtons(MenuWindow menu) {
    for (const MenuTarget& target : EntriesOf(menu))
        AddMethodButton(target.entry->button, QString::fromUtf8(target.entry->caption),
                        [this, target] { OpenFromMenu(target, this); });
}

void ChapterMenu::ReturnToMainMenu() {
    // If no main menu window is found, this menu stays on screen.
    QWidget* target = nm::ProgramWindow(MenuWindow::Main);
    if (!target)
        return;
    // The main menu is shown before this one hides.
    target->show();
    hide();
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

// SetPicture is skipped when the wanted file is already the one shown.
void ChapterMenu::ShowFace(const ButtonFace& face, bool lit) {
    const QString& wanted = lit ? face.lit : face.normal;
    if (face.picture->Picture() != wanted)
        face.picture->SetPicture(wanted);
}

// Linear search over faces_. A button stays lit while the mouse is over it or while it shows the
// keyboard focus, so losing one of the two does not dim it.
void ChapterMenu::ShowFaceOf(nm::PictureLabel* hot, bool underMouse) {
    for (auto& [button, face] : faces_)
        if (button == hot)
            ShowFace(face, underMouse || hot->ShowsFocus());
}

// Enter lights and Leave dims the watched hot area; objects that are not a PictureLabel are
// ignored. Returning the base result lets the event go on.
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

// ---- roots of equations -------------------------------------------------------------------------

TForm2::TForm2()
    : ChapterMenu("Form2", QStringLiteral("Εύρεση ριζών εξισώσεων"), QSize(531, 465),
                  QStringLiteral(":/images/chapter_roots.svg")) {
    // Method buttons come first so the first of them takes the focus when the menu is shown.
    AddMethodButtons(MenuWindow::Roots);
    Image15 = AddReturnButton("Image15", QStringLiteral("<  Κύριο Μενού "));
}

// The return button calls ReturnToMainMenu through its own handler, not through this method.
void TForm2::Image15Click() {
    ReturnToMainMenu();
}

// ---- systems of linear equations ----------------------------------------------------------------

TForm11::TForm11()
    : ChapterMenu("Form11", QStringLiteral("Επίλυση γραμμικών συστημάτων εξισώσεων"),
                  QSize(530, 401), QStringLiteral(":/images/chapter_linear.svg")) {
    AddMethodButtons(MenuWindow::Linear);
    // In a 401 px window the return button sits at 401 − 41 − 26 = 334.
    Image7 = AddReturnButton("Image7", QStringLiteral("<  Κύριο Μενού"));
}

void TForm11::Image7Click() {
    ReturnToMainMenu();
}

// ---- interpolation ------------------------------------------------------------------------------

TForm17::TForm17()
    : ChapterMenu("Form17", QStringLiteral("Παρεμβολή"), QSize(529, 437),
                  QStringLiteral(":/images/chapter_interpolation.svg")) {
    AddMethodButtons(MenuWindow::Interpolation);
    Image6 = AddReturnButton("Image6", QStringLiteral("<  Κύριο Μενού"));
}

void TForm17::Image6Click() {
    ReturnToMainMenu();
}

// ---- interpolation by splines -------------------------------------------------------------------

TForm28::TForm28()
    : ChapterMenu("Form28", QStringLiteral("Παρεμβολή με splines"), QSize(530, 401),
                  QStringLiteral(":/images/chapter_splines.svg")) {
    AddMethodButtons(MenuWindow::Splines);
    // Same 401 px height as TForm11, so the return button also sits at y 334.
    Image3 = AddReturnButton("Image3", QStringLiteral("<  Κύριο Μενού"));
}

void TForm28::Image3Click() {
    ReturnToMainMenu();
}

// ---- eigenvalues and eigenvectors ---------------------------------------------------------------

TForm21::TForm21()
    : ChapterMenu("Form21", QStringLiteral("Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων"), QSize(532, 424),
                  QStringLiteral(":/images/chapter_eigen.svg")) {
    AddMethodButtons(MenuWindow::Eigen);
    Image3 = AddReturnButton("Image3", QStringLiteral("<  Κύριο Μενού"));
}

void TForm21::Image3Click() {
    ReturnToMainMenu();
}

// ---- numerical integration ----------------------------------------------------------------------

TForm24::TForm24()
    : ChapterMenu("Form24", QStringLiteral("Αριθμητική ολοκλήρωση"), QSize(535, 412),
                  QStringLiteral(":/images/chapter_integration.svg")) {
    AddMethodButtons(MenuWindow::Integration);
    // In a 412 px window the return button sits at y 345.
    Image15 = AddReturnButton("Image15", QStringLiteral("<  Κύριο Μενού"));
}

void TForm24::Image15Click() {
    ReturnToMainMenu();
}

} // namespace nm
