// The bisection graph: the equation over [A, B], the bounds and midpoints of each step.
#include "roots/bisection_graph_window.h"

namespace {

RootGraphProfile BisectionProfile() {
    return {"Form5",
            QStringLiteral("Γραφική παράσταση - Μέθοδος διχοτόμησης"),
            QStringLiteral("Μέθοδος διχοτόμησης"),
            "N1",
            "N2",
            "N3",
            {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
            "RadioButton3",
            "Edit6",
            "Edit7",
            false,
            {QStringLiteral("x1: "), "Edit6", kBoundMarkColour},
            {QStringLiteral("x2: "), "Edit7", kBoundMarkColour},
            {{QStringLiteral("x1: "), "Edit4", kBoundMarkColour},
             {QStringLiteral("x2: "), "Edit5", kBoundMarkColour},
             {QStringLiteral("Ρίζα: "), "Edit1", kRootMarkColour}}};
}

} // namespace

TForm5::TForm5(QWidget* owner) : RootGraphWindow(BisectionProfile(), owner) {}
