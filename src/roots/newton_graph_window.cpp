// The Newton-Raphson graph: the equation over [-X0, X0], the iterates of each step.
#include "roots/newton_graph_window.h"

namespace {

RootGraphProfile NewtonProfile() {
    // The "Προβολή" pop-up comes first in this graph's names, so its F3 command is N3.
    return {"Form33",
            QStringLiteral("Γραφική Παράσταση - Μέθοδος Newton"),
            QStringLiteral("Μέθοδος Newton"),
            "N2",
            "N3",
            "N1",
            {"Edit1", "Edit2", "Edit3", "Edit5", "Edit7"},
            "RadioButton1",
            "Edit6",
            "Edit6",
            true,
            {QStringLiteral("-x0: "), "Edit6", kBoundMarkColour},
            {QStringLiteral("x0: "), "Edit6", kBoundMarkColour},
            {{QStringLiteral("x1: "), "Edit3", kBoundMarkColour},
             {QStringLiteral("Ρίζα: "), "Edit1", kRootMarkColour}}};
}

} // namespace

TForm33::TForm33(QWidget* owner) : RootGraphWindow(NewtonProfile(), owner) {}
