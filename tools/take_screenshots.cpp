// SPDX-License-Identifier: GPL-3.0-or-later
// Retakes the README's screenshots: each window brought to a telling state and grabbed to a PNG.
//
// Run under a real window system (Xvfb will do) so that fonts and styles are those a student
// sees: `xvfb-run -a -s "-screen 0 1366x768x24" build/take_screenshots docs/screenshots`. A help
// page named as a second argument is shown in the help viewer and saved as help_page.png.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "app/app_style.h"
#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "common/graph_window.h"
#include "common/matrix_grid.h"
#include "common/message_box.h"
#include "common/picture_label.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "fitting/cubic_spline_window.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_graph_window.h"
#include "fitting/lagrange_window.h"
#include "fitting/newton_interpolation_graph_window.h"
#include "fitting/newton_interpolation_window.h"
#include "fitting/piecewise_linear_graph_window.h"
#include "fitting/piecewise_linear_window.h"
#include "integration/integration_windows.h"
#include "integration/recursive_trapezoid_window.h"
#include "integration/richardson_window.h"
#include "integration/romberg_window.h"
#include "integration/trapezoid_graph_window.h"
#include "integration/trapezoid_simpson_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "roots/bisection_window.h"
#include "roots/equation_window.h"
#include "roots/newton_window.h"
#include "roots/root_graph_window.h"
#include "roots/root_graphs.h"
#include "roots/roots_windows.h"

using namespace nm;

namespace {

QString outputFolder;

void Settle(int ms = 300) {
    QTimer wait;
    wait.setSingleShot(true);
    wait.start(ms);
    while (wait.isActive())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The window's own area, without the frame the window system draws around it.
void Save(QWidget* window, const char* file) {
    window->show();
    window->raise();
    window->activateWindow();
    Settle();
    const QString path = QDir(outputFolder).filePath(QString::fromLatin1(file));
    if (!window->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

// A key pressed in the window, where its focus is, once the window is active.
void PressKey(QWidget* window, Qt::Key key) {
    window->activateWindow();
    Settle();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
    Settle(100);
}

template <class T> T* Find(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// A menu's picture button clicked: the window the window table names for it opens.
void ClickPicture(QWidget* menu, const char* name) {
    if (auto* picture = Find<PictureLabel>(menu, name))
        Q_EMIT picture->clicked();
}

void Type(QWidget* window, const char* name, const QString& text) {
    if (auto* field = Find<QLineEdit>(window, name))
        field->setText(text);
}

void EnterPolynomial(const QStringList& coefficients) {
    static const char* const fields[8] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                          "Edit5", "Edit6", "Edit8", "Edit9"};
    EXISOSEIS->show();
    EXISOSEIS->BitBtn2Click();
    EXISOSEIS->show();
    Find<QListWidget>(EXISOSEIS, "ListBox1")->setCurrentRow(0);
    EXISOSEIS->ListBox1Click();
    EXISOSEIS->Button1Click();
    Type(EXISOSEIS, "Edit7", QString::number(coefficients.size() - 1));
    EXISOSEIS->Button2Click();
    for (int i = 0; i < coefficients.size(); ++i)
        Type(EXISOSEIS, fields[i], coefficients[i]);
    EXISOSEIS->BitBtn1Click();
}

// Eight points typed into an interpolation window's rows.
void EnterEightPoints(PointEntryWindow* window) {
    static const char* const xs[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    static const char* const ys[8] = {"1", "3", "2", "5", "4", "4,5", "1", "0"};
    for (int i = 0; i < 8; ++i) {
        window->PointX(i)->setText(QString::fromLatin1(xs[i]));
        window->PointY(i)->setText(QString::fromLatin1(ys[i]));
    }
}

// The graph a window's request made, saved with its points shown once.
template <class Graph, class Owner>
void SaveNewGraph(Owner* owner, const QList<Graph*>& before, const char* file) {
    for (Graph* graph : owner->template findChildren<Graph*>()) {
        if (before.contains(graph))
            continue;
        graph->ShowPoints();
        Settle(500);
        Save(graph, file);
        graph->close();
    }
}

// The settings of a root-finding window, confirmed, in the chosen run mode.
void Prepare(RootWindow* window, const QString& first, const QString& second, const QString& n,
             const QString& eps, bool stepMode) {
    window->show();
    Settle(100);
    Find<QCheckBox>(window, "CheckBox1")->setChecked(true);
    Find<QCheckBox>(window, "CheckBox2")->setChecked(true);
    Type(window, "Edit6", first);
    if (!second.isNull())
        Type(window, "Edit7", second);
    Type(window, "Edit10", n);
    Type(window, "Edit11", eps);
    (stepMode ? window->StepRadio() : window->DirectRadio())->setChecked(true);
    window->Button1Click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    outputFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Verdict boxes would wait for a click: the pictures show the windows, not the boxes.
    SetMessageHandler([](const QString&, const QString&, MessageIcon) {});
    ApplyApplicationStyle();
    CreateWindowSet();
    Form1->hide();
    // A pointer resting on a button would light it up.
    QCursor::setPos(0, 0);

    ASKHSEIS->show();
    ASKHSEIS->Image2MouseMove();
    Save(ASKHSEIS, "main_menu_hover.png");
    ASKHSEIS->hide();

    Save(Form2, "chapter_menu_roots.png");
    Form2->hide();

    // The same menus worked by keyboard: the focus frame on a chapter with its methods listed,
    // and a chapter menu's button lit where the arrow keys brought the focus.
    ASKHSEIS->show();
    Settle(100);
    PressKey(ASKHSEIS, Qt::Key_Down);
    Save(ASKHSEIS, "main_menu_keyboard.png");
    ASKHSEIS->hide();
    Form11->show();
    Settle(100);
    PressKey(Form11, Qt::Key_Down);
    Save(Form11, "chapter_menu_keyboard.png");
    Form11->hide();

    // Bisection on x³ − 2x − 5 over [2, 3], run at once.
    EnterPolynomial({"-5", "-2", "0", "1"});
    Prepare(Form3, "2", "3", "100", "0,0001", false);
    Form3->Button3Click();
    Save(Form3, "bisection_window.png");

    // Its graph on x² − 2 over [0, 2], three steps in.
    Form3->Button2Click();
    EnterPolynomial({"-2", "0", "1"});
    Prepare(Form3, "0", "2", "100", "0,001", true);
    const auto before = Form3->findChildren<RootGraphWindow*>();
    OpenBisectionGraph(Form3);
    Settle(1500);
    for (RootGraphWindow* graph : Form3->findChildren<RootGraphWindow*>()) {
        if (before.contains(graph))
            continue;
        for (int i = 0; i < 3; ++i)
            graph->SolveClick();
        Save(graph, "graph_bisection.png");
        graph->close();
    }
    Form3->hide();

    // The entry window reopened over an accepted cubic: its ready notice is on show.
    EnterPolynomial({"-5", "-2", "0", "1"});
    Save(EXISOSEIS, "equation_window.png");
    EXISOSEIS->hide();

    // Newton-Raphson from 2, two steps.
    Prepare(Form7, "2", QString(), "100", "0,0000001", true);
    Form7->Button3Click();
    Form7->Button6Click();
    Save(Form7, "newton_window.png");
    Form7->hide();

    // Jacobi on a diagonally dominant 7 × 7 system, 25 sweeps.
    const QStringList a[7] = {
        {"10", "-1", "2", "0", "1", "0", "0,5"}, {"-1", "11", "-1", "3", "0", "1", "0"},
        {"2", "-1", "10", "-1", "2", "0", "1"},  {"0", "3", "-1", "8", "-2", "0", "0"},
        {"1", "0", "2", "-2", "9", "1", "-1"},   {"0", "1", "0", "0", "1", "5", "-1"},
        {"0,5", "0", "1", "0", "-1", "-1", "6"}};
    const QStringList b{"17,75", "-25,5", "34", "-13,5", "13,25", "9,25", "-4,75"};
    Form12->show();
    Settle(100);
    Type(Form12, "Edit1", "7");
    Find<QPushButton>(Form12, "BitBtn1")->click();
    for (int i = 0; i < 7; ++i) {
        for (int j = 0; j < 7; ++j)
            Type(Form12, qPrintable(QStringLiteral("A%1%2").arg(i + 1).arg(j + 1)), a[i][j]);
        Type(Form12, qPrintable(QStringLiteral("X%1").arg(i + 1)), "0");
        Type(Form12, qPrintable(QStringLiteral("B%1").arg(i + 1)), b[i]);
    }
    Type(Form12, "Edit3", "25");
    Find<QPushButton>(Form12, "BitBtn2")->click();
    Save(Form12, "jacobi_window.png");
    Form12->hide();

    // The power method, three steps on a symmetric 4 × 4 matrix; its estimate copied to the
    // shifted panel as the shift, and three shifted steps from there.
    Form21->show();
    ClickPicture(Form21, "Image8");
    Settle(100);
    Type(Form22, "Edit1", "4");
    Form22->Button1Click();
    Form22->StringGrid1->SetTexts(
        {{"4", "1", "0", "0"}, {"1", "3", "1", "0"}, {"0", "1", "2", "1"}, {"0", "0", "1", "1"}});
    Type(Form22, "Edit3", "10");
    Form22->CheckBox1->click();
    for (int i = 0; i < 3; ++i)
        Form22->Button2->click();
    Form22->Button4->click();
    Type(Form22, "Edit4", "10");
    Form22->CheckBox2->click();
    for (int i = 0; i < 3; ++i)
        Form22->Button3->click();
    Save(Form22, "power_window.png");
    Form22->hide();
    // The inverse power method on a symmetric 4 × 4 matrix, four steps of ten made one by one.
    const QStringList eigenRows[4] = {
        {"4", "1", "0", "0"}, {"1", "3", "1", "0"}, {"0", "1", "2", "1"}, {"0", "0", "1", "1"}};
    Form21->show();
    ClickPicture(Form21, "Image12");
    Settle(100);
    Type(Form23, "Edit1", "4");
    Form23->Button1Click();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            Form23->StringGrid1->SetText(i + 1, j + 1, eigenRows[i][j]);
    Type(Form23, "Edit2", "10");
    Find<QCheckBox>(Form23, "CheckBox1")->click();
    for (int i = 0; i < 4; ++i)
        Form23->Button2Click();
    Save(Form23, "inverse_power_window.png");
    Form23->hide();

    // Trapezoid on x·sin x / (1 − 2α·cos x + α²), α = 0,5, over [0, π], 8 subintervals; Simpson
    // on e^−(x² + x + 1) over [0, 1], 10 subintervals; then the trapezoid graph.
    Form24->show();
    ClickPicture(Form24, "Image12");
    Settle(100);
    Find<QToolButton>(Form25, "CSpinButton1Down")->click();
    Type(Form25, "Edit1", "0");
    Type(Form25, "Edit2", "1");
    Type(Form25, "Edit3", "1");
    Type(Form25, "Edit4", "1");
    Type(Form25, "Edit5", "0,5");
    Type(Form25, "Edit15", "8");
    Form25->Button5Click();
    for (int i = 0; i < 2; ++i)
        Find<QToolButton>(Form25, "CSpinButton2Down")->click();
    Type(Form25, "Edit8", "0");
    Type(Form25, "Edit10", "1");
    Type(Form25, "Edit12", "1");
    Type(Form25, "Edit13", "1");
    Type(Form25, "Edit14", "1");
    Type(Form25, "Edit17", "10");
    Form25->Button6Click();
    Save(Form25, "trapezoid_simpson_window.png");
    const auto graphsBefore = Form25->findChildren<TForm35*>();
    Form25->N14Click();
    for (TForm35* graph : Form25->findChildren<TForm35*>()) {
        if (graphsBefore.contains(graph))
            continue;
        Settle(500);
        Save(graph, "graph_trapezoid.png");
        graph->close();
    }
    Form25->hide();

    // Romberg on x·sin x / (1 − 2α·cos x + α²), α = 0,5, over [0, π], down to 1E-10.
    Form39->show();
    Settle(100);
    Find<QToolButton>(Form39, "CSpinButton1Down")->click();
    Type(Form39, "Edit1", "0");
    Type(Form39, "Edit2", "1");
    Type(Form39, "Edit3", "1");
    Type(Form39, "Edit4", "1");
    Type(Form39, "Edit7", "0,5");
    Find<QCheckBox>(Form39, "CheckBox1")->setChecked(true);
    Type(Form39, "Edit5", "10");
    Find<QCheckBox>(Form39, "CheckBox2")->setChecked(true);
    Type(Form39, "Edit6", "0,0000000001");
    Form39->Button1Click();
    Save(Form39, "romberg_window.png");
    Form39->hide();

    // The recursive trapezoid list of e^−(x² + x + 1) over [0, 1], eight levels. The window is
    // cleared when it becomes active, so it is brought forward before it is filled.
    Form40->show();
    Form40->activateWindow();
    Settle(300);
    Find<QToolButton>(Form40, "CSpinButton1Down")->click();
    Find<QToolButton>(Form40, "CSpinButton1Down")->click();
    Type(Form40, "Edit1", "0");
    Type(Form40, "Edit2", "1");
    Type(Form40, "Edit4", "1");
    Type(Form40, "Edit5", "1");
    Type(Form40, "Edit6", "1");
    Find<QCheckBox>(Form40, "CheckBox1")->setChecked(true);
    Type(Form40, "Edit3", "8");
    Form40->Button1Click();
    Save(Form40, "recursive_trapezoid_window.png");
    Form40->hide();

    // Richardson: the derivative of cos²x at π/4.
    Form41->show();
    Settle(100);
    for (int i = 0; i < 2; ++i)
        Find<QToolButton>(Form41, "CSpinButton1Down")->click();
    Type(Form41, "Edit1", "1");
    Type(Form41, "Edit4", "4");
    Type(Form41, "Edit2", "0,0000001");
    Type(Form41, "Edit3", "0,0000001");
    Form41->Button1Click();
    Save(Form41, "richardson_window.png");
    Form41->hide();

    // Lagrange and Newton interpolation through eight points, each evaluated at 2,5, and their
    // graphs with the points shown.
    Form17->show();
    ClickPicture(Form17, "Image8");
    Settle(100);
    Type(Form18, "Edit25", "8");
    Form18->BitBtn1Click();
    EnterEightPoints(Form18);
    Form18->Button1Click();
    Type(Form18, "Edit28", "2,5");
    Form18->Button3Click();
    Save(Form18, "lagrange_window.png");
    const auto lagrangeGraphs = Form18->findChildren<TForm36*>();
    Form18->N12Click();
    SaveNewGraph(Form18, lagrangeGraphs, "graph_lagrange.png");
    Form18->hide();

    Form17->show();
    ClickPicture(Form17, "Image10");
    Settle(100);
    Type(Form19, "Edit25", "8");
    Form19->Button2Click();
    EnterEightPoints(Form19);
    Form19->Button7Click();
    Type(Form19, "Edit28", "2,5");
    Form19->Button1Click();
    Save(Form19, "newton_interpolation_window.png");
    const auto newtonGraphs = Form19->findChildren<TForm37*>();
    Form19->N13Click();
    SaveNewGraph(Form19, newtonGraphs, "graph_newton_interpolation.png");
    Form19->hide();

    // Piecewise linear interpolation and cubic splines through the same eight points, the first
    // evaluated at 2,5 and drawn.
    Form28->show();
    ClickPicture(Form28, "Image7");
    Settle(100);
    Type(Form29, "Edit25", "8");
    Form29->BitBtn1Click();
    EnterEightPoints(Form29);
    Form29->Button1Click();
    Type(Form29, "Edit28", "2,5");
    Form29->Button3Click();
    Save(Form29, "piecewise_linear_window.png");
    const auto piecewiseGraphs = Form29->findChildren<TForm38*>();
    Form29->N12Click();
    for (TForm38* graph : Form29->findChildren<TForm38*>()) {
        if (piecewiseGraphs.contains(graph))
            continue;
        Settle(500);
        Save(graph, "graph_piecewise_linear.png");
        graph->close();
    }
    Form29->hide();

    Form28->show();
    ClickPicture(Form28, "Image9");
    Settle(100);
    Type(Form30, "Edit25", "8");
    Form30->BitBtn1Click();
    EnterEightPoints(Form30);
    Form30->Button1Click();
    Save(Form30, "cubic_spline_window.png");
    Form30->hide();

    // The help viewer on a page given on the command line, to look at a page as a student will.
    if (argc > 2) {
        OpenHelpPage(QString::fromLocal8Bit(argv[2]));
        Settle(800);
        Save(Form26, "help_page.png");
    }
    return 0;
}
