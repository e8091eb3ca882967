// What the four root-finding graphs share: curve over the starting interval, marks, stepping.
#include "roots/root_graph_window.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QRadioButton>

#include "common/numeric_field.h"
#include "roots/equation_window.h"

RootGraphWindow::RootGraphWindow(const RootGraphProfile& profile, QWidget* owner)
    : GraphWindow(profile.objectName, profile.caption, profile.chartTitle, owner, "N3"),
      profile_(profile) {
    QMenu* method = AddMenu(profile_.methodMenu, QStringLiteral("Μέθοδος"));
    AddCommand(method, profile_.solveItem, QStringLiteral("Επίλυση μεθόδου..."),
               QKeySequence(Qt::Key_F3), [this] { SolveClick(); });
    AddGridMenu(profile_.viewMenu, "N4", "N5");
    FormCreate();
}

QLineEdit* RootGraphWindow::OwnerEdit(const char* name) const {
    return Owner() ? Owner()->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
}

double RootGraphWindow::OwnerValue(const char* name) const {
    const QLineEdit* field = OwnerEdit(name);
    return nm::ParseFloat(nm::ToStd(field ? field->text() : QString()));
}

void RootGraphWindow::SetOwnerEnabled(const char* name, bool enabled) const {
    if (!Owner())
        return;
    if (auto* button = Owner()->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        button->setEnabled(enabled);
}

void RootGraphWindow::PerformOwnerClick(void (nm::RootWindow::*handler)()) const {
    // Called directly rather than through the button: the button's own guard would report a
    // failed conversion and let this handler carry on with a second step on the same faulty
    // texts, where the failure must end it.
    if (auto* owner = qobject_cast<nm::RootWindow*>(Owner()))
        (owner->*handler)();
}

void RootGraphWindow::FormCreate() {
    if (!Owner())
        return;
    for (const char* name : profile_.resultFields)
        if (QLineEdit* field = OwnerEdit(name))
            field->clear();
    if (auto* radio = Owner()->findChild<QRadioButton*>(QString::fromLatin1(profile_.stepRadio))) {
        radio->click();
        radio->setChecked(true);
    }
    SetOwnerEnabled("Button1", true);
}

void RootGraphWindow::FormActivate() {
    PerformOwnerClick(&nm::RootWindow::Button1Click);
    SetOwnerEnabled("Button1", false);
    SetOwnerEnabled("Button3", true);
    PerformOwnerClick(&nm::RootWindow::Button3Click);
    SetOwnerEnabled("Button3", false);
}

void RootGraphWindow::AddFieldMark(const RootGraphMark& mark, double at) {
    const QLineEdit* field = OwnerEdit(mark.field);
    AddMark(at, 0.0, mark.prefix + (field ? field->text() : QString()), mark.colour);
}

void RootGraphWindow::Build() {
    double lower = 0.0;
    double upper = 0.0;
    if (profile_.symmetric) {
        const double x0 = OwnerValue(profile_.lowerField);
        lower = -x0;
        upper = x0;
    } else {
        lower = OwnerValue(profile_.lowerField);
        upper = OwnerValue(profile_.upperField);
    }
    SetHorizontalMinimum(lower);
    SetHorizontalMaximum(upper);
    SetAutomaticScaling(true);
    SetGridCentred(true);
    SetGridVisible(true);
    AddFieldMark(profile_.lowerMark, lower);
    AddFieldMark(profile_.upperMark, upper);
    DrawCurve(
        lower, upper, [](double x) { return EvaluateEquation(x); }, kRootMarkColour);
}

void RootGraphWindow::SolveClick() {
    SetOwnerEnabled("Button6", true);
    PerformOwnerClick(&nm::RootWindow::Button6Click);
    for (const RootGraphMark& mark : profile_.stepMarks) {
        // The field's text names the mark and its value places it; an empty or unconvertible
        // text stops the command here.
        const double at = OwnerValue(mark.field);
        AddFieldMark(mark, at);
    }
}
