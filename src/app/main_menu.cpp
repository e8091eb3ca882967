// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: chapter titles that open the chapters, a hover list of their methods, exit.
#include "app/main_menu.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "app/app_style.h"
#include "app/window_table.h"
#include "common/handler_guard.h"
#include "common/message_box.h"
#include "common/method_window.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"

namespace nm {

namespace {

// Chapter titles and their hot strips share these rows; the strips reach to x = 761.
constexpr int kTitleX = 436;
// Each strip runs from kTitleX to here, 325 pixels wide and 17 high, across the row of its title.
constexpr int kStripRight = 761;
constexpr int kStripHeight = 17;

// The size is set in pixels, so the text fits the fixed 768×576 picture whatever the screen's DPI.
QFont CenturyBold(int pixelSize) {
    QFont font(QString::fromLatin1(kCenturyFamily));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// The label draws only its text, in the given colour, over the background picture. adjustSize fits
// the label to its text at the given point.
QLabel* MakeTransparentLabel(QWidget* parent, const char* name, const QString& text, QPoint at,
                             const QFont& font, const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

// A frameless window of fixed size matches the background picture. Widgets made later lie above
// earlier ones, so the creation order below sets the stacking: picture, titles, strips.
TASKHSEIS::TASKHSEIS(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("ASKHSEIS"));
    setWindowTitle(QStringLiteral("Αριθμητικές μέθοδοι"));
    setFixedSize(768, 576);

    Image1 = nm::MakePicture(this, "Image1", QRect(0, 0, 768, 576),
                             QStringLiteral(":/images/main_menu.svg"));

    const QFont titleFont = CenturyBold(13);
    const QColor titleColour(0xEA, 0xF2, 0xF6);
    struct Title {
        QLabel** label;
        const char* name;
        const char* text;
        int y;
    };
    // These y values repeat those of the strips, so each strip covers its title.
    const Title titles[] = {
        {&Label1, "Label1", "Εύρεση ριζών εξισώσεων", 248},
        {&Label2, "Label2", "Επίλυση γραμμικών συστημάτων εξισώσεων", 275},
        {&Label3, "Label3", "Πολυωνυμική προσέγγιση καμπυλών", 304},
        {&Label4, "Label4", "Παρεμβολή", 330},
        {&Label5, "Label5", "Ανάλυση LU", 358},
        {&Label6, "Label6", "Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων", 384},
        {&Label7, "Label7", "Αριθμητική ολοκλήρωση", 410},
        {&Label25, "Label25", "Αριθμητική παραγώγιση", 440},
    };
    for (const Title& t : titles)
        *t.label = MakeTransparentLabel(this, t.name, QString::fromUtf8(t.text),
                                        QPoint(kTitleX, t.y), titleFont, titleColour);

    // Hot strips lie over the titles, above them in the stacking order, so they get the mouse.
    struct Strip {
        nm::PictureLabel** picture;
        const char* name;
        int y;
    };
    const Strip strips[] = {
        {&Image2, "Image2", 248}, {&Image3, "Image3", 275},   {&Image4, "Image4", 304},
        {&Image5, "Image5", 330}, {&Image6, "Image6", 358},   {&Image7, "Image7", 384},
        {&Image8, "Image8", 410}, {&Image10, "Image10", 440},
    };
    for (const Strip& s : strips) {
        *s.picture = nm::MakePictureButton(
            this, s.name, QRect(kTitleX, s.y, kStripRight - kTitleX, kStripHeight));
        (*s.picture)->setCursor(Qt::PointingHandCursor);
    }

    Image9 = nm::MakePictureButton(this, "Image9", QRect(744, 8, 18, 18),
                                   QStringLiteral(":/images/close.svg"));
    Image9->setCursor(Qt::PointingHandCursor);
    Image9->setToolTip(QStringLiteral("Έξοδος"));

    const QColor headerColour(0x86, 0xD8, 0xCB);
    const QColor methodColour(0xFF, 0xFF, 0xFF);
    Label12 = MakeTransparentLabel(this, "Label12", QStringLiteral("Αριθμητικές Μέθοδοι:"),
                                   QPoint(24, 528), CenturyBold(12), headerColour);
    struct Method {
        const char* name;
        const char* text;
        int x;
        Chapter chapter;
    };
    // All method names share the row at y = 544. Names of different chapters overlap in x, which
    // works because only one chapter's names are visible at a time.
    const Method methods[] = {
        {"Label8", "Διχοτόμηση", 24, Chapter::Roots},
        {"Label9", "Τέμνουσα", 104, Chapter::Roots},
        {"Label10", "Regula - Falsi", 176, Chapter::Roots},
        {"Label11", "Newton - Raphson ", 280, Chapter::Roots},
        {"Label13", "Jacobi", 24, Chapter::Linear},
        {"Label14", "Gauss - Seidel", 72, Chapter::Linear},
        {"Label15", "Lagrange", 24, Chapter::Interpolation},
        {"Label16", "Newton", 88, Chapter::Interpolation},
        {"Label17", "Παρεμβολή με Splines", 144, Chapter::Interpolation},
        {"Label18", "Μέθοδος Δύναμης", 24, Chapter::Eigen},
        {"Label19", "Μετατοπισμένη Μέθοδος Δύναμης", 344, Chapter::Eigen},
        {"Label20", "Αντίστροφη Μέθοδος Δύναμης", 144, Chapter::Eigen},
        {"Label21", "Τραπεζίου", 24, Chapter::Integration},
        {"Label22", "Simpson", 96, Chapter::Integration},
        {"Label23", "Romberg", 160, Chapter::Integration},
        {"Label24", "Αναδρομικός τύπος Τραπεζίου", 224, Chapter::Integration},
        {"Label26", "Προεκβολή Richardson", 24, Chapter::Derivative},
    };
    const QFont methodFont = CenturyBold(12);
    // The loop runs to methods_.size(), so methods must have at least as many entries as methods_.
    for (std::size_t i = 0; i < methods_.size(); ++i) {
        const Method& m = methods[i];
        methods_[i] = {MakeTransparentLabel(this, m.name, QString::fromUtf8(m.text),
                                            QPoint(m.x, 544), methodFont, methodColour),
                       m.chapter};
    }

    // The close picture stays on top of everything in its corner.
    Image9->raise();

    // A chapter title opens the window the window table names for it.
    for (const MenuTarget& target : EntriesOf(MenuWindow::Main))
        if (auto* title = findChild<nm::PictureLabel*>(QString::fromLatin1(target.entry->button)))
            nm::ConnectGuarded(title, &nm::PictureLabel::clicked, this,
                               [this, target] { OpenFromMenu(target, this); });
    // The close picture is the only way out of the menu, since closeEvent ignores every close
    // request.
    nm::ConnectGuarded(Image9, &nm::PictureLabel::clicked, this, [this] { Image9Click(); });
    // The single-window chapters (Image4, Image6) and the close picture have no move handler:
    // passing over them leaves the list as it was.
    nm::ConnectGuarded(Image1, &nm::PictureLabel::mouseMoved, this, [this] { Image1MouseMove(); });
    nm::ConnectGuarded(Image2, &nm::PictureLabel::mouseMoved, this, [this] { Image2MouseMove(); });
    nm::ConnectGuarded(Image3, &nm::PictureLabel::mouseMoved, this, [this] { Image3MouseMove(); });
    nm::ConnectGuarded(Image5, &nm::PictureLabel::mouseMoved, this, [this] { Image5MouseMove(); });
    nm::ConnectGuarded(Image7, &nm::PictureLabel::mouseMoved, this, [this] { Image7MouseMove(); });
    nm::ConnectGuarded(Image8, &nm::PictureLabel::mouseMoved, this, [this] { Image8MouseMove(); });
    nm::ConnectGuarded(Image10, &nm::PictureLabel::mouseMoved, this,
                       [this] { Image10MouseMove(); });

    // The menu starts with no chapter's methods on show.
    FormCreate();
}

void TASKHSEIS::FormCreate() {
    ShowMethodsOf(Chapter::None);
}

// The header shows only for a real chapter. No method is tagged None, so None hides every name.
// For example, Roots shows Label8 to Label11.
void TASKHSEIS::ShowMethodsOf(Chapter chapter) {
    Label12->setVisible(chapter != Chapter::None);
    for (const MethodLabel& m : methods_)
        m.label->setVisible(m.chapter == chapter);
}

void TASKHSEIS::Image9Click() {
    nm::TerminateApplication();
}

void TASKHSEIS::Image1MouseMove() {
    ShowMethodsOf(Chapter::None);
}
void TASKHSEIS::Image2MouseMove() {
    ShowMethodsOf(Chapter::Roots);
}
void TASKHSEIS::Image3MouseMove() {
    ShowMethodsOf(Chapter::Linear);
}
void TASKHSEIS::Image5MouseMove() {
    ShowMethodsOf(Chapter::Interpolation);
}
void TASKHSEIS::Image7MouseMove() {
    ShowMethodsOf(Chapter::Eigen);
}
void TASKHSEIS::Image8MouseMove() {
    ShowMethodsOf(Chapter::Integration);
}
void TASKHSEIS::Image10MouseMove() {
    ShowMethodsOf(Chapter::Derivative);
}

// Only a programmatic show recentres the window and moves focus.
void TASKHSEIS::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        nm::CentreOnScreen(this);
        // The keyboard starts at the first chapter, not at the close picture in the corner.
        Image2->setFocus(Qt::OtherFocusReason);
    }
}

// Ignoring every close request keeps the program from running with no window on screen.
void TASKHSEIS::closeEvent(QCloseEvent* event) {
    // The window has no title bar; a close request from the desktop (Alt+F4) would leave the
    // program running with nothing on screen, so the menu is left only through its pictures.
    event->ignore();
}

} // namespace nm
