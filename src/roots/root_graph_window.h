// What the four root-finding graphs share: the equation over the starting interval, the starting
// marks, and stepping the owning method window from the graph.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "common/graph_window.h"
#include "roots/root_window.h"

class QLineEdit;

// A mark the graph reads from a field of its method window: the prefix followed by the field's
// text names it; the value of that text places it on the x axis.
struct RootGraphMark {
    QString prefix;
    const char* field;
    QColor colour;
};

// How one root-finding graph differs from the others.
struct RootGraphProfile {
    const char* objectName;
    QString caption;
    QString chartTitle;
    const char* methodMenu;                // the "Μέθοδος" pop-up
    const char* solveItem;                 // its "Επίλυση μεθόδου..." command, F3
    const char* viewMenu;                  // the "Προβολή" pop-up
    std::vector<const char*> resultFields; // emptied when a graph is created
    const char* stepRadio;                 // the owner's step-mode radio button
    // The interval: [lowerField, upperField], or [-X0, X0] with X0 from lowerField.
    const char* lowerField;
    const char* upperField;
    bool symmetric;
    RootGraphMark lowerMark;              // placed at the interval's lower end
    RootGraphMark upperMark;              // placed at its upper end
    std::vector<RootGraphMark> stepMarks; // added after each step, in this order
};

// A root-finding graph. Its owner is the method window: the graph drives it only through its
// controls (result fields, radio buttons, Button1/Button3/Button6) by objectName.
class RootGraphWindow : public nm::GraphWindow {
    Q_OBJECT
  public:
    RootGraphWindow(const RootGraphProfile& profile, QWidget* owner);

    // The drawing part of the graph builder: the interval, the axes, the starting marks and the
    // curve of the equation. Throws a conversion, arithmetic or axis-range failure.
    void Build();

    // Creation: empties the owner's results and puts it in step mode, ready to confirm.
    void FormCreate();
    // Each activation confirms and starts the owner's method again (its first step).
    void FormActivate() override;
    // The F3 command: the owner's next step, then the marks of its new bounds and estimate.
    void SolveClick();
    void ShowGridClick() { SetGridVisible(true); }
    void HideGridClick() { SetGridVisible(false); }

    const RootGraphProfile& Profile() const { return profile_; }

  private:
    QLineEdit* OwnerEdit(const char* name) const;
    // The value of an owner field's text; a missing field reads as an empty text.
    double OwnerValue(const char* name) const;
    void SetOwnerEnabled(const char* name, bool enabled) const;
    // Performs the owner's button handler whatever the button's enabled state. A fault in it
    // is a fault of the graph's own handler: it stops the handler that performed the click.
    void PerformOwnerClick(void (nm::RootWindow::*handler)()) const;
    void AddFieldMark(const RootGraphMark& mark, double at);

    RootGraphProfile profile_;
};

// The blue of bounds and starting values, the red of the curve and of root estimates.
inline const QColor kBoundMarkColour = QColor(Qt::blue);
inline const QColor kRootMarkColour = QColor(Qt::red);
