// SPDX-License-Identifier: GPL-3.0-or-later
// Navigation: the main menu's hover list and chapter clicks, the chapter menus, the method
// windows' return commands and the closing rule.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtTest>

#include "app/chapter_menus.h"
#include "app/main_menu.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "app/window_table.h"
#include "common/panel_colours.h"
#include "common/picture_label.h"
#include "common/window_lookup.h"
#include "linear/linear_windows.h"
#include "roots/roots_windows.h"
#include "support/test_main.h"
#include "support/window_test_support.h"

// The program's windows and their instances live in one namespace.
using namespace nm;

namespace {

// Looks up one of the program's top-level windows by object name. Several tests treat a null
// result as a window this build does not contain, and then skip the test or expect the menu to
// stay on screen.
QWidget* Window(const QString& name) {
    return TopLevelWindow(name);
}

// Builds one synthetic mouse event at a widget-local point and delivers it with sendEvent, so the
// widget's handlers have run before this returns. The global position is worked out from the local
// point with mapToGlobal.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // For a press, buttons() includes the pressed button. For a move or release, no button is
    // reported as held, because after a release the button is no longer down.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A buttonless move over the widget's centre. This is what drives the main menu's hover list in
// the hover tests.
void MoveOver(QWidget* widget) {
    SendMouse(widget, QEvent::MouseMove, widget->rect().center(), Qt::NoButton);
}

// A click here is a press and a release at the same centre point.
// releaseAwayFromAPictureCancelsTheClick shows that a release elsewhere does not count.
void ClickOn(QWidget* widget) {
    SendMouse(widget, QEvent::MouseButtonPress, widget->rect().center(), Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, widget->rect().center(), Qt::LeftButton);
}

// Finds a picture child by object name. The names used here are ASCII, so the Latin-1 conversion
// keeps them unchanged.
nm::PictureLabel* Picture(QWidget* window, const QString& name) {
    return Child<nm::PictureLabel>(window, name.toLatin1().constData());
}

// The header and the seventeen method labels of the main menu's list.
const QStringList kMethodList = {"Label12", "Label8",  "Label9",  "Label10", "Label11", "Label13",
                                 "Label14", "Label15", "Label16", "Label17", "Label18", "Label19",
                                 "Label20", "Label21", "Label22", "Label23", "Label24", "Label26"};

// Collects the names in kMethodList whose labels are not hidden, in the list's fixed order, not
// their screen order. isHidden tests only the label's own hidden flag, so the result does not
// depend on whether the main menu itself is shown. Because the order is fixed, each expected list
// in hoverRule_data must be written in kMethodList order.
QStringList VisibleMethodLabels() {
    QStringList names;
    // Label12 is the list's header, so it is checked like any other entry. An empty result means
    // even the header is hidden.
    for (const QString& name : kMethodList)
        if (!Child<QLabel>(ASKHSEIS, name.toLatin1().constData())->isHidden())
            names << name;
    return names;
}

// Returns the first QAction below the window whose text matches the caption exactly, or nullptr if
// none does. Leading spaces, trailing spaces, ellipses and letter case all matter. For example, "
// Μενού..." and "Μενού..." are different captions.
QAction* ActionCaptioned(QWidget* window, const QString& caption) {
    for (QAction* action : window->findChildren<QAction*>())
        if (action->text() == caption)
            return action;
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test function. A slot ending in _data supplies named rows,
// and its partner slot reads them with QFETCH. initTestCase runs once before all tests; init runs
// before every test function and before every data row.
class ShellNavigationTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        // Creates the shared set of program windows once. Every test below reaches those windows
        // through globals or lookups by name.
        EnsureWindowSet();
        // Form1 is hidden straight after the set is made, so it is not among the visible windows
        // that later comparisons list.
        Form1->hide();
    }

    void init() {
        // Each test and each data row starts with no window shown. The exact VisibleWindowNames
        // comparisons depend on this.
        HideAllWindows();
        // Moving over the background picture clears the hover list (see "background clears the
        // list"). Each row therefore starts from an empty list instead of inheriting the previous
        // row's list. Without this reset, the "keeps the previous list" rows would pass or fail
        // depending on which row ran before.
        ASKHSEIS->Image1MouseMove();
    }

    // ---- main menu ------------------------------------------------------------------------

    void mainMenuLayout() {
        // The main menu is fixed at 768 by 576. Image1 is the background covering the whole
        // window. Image9 is an 18 px picture near the top-right corner: 744 + 18 = 762, which
        // leaves 6 px to the edge.
        QCOMPARE(ASKHSEIS->size(), QSize(768, 576));
        QVERIFY(ASKHSEIS->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(ASKHSEIS->windowTitle(), QStringLiteral("Αριθμητικές μέθοδοι"));
        QCOMPARE(Widget<nm::PictureLabel>(ASKHSEIS, "Image1")->geometry(), QRect(0, 0, 768, 576));
        QCOMPARE(Widget<nm::PictureLabel>(ASKHSEIS, "Image9")->geometry(), QRect(744, 8, 18, 18));
        QCOMPARE(Widget<QLabel>(ASKHSEIS, "Label12")->pos(), QPoint(24, 528));
        QCOMPARE(Widget<QLabel>(ASKHSEIS, "Label12")->text(),
                 QStringLiteral("Αριθμητικές Μέθοδοι:"));
    }

    // Each row names a chapter's clickable strip, the title label under it, the title text and the
    // y coordinate the two share. Rows run down the menu from y 248 to y 440.
    void chapterStripsLieOverTheirTitles_data() {
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("row");
        QTest::newRow("roots") << "Image2"
                               << "Label1"
                               << "Εύρεση ριζών εξισώσεων" << 248;
        QTest::newRow("linear") << "Image3"
                                << "Label2"
                                << "Επίλυση γραμμικών συστημάτων εξισώσεων" << 275;
        QTest::newRow("approximation") << "Image4"
                                       << "Label3"
                                       << "Πολυωνυμική προσέγγιση καμπυλών" << 304;
        QTest::newRow("interpolation") << "Image5"
                                       << "Label4"
                                       << "Παρεμβολή" << 330;
        QTest::newRow("lu") << "Image6"
                            << "Label5"
                            << "Ανάλυση LU" << 358;
        QTest::newRow("eigen") << "Image7"
                               << "Label6"
                               << "Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων" << 384;
        QTest::newRow("integration") << "Image8"
                                     << "Label7"
                                     << "Αριθμητική ολοκλήρωση" << 410;
        QTest::newRow("derivative") << "Image10"
                                    << "Label25"
                                    << "Αριθμητική παραγώγιση" << 440;
    }

    void chapterStripsLieOverTheirTitles() {
        QFETCH(QString, strip);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(int, row);
        nm::PictureLabel* hot = Picture(ASKHSEIS, strip);
        auto* label = Child<QLabel>(ASKHSEIS, title.toLatin1().constData());
        QCOMPARE(label->text(), caption);
        // Strip and title sit on the same row, so a pointer over the text is also over the strip.
        QCOMPARE(label->y(), row);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pixelSize(), 13);
        QCOMPARE(hot->y(), row);
        QCOMPARE(hot->height(), 17);
        // QRect::right() is x + width − 1, so right() + 1 is the strip's exclusive right edge.
        // Every strip must end at x 761.
        QCOMPARE(hot->geometry().right() + 1, 761);
        QCOMPARE(hot->cursor().shape(), Qt::PointingHandCursor);
        // The whole title lies under its strip, which is above it in the stacking order.
        QVERIFY(hot->x() <= label->x());
        // The title's natural width must end before the strip does. Otherwise part of the text
        // would stick out beyond the clickable area.
        QVERIFY(label->x() + label->sizeHint().width() <= 761);
        // childAt returns the topmost child. Getting the strip here proves it lies above the
        // label, so a click on the text reaches the strip and not the label.
        QCOMPARE(ASKHSEIS->childAt(label->geometry().center()), hot);
    }

    // For every chapter that shows a method list, hovers its strip and checks the listed method
    // labels side by side. Image4 and Image6 are left out because hovering them keeps or shows no
    // list. Init does not run between strips inside this one test, but each hover replaces the
    // previous list.
    void methodLabelsOfAChapterDoNotOverlap() {
        ASKHSEIS->show();
        for (auto* strip : {Widget<nm::PictureLabel>(ASKHSEIS, "Image2"),
                            Widget<nm::PictureLabel>(ASKHSEIS, "Image3"),
                            Widget<nm::PictureLabel>(ASKHSEIS, "Image5"),
                            Widget<nm::PictureLabel>(ASKHSEIS, "Image7"),
                            Widget<nm::PictureLabel>(ASKHSEIS, "Image8"),
                            Widget<nm::PictureLabel>(ASKHSEIS, "Image10")}) {
            MoveOver(strip);
            QList<QLabel*> shown;
            for (const QString& name : VisibleMethodLabels())
                if (name != QLatin1String("Label12"))
                    shown << Child<QLabel>(ASKHSEIS, name.toLatin1().constData());
            // Sorting by x lets each label be compared only with its right-hand neighbour. For
            // example, a label at x 100 with a natural width of 80 needs the next label to start
            // at x 180 or later.
            std::sort(shown.begin(), shown.end(),
                      [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
            for (int i = 0; i + 1 < shown.size(); ++i)
                QVERIFY2(shown[i]->x() + shown[i]->sizeHint().width() <= shown[i + 1]->x(),
                         qPrintable(shown[i]->objectName()));
            // The rightmost label must also end inside the 768 px wide menu.
            QVERIFY(shown.back()->x() + shown.back()->sizeHint().width() <= 768);
        }
    }

    // Each row lists the pictures hovered in order and the labels expected afterwards. Strips with
    // methods replace the list. Image4, Image6 and the close picture Image9 leave it as it was.
    // The background Image1 clears it. For example, Image8, Image4, Image1 first shows
    // integration, keeps it over Image4, then clears it.
    void hoverRule_data() {
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QStringList>("visible");
        const QStringList roots = {"Label12", "Label8", "Label9", "Label10", "Label11"};
        const QStringList linear = {"Label12", "Label13", "Label14"};
        const QStringList interpolation = {"Label12", "Label15", "Label16", "Label17"};
        const QStringList eigen = {"Label12", "Label18", "Label19", "Label20"};
        const QStringList integration = {"Label12", "Label21", "Label22", "Label23", "Label24"};
        QTest::newRow("roots") << QStringList{"Image2"} << roots;
        QTest::newRow("roots straight onto linear systems")
            << QStringList{"Image2", "Image3"} << linear;
        QTest::newRow("interpolation") << QStringList{"Image5"} << interpolation;
        QTest::newRow("eigenvalues") << QStringList{"Image7"} << eigen;
        QTest::newRow("integration") << QStringList{"Image8"} << integration;
        QTest::newRow("differentiation")
            << QStringList{"Image10"} << QStringList{"Label12", "Label26"};
        QTest::newRow("approximation keeps the previous list")
            << QStringList{"Image3", "Image4"} << linear;
        QTest::newRow("LU keeps the previous list")
            << QStringList{"Image5", "Image6"} << interpolation;
        QTest::newRow("close picture keeps the list") << QStringList{"Image7", "Image9"} << eigen;
        QTest::newRow("background clears the list")
            << QStringList{"Image8", "Image4", "Image1"} << QStringList{};
        // Starting from the empty list left by init, hovering Image6 alone leaves nothing shown,
        // not even the header.
        QTest::newRow("single-window chapter alone shows nothing")
            << QStringList{"Image1", "Image6"} << QStringList{};
        // Only the last list-bearing strip counts. Image10, Image2 and Image8 are each replaced in
        // turn, and Image7's eigenvalue list remains.
        QTest::newRow("last chapter wins")
            << QStringList{"Image10", "Image2", "Image8", "Image7"} << eigen;
    }

    void hoverRule() {
        QFETCH(QStringList, moves);
        QFETCH(QStringList, visible);
        ASKHSEIS->show();
        // Moves are sent in the row's order, because later moves depend on the list left by
        // earlier ones.
        for (const QString& name : moves)
            MoveOver(Picture(ASKHSEIS, name));
        QCOMPARE(VisibleMethodLabels(), visible);
    }

    // Maps each main-menu strip to the window a click should open. Image4 and Image6 open a method
    // window directly (Form16, Form20) rather than a chapter menu.
    void chapterClicks_data() {
        QTest::addColumn<QString>("hotArea");
        QTest::addColumn<QString>("target");
        QTest::newRow("roots") << "Image2"
                               << "Form2";
        QTest::newRow("linear systems") << "Image3"
                                        << "Form11";
        QTest::newRow("least squares") << "Image4"
                                       << "Form16";
        QTest::newRow("interpolation") << "Image5"
                                       << "Form17";
        QTest::newRow("direct methods") << "Image6"
                                        << "Form20";
        QTest::newRow("eigenvalues") << "Image7"
                                     << "Form21";
        QTest::newRow("integration") << "Image8"
                                     << "Form24";
        QTest::newRow("differentiation") << "Image10"
                                         << "Form41";
    }

    void chapterClicks() {
        QFETCH(QString, hotArea);
        QFETCH(QString, target);
        ASKHSEIS->show();
        ClickOn(Picture(ASKHSEIS, hotArea));
        // When the target exists, the comparison requires the main menu to be hidden as well,
        // because only the target may remain visible.
        if (Window(target))
            QCOMPARE(VisibleWindowNames(), QStringList{target});
        else // a chapter this build does not have yet leaves the menu as it is
            QCOMPARE(VisibleWindowNames(), QStringList{"ASKHSEIS"});
    }

    void releaseAwayFromAPictureCancelsTheClick() {
        ASKHSEIS->show();
        nm::PictureLabel* hot = Widget<nm::PictureLabel>(ASKHSEIS, "Image2");
        SendMouse(hot, QEvent::MouseButtonPress, hot->rect().center(), Qt::LeftButton);
        // (-20, -20) is relative to the strip, so the release lands outside it. The press alone
        // must not open the roots chapter.
        SendMouse(hot, QEvent::MouseButtonRelease, QPoint(-20, -20), Qt::LeftButton);
        QCOMPARE(VisibleWindowNames(), QStringList{"ASKHSEIS"});
    }

    void closePictureTerminatesAtOnce() {
        // The recorders are created before the click so that they capture anything it triggers.
        // Their counts are read at the end of this test.
        TerminateRecorder terminate;
        MessageRecorder messages;
        ASKHSEIS->show();
        ClickOn(Widget<nm::PictureLabel>(ASKHSEIS, "Image9"));
        // Exactly one termination request, with no message shown first. This means there is no
        // confirmation step.
        QCOMPARE(terminate.count, 1);
        QVERIFY(messages.messages.isEmpty());
        QCOMPARE(Widget<nm::PictureLabel>(ASKHSEIS, "Image9")->cursor().shape(),
                 Qt::PointingHandCursor);
    }

    // ---- chapter menus --------------------------------------------------------------------

    void chapterMenuLayout_data() {
        // Each row gives a chapter menu's object name, its title caption and its fixed size.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size");
        QTest::newRow("roots") << "Form2"
                               << "Εύρεση ριζών εξισώσεων" << QSize(531, 465);
        QTest::newRow("linear") << "Form11"
                                << "Επίλυση γραμμικών συστημάτων εξισώσεων" << QSize(530, 401);
        QTest::newRow("interpolation") << "Form17"
                                       << "Παρεμβολή" << QSize(529, 437);
        QTest::newRow("splines") << "Form28"
                                 << "Παρεμβολή με splines" << QSize(530, 401);
        QTest::newRow("eigen") << "Form21"
                               << "Εύρεση ιδιοτιμών - ιδιοδιανυσμάτων" << QSize(532, 424);
        QTest::newRow("integration") << "Form24"
                                     << "Αριθμητική ολοκλήρωση" << QSize(535, 412);
    }

    void chapterMenuLayout() {
        QFETCH(QString, menu);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        // qobject_cast returns null unless the window really is a ChapterMenu, so the QVERIFY also
        // checks the type. The typed pointer is what exposes Image1, TitleLabel and PromptLabel.
        auto* window = qobject_cast<ChapterMenu*>(Window(menu));
        QVERIFY(window);
        QCOMPARE(window->size(), size);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(window->windowTitle(), caption);
        // The background picture fills the whole menu, whatever size the row gives.
        QCOMPARE(window->Image1->geometry(), QRect(QPoint(0, 0), size));
        QCOMPARE(window->TitleLabel->text(), caption);
        QCOMPARE(window->TitleLabel->font().pixelSize(), 21);
        QVERIFY(window->TitleLabel->font().bold());
        QCOMPARE(window->PromptLabel->text(),
                 QStringLiteral("Επιλέξτε τη μέθοδο που επιθυμείτε..."));
        QCOMPARE(window->PromptLabel->font().pixelSize(), 15);
        // The strict < requires at least one pixel to spare between the title's natural width and
        // the menu's right edge.
        QVERIFY(window->TitleLabel->x() + window->TitleLabel->sizeHint().width() < size.width());
    }

    // Each row gives the menu, a hot-area picture, its caption text and the window a click should
    // open. Power and shifted power both open Form22, and trapezoid and Simpson both open Form25.
    // The tests further down tell those pairs apart by which panel is marked. Captions such as "<
    // Κύριο Μενού " and "Romberg " include their trailing spaces.
    void chapterMenuButtons_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("hotArea");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("target");
        QTest::newRow("roots: bisection") << "Form2"
                                          << "Image10"
                                          << "Διχοτόμησης"
                                          << "Form3";
        QTest::newRow("roots: secant") << "Form2"
                                       << "Image11"
                                       << "Τέμνουσας"
                                       << "Form6";
        QTest::newRow("roots: regula falsi") << "Form2"
                                             << "Image12"
                                             << "Regula Falsi"
                                             << "Form4";
        QTest::newRow("roots: Newton") << "Form2"
                                       << "Image13"
                                       << "Newton"
                                       << "Form7";
        QTest::newRow("roots: main menu") << "Form2"
                                          << "Image15"
                                          << "<  Κύριο Μενού "
                                          << "ASKHSEIS";
        QTest::newRow("linear: Jacobi") << "Form11"
                                        << "Image5"
                                        << "Jacobi"
                                        << "Form12";
        QTest::newRow("linear: Gauss-Seidel") << "Form11"
                                              << "Image6"
                                              << "Gauss-Seidel"
                                              << "Form13";
        QTest::newRow("linear: main menu") << "Form11"
                                           << "Image7"
                                           << "<  Κύριο Μενού"
                                           << "ASKHSEIS";
        QTest::newRow("interpolation: Lagrange") << "Form17"
                                                 << "Image8"
                                                 << "Lagrange"
                                                 << "Form18";
        QTest::newRow("interpolation: Newton") << "Form17"
                                               << "Image10"
                                               << "Newton"
                                               << "Form19";
        QTest::newRow("interpolation: splines menu") << "Form17"
                                                     << "Image11"
                                                     << "Παρεμβολή με splines"
                                                     << "Form28";
        QTest::newRow("interpolation: main menu") << "Form17"
                                                  << "Image6"
                                                  << "<  Κύριο Μενού"
                                                  << "ASKHSEIS";
        QTest::newRow("splines: piecewise linear") << "Form28"
                                                   << "Image7"
                                                   << "Τμηματική γραμμική παρεμβολή"
                                                   << "Form29";
        QTest::newRow("splines: cubic") << "Form28"
                                        << "Image9"
                                        << "Κυβικές splines"
                                        << "Form30";
        QTest::newRow("splines: main menu") << "Form28"
                                            << "Image3"
                                            << "<  Κύριο Μενού"
                                            << "ASKHSEIS";
        QTest::newRow("eigen: power") << "Form21"
                                      << "Image8"
                                      << "Μέθοδος δύναμης"
                                      << "Form22";
        QTest::newRow("eigen: shifted power") << "Form21"
                                              << "Image11"
                                              << "Μετατοπισμένη μέθοδο δύναμης"
                                              << "Form22";
        QTest::newRow("eigen: inverse power") << "Form21"
                                              << "Image12"
                                              << "Αντίστροφη μέθοδος δύναμης"
                                              << "Form23";
        QTest::newRow("eigen: main menu") << "Form21"
                                          << "Image3"
                                          << "<  Κύριο Μενού"
                                          << "ASKHSEIS";
        QTest::newRow("integration: trapezoid") << "Form24"
                                                << "Image10"
                                                << "Τραπεζίου"
                                                << "Form25";
        QTest::newRow("integration: Simpson") << "Form24"
                                              << "Image12"
                                              << "Simpson"
                                              << "Form25";
        QTest::newRow("integration: Romberg") << "Form24"
                                              << "Image13"
                                              << "Romberg "
                                              << "Form39";
        QTest::newRow("integration: recursive trapezoid") << "Form24"
                                                          << "Image14"
                                                          << "Αναδρομικός τύπος Τραπεζίου"
                                                          << "Form40";
        QTest::newRow("integration: main menu") << "Form24"
                                                << "Image15"
                                                << "<  Κύριο Μενού"
                                                << "ASKHSEIS";
    }

    void chapterMenuButtons() {
        QFETCH(QString, menu);
        QFETCH(QString, hotArea);
        QFETCH(QString, caption);
        QFETCH(QString, target);
        QWidget* window = Window(menu);
        nm::PictureLabel* hot = Picture(window, hotArea);
        // Each button follows a naming rule. Hot area X has a caption label called X + "Caption"
        // and a face picture called X + "Picture". The QByteArray from toLatin1 serves as the
        // child's name.
        auto* label = Child<QLabel>(window, (hotArea + QStringLiteral("Caption")).toLatin1());
        nm::PictureLabel* face = Picture(window, hotArea + QStringLiteral("Picture"));
        QCOMPARE(label->text(), caption);
        QVERIFY(label->font().bold());
        // White caption text, read from the label's own palette.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The caption, bullet and picture lie under the hot area, which takes the click.
        QCOMPARE(hot->geometry(), face->geometry());
        // The face is at least 137 by 41 pixels.
        QVERIFY(face->width() >= 137 && face->height() >= 41);
        // right() is the face's last pixel column, so the caption must end at least 6 px inside
        // the face.
        QVERIFY(label->x() + label->sizeHint().width() <= face->geometry().right() - 6);
        // The hot area is topmost at the caption's centre, so clicking the text reaches it.
        QCOMPARE(window->childAt(label->geometry().center()), hot);
        QCOMPARE(hot->cursor().shape(), Qt::PointingHandCursor);

        window->show();
        ClickOn(hot);
        // As with the main menu, the target must be the only visible window, so the chapter menu
        // must have hidden itself.
        if (Window(target))
            QCOMPARE(VisibleWindowNames(), QStringList{target});
        else // a method this build does not have yet leaves the menu on screen
            QCOMPARE(VisibleWindowNames(), QStringList{menu});
    }

    void buttonsLightWhileTheMouseRestsOnThem() {
        Form2->show();
        nm::PictureLabel* face = Picture(Form2, QStringLiteral("Image11Picture"));
        // Picture() returns the name of the face's current picture. It is compared before and
        // after to tell whether the button is lit.
        const QString normal = face->Picture();
        QEvent enter(QEvent::Enter);
        // Enter and Leave go to the hot area, not the face. The hot area is what the pointer is
        // over, and the face is expected to follow it.
        QApplication::sendEvent(Picture(Form2, QStringLiteral("Image11")), &enter);
        QVERIFY(face->Picture() != normal);
        // Lighting must also load an image, not just change the name.
        QVERIFY(!face->pixmap().isNull());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(Picture(Form2, QStringLiteral("Image11")), &leave);
        QCOMPARE(face->Picture(), normal);
        // Leaving the menu through a button does not leave that button lit.
        QApplication::sendEvent(Picture(Form2, QStringLiteral("Image11")), &enter);
        // No Leave event is sent. Hiding the menu itself must restore the normal face, otherwise
        // the button would still look lit when the menu is next shown.
        Form2->hide();
        QCOMPARE(face->Picture(), normal);
    }

    // Both rows open Form22. Each names the group box that should be marked active, the other
    // group box, and the edit that should get focus.
    void powerMenuMarksTheActivePanel_data() {
        QTest::addColumn<QString>("hotArea");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("focus");
        QTest::newRow("power") << "Image8"
                               << "GroupBox5"
                               << "GroupBox6"
                               << "Edit1";
        QTest::newRow("shifted power") << "Image11"
                                       << "GroupBox6"
                                       << "GroupBox5"
                                       << "Edit7";
    }

    void powerMenuMarksTheActivePanel() {
        QFETCH(QString, hotArea);
        QFETCH(QString, active);
        QFETCH(QString, other);
        QFETCH(QString, focus);
        QWidget* window = Window(QStringLiteral("Form22"));
        // Without Form22 there is nothing to check, so the test is skipped instead of failing on a
        // null window.
        if (!window)
            QSKIP("the power-methods window is not part of this build yet");
        Form21->show();
        ClickOn(Picture(Form21, hotArea));
        QVERIFY(window->isVisible());
        // The active panel takes the button-face colour and the other panel silver. That is how
        // the two entries into the same window are told apart.
        QCOMPARE(nm::PanelColour(Child<QWidget>(window, active.toLatin1())),
                 nm::ButtonFaceColour());
        QCOMPARE(nm::PanelColour(Child<QWidget>(window, other.toLatin1())), nm::SilverColour());
        // Focus goes to an edit in the active panel: Edit1 for the power method, Edit7 for the
        // shifted power method.
        QCOMPARE(window->focusWidget(), Child<QWidget>(window, focus.toLatin1()));
    }

    // Trapezoid and Simpson both open Form25. Each row names the group box expected to be active
    // and the other one.
    void integrationMenuMarksTheActivePart_data() {
        QTest::addColumn<QString>("hotArea");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("other");
        QTest::newRow("trapezoid") << "Image10"
                                   << "GroupBox1"
                                   << "GroupBox2";
        QTest::newRow("Simpson") << "Image12"
                                 << "GroupBox2"
                                 << "GroupBox1";
    }

    void integrationMenuMarksTheActivePart() {
        QFETCH(QString, hotArea);
        QFETCH(QString, active);
        QFETCH(QString, other);
        QWidget* window = Window(QStringLiteral("Form25"));
        if (!window)
            QSKIP("the trapezoid and Simpson window is not part of this build yet");
        Form24->show();
        ClickOn(Picture(Form24, hotArea));
        QVERIFY(window->isVisible());
        // Same colour rule as the power menu: button face for the active part, silver for the
        // other.
        QCOMPARE(nm::PanelColour(Child<QWidget>(window, active.toLatin1())),
                 nm::ButtonFaceColour());
        QCOMPARE(nm::PanelColour(Child<QWidget>(window, other.toLatin1())), nm::SilverColour());
    }

    // The same name serves as the row's tag and as its only value.
    void menusIgnoreADesktopCloseRequest_data() {
        QTest::addColumn<QString>("menu");
        for (const char* name :
             {"ASKHSEIS", "Form2", "Form11", "Form17", "Form28", "Form21", "Form24"})
            QTest::newRow(name) << name;
    }

    void menusIgnoreADesktopCloseRequest() {
        QFETCH(QString, menu);
        TerminateRecorder terminate;
        QWidget* window = Window(menu);
        window->show();
        // close() returns false when the close event is ignored. The menu must refuse a desktop
        // close request, stay on screen and not terminate the program.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(terminate.count, 0);
    }

    // ---- method windows ---------------------------------------------------------------------

    void returnCommands_data() {
        // Each row gives a method window, the caption of its return action, that action's shortcut
        // and the window it should bring back.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("target");
        // A plain M returns to the chapter menu, and Ctrl+M returns to the main menu.
        const QKeySequence m(Qt::Key_M);
        const QKeySequence ctrlM(Qt::CTRL | Qt::Key_M);
        const QString chapter = QStringLiteral("  Επιστροφή στο μενού επιλογών");
        for (const char* w : {"Form3", "Form4", "Form6", "Form7"})
            QTest::addRow("%s to its chapter", w) << w << chapter << m << "Form2";
        for (const char* w : {"Form12", "Form13"})
            QTest::addRow("%s to its chapter", w) << w << chapter << m << "Form11";
        QTest::newRow("Form16 to the main menu")
            << "Form16"
            << "  Επιστροφή στο μενού ασκήσεων" << ctrlM << "ASKHSEIS";
        for (const char* w : {"Form18", "Form19", "Form29"}) {
            QTest::addRow("%s to its chapter", w) << w << "  Μενού..." << m << "Form17";
            QTest::addRow("%s to the main menu", w)
                << w << "  Κύριο μενού..." << ctrlM << "ASKHSEIS";
        }
        // Form30 is reached from the splines menu Form28, yet its chapter command returns to the
        // interpolation menu Form17.
        QTest::newRow("Form30 to interpolation, not splines") << "Form30"
                                                              << "Μενού..." << m << "Form17";
        QTest::newRow("Form30 to the main menu") << "Form30"
                                                 << "Κύριο μενού..." << ctrlM << "ASKHSEIS";
        QTest::newRow("Form20 to the main menu") << "Form20"
                                                 << "Κύριο μενού..." << ctrlM << "ASKHSEIS";
        QTest::newRow("Form22 to its chapter") << "Form22"
                                               << "Μενού..." << m << "Form21";
        QTest::newRow("Form22 to the main menu") << "Form22"
                                                 << "Κύριο μενού..." << ctrlM << "ASKHSEIS";
        QTest::newRow("Form23 to its chapter") << "Form23"
                                               << "Μενού..." << m << "Form21";
        // Captions differ from window to window in leading spaces, ellipses and case. Each is
        // listed exactly as ActionCaptioned must match it.
        QTest::newRow("Form23 to the main menu") << "Form23"
                                                 << "Κύριο μενού" << ctrlM << "ASKHSEIS";
        QTest::newRow("Form25 to its chapter") << "Form25"
                                               << "  Μενού..." << m << "Form24";
        QTest::newRow("Form25 to the main menu") << "Form25"
                                                 << "  Κύριο μενού..." << ctrlM << "ASKHSEIS";
        for (const char* w : {"Form39", "Form40"}) {
            QTest::addRow("%s to its chapter", w) << w << "Μενού" << m << "Form24";
            QTest::addRow("%s to the main menu", w) << w << "Κύριο Μενού" << ctrlM << "ASKHSEIS";
        }
        QTest::newRow("Form41 to the main menu") << "Form41"
                                                 << "Κύριο μενού..." << ctrlM << "ASKHSEIS";
    }

    void returnCommands() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QKeySequence, key);
        QFETCH(QString, target);
        QWidget* method = Window(window);
        if (!method)
            QSKIP("this method window is not part of this build yet");
        QAction* action = ActionCaptioned(method, caption);
        // A missing action fails with the caption it looked for as the message.
        QVERIFY2(action, qPrintable(caption));
        // The shortcut is checked separately from the action's effect, because triggering the
        // action below does not go through the key.
        QCOMPARE(action->shortcut(), key);
        method->show();
        // trigger() runs the action directly. The method window must then be hidden and only the
        // target shown.
        action->trigger();
        QCOMPARE(VisibleWindowNames(), QStringList{target});
    }

    // In the bisection window, pressing M inside an entry field returns to the roots menu instead
    // of typing a letter, and the field is emptied.
    void letterMInsideABisectionFieldReturnsAndClears() {
        QWidget* bisection = Window(QStringLiteral("Form3"));
        if (!bisection)
            QSKIP("the bisection window is not part of this build yet");
        auto* field = Child<QLineEdit>(bisection, "Edit6");
        bisection->show();
        bisection->activateWindow();
        // Key clicks reach the focused widget only once the window is active. This waits for the
        // platform to activate it and fails if it does not happen in time.
        QVERIFY(QTest::qWaitForWindowActive(bisection));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("1,5"));
        // Ordinary characters still go into the field, so M is not swallowed for every key.
        QCOMPARE(field->text(), QStringLiteral("1,5"));
        QTest::keyClick(field, Qt::Key_M);
        QCOMPARE(VisibleWindowNames(), QStringList{"Form2"});
        // The text typed before M is gone after the return.
        QCOMPARE(field->text(), QString());
    }

    // The window table and the windows agree: each row's instance carries the row's name, and
    // each menu entry's picture is a button of that menu.
    void everyRowIsItsWindow_data() {
        // One row per window-table entry, tagged with the entry's name. The index is carried as an
        // int because QTest columns use that type.
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < WindowTable().size(); ++i)
            QTest::newRow(WindowTable()[i].name) << static_cast<int>(i);
    }
    void everyRowIsItsWindow() {
        QFETCH(int, row);
        // The int index is converted back to std::size_t to index the table.
        const WindowRow& r = WindowTable()[static_cast<std::size_t>(row)];
        // instance() must yield a window for every row. Nothing in this test is skipped.
        QWidget* window = r.instance();
        QVERIFY(window);
        QCOMPARE(window->objectName(), QString::fromLatin1(r.name));
        // Lookup by name must find this same instance, not another window with the same name.
        QCOMPARE(TopLevelWindow(QString::fromLatin1(r.name)), window);
        for (const MenuEntry& entry : r.openedBy)
            QVERIFY2(Picture(MenuRow(entry.menu).instance(), QString::fromLatin1(entry.button)),
                     entry.button);
    }

    void closeBoxOfAMethodWindowTerminates_data() {
        // Only rows of kind Method are listed, so menus and the other windows are not expected to
        // terminate.
        QTest::addColumn<QString>("window");
        for (const WindowRow& row : WindowTable())
            if (row.kind == WindowKind::Method)
                QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }

    void closeBoxOfAMethodWindowTerminates() {
        QFETCH(QString, window);
        QWidget* method = Window(window);
        if (!method)
            QSKIP("this method window is not part of this build yet");
        TerminateRecorder terminate;
        method->show();
        // Closing a method window, as its close box would, must cause exactly one termination
        // request.
        method->close();
        QCOMPARE(terminate.count, 1);
    }

    void otherWindowsOnlyHideWhenClosed_data() {
        QTest::addColumn<QString>("window");
        // These windows are not menus and not method windows. Closing one only hides it.
        for (const char* name : {"Form26", "EXISOSEIS", "EfficiencyForm", "Form31", "Form32"})
            QTest::newRow(name) << name;
    }

    void otherWindowsOnlyHideWhenClosed() {
        QFETCH(QString, window);
        QWidget* other = Window(window);
        if (!other)
            QSKIP("this window is not part of this build yet");
        TerminateRecorder terminate;
        other->show();
        // Unlike the menus, the close is accepted, so close() returns true.
        QVERIFY(other->close());
        QVERIFY(other->isHidden());
        QCOMPARE(terminate.count, 0);
        QVERIFY(Window(window)); // hidden, not destroyed
    }
};

// The test class is declared in this source file. The moc output included after it supplies the Qt
// meta-object code that Q_OBJECT and the test slots need.
NM_WINDOW_TEST_MAIN(ShellNavigationTest)
#include "shell_navigation_test.moc"
