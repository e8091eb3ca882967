// The regula falsi graph: the equation over [A, B], the bounds and chord points of each step.
#include "roots/regula_falsi_graph_window.h"

namespace {

RootGraphProfile RegulaFalsiProfile() {
    return {"Form15",
            QStringLiteral("Γραφική παράσταση - Μέθοδος Regula Falsi"),
            QStringLiteral("Μέθοδος Regula Falsi"),
            "N1",
            "N2",
            "N3",
            {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"},
            "RadioButton1",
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

TForm15::TForm15(QWidget* owner) : RootGraphWindow(RegulaFalsiProfile(), owner) {}
