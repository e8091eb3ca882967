// The secant graph: the equation between X0 and X1, the points of each step.
#include "roots/secant_graph_window.h"

namespace {

RootGraphProfile SecantProfile() {
    return {"Form14",
            QStringLiteral("Γραφική παράσταση - Μέθοδος Τέμνουσας"),
            QStringLiteral("Μέθοδος Τέμνουσας"),
            "N1",
            "N2",
            "N3",
            {"Edit1", "Edit2", "Edit3", "Edit4"},
            "RadioButton1",
            "Edit6",
            "Edit7",
            false,
            {QStringLiteral("x0: "), "Edit6", kBoundMarkColour},
            {QStringLiteral("x1: "), "Edit7", kBoundMarkColour},
            {{QStringLiteral("Ρίζα 1ης επανάληψης: "), "Edit3", kRootMarkColour},
             {QStringLiteral("x: "), "Edit4", kBoundMarkColour},
             {QStringLiteral("Εξαγόμενη Ρίζα: "), "Edit1", kRootMarkColour}}};
}

} // namespace

TForm14::TForm14(QWidget* owner) : RootGraphWindow(SecantProfile(), owner) {}
