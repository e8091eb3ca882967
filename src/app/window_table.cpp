// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the program once: name, chapter, kind, how it is made, the menu buttons that
// open it.
#include "app/window_table.h"

#include <QWidget>
#include <algorithm>
#include <type_traits>

#include "app/about_window.h"
#include "app/chapter_menus.h"
#include "app/help_viewer.h"
#include "app/main_menu.h"
#include "app/splash_window.h"
#include "app/window_set.h"
#include "direct/direct_window.h"
#include "direct/direct_windows.h"
#include "direct/pivoting_window.h"
#include "direct/tridiagonal_notice_window.h"
#include "eigen/eigen_windows.h"
#include "eigen/inverse_power_window.h"
#include "eigen/power_window.h"
#include "fitting/cubic_spline_window.h"
#include "fitting/fitting_windows.h"
#include "fitting/lagrange_graph_window.h"
#include "fitting/lagrange_window.h"
#include "fitting/least_squares_graph_window.h"
#include "fitting/least_squares_window.h"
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
#include "linear/gauss_seidel_window.h"
#include "linear/jacobi_window.h"
#include "linear/linear_windows.h"
#include "roots/bisection_graph_window.h"
#include "roots/bisection_window.h"
#include "roots/efficiency_window.h"
#include "roots/equation_window.h"
#include "roots/newton_graph_window.h"
#include "roots/newton_window.h"
#include "roots/regula_falsi_graph_window.h"
#include "roots/regula_falsi_window.h"
#include "roots/roots_windows.h"
#include "roots/secant_graph_window.h"
#include "roots/secant_window.h"

namespace nm {

namespace {

// The instance a row reads, and the plain making of a window that needs nothing else.
template <auto& instance> QWidget* Get() {
    // Templated on a reference to the global pointer itself, so each row's instance function reads
    // that global when it is called: null until the row's create has run, the window afterwards.
    // The pointer converts to QWidget*, so only a global whose class derives from QWidget compiles
    // here.
    return instance;
}
// Default-constructs the class the global points to and stores the result there;
// decltype(*instance) is a reference to that class, which remove_reference_t strips. For example,
// Make<Form2> amounts to Form2 = new TForm2, passing no arguments. Rows whose window needs a
// parent, another window or its member use their own lambda instead.
template <auto& instance> void Make() {
    instance = new std::remove_reference_t<decltype(*instance)>;
}

using enum WindowChapter;
using enum WindowKind;

// The row order is the creation order, and several create lambdas read windows made by earlier
// rows. Form32 and Form31 take Form20, Form5 takes Form3, Form14 Form6, Form15 Form4, Form33
// Form7, Form34 Form16, Form36 Form18, Form37 Form19 and Form38 Form29, while Form35 reads
// Form25->N14. Each of these rows must stay below the row that makes the window it reads; Form35
// dereferences Form25, so it must follow Form25's row. MenuRow and EntriesOf search this same
// table.
std::vector<WindowRow> BuildTable() {
    // Positions count within one menu, not by table order. The main menu's entries 0 to 7 come
    // from Form2, Form11, Form16, Form17, Form20, Form21, Form24 and Form41, which are scattered
    // through the table. Form25 and Form22 each list two entries in one menu, each entry with an
    // open function, so one window serves two buttons and opens on a different part for each.
    // Form1's create is null because the start-up makes the splash itself.
    return {
        {.name = "Form1",
         .chapter = Shell,
         .kind = Splash,
         .create = nullptr,
         .instance = Get<Form1>},
        {.name = "Form18",
         .chapter = Fitting,
         .kind = Method,
         .create = Make<Form18>,
         .instance = Get<Form18>,
         .openedBy = {{MenuWindow::Interpolation, 0, "Image8", "Lagrange"}},
         .helpPages = {"descritpion_of_lagrange_interpolation_polynominals.htm",
                       "usage_of_lagrange_interpolation_polynominals.htm"}},
        {.name = "Form19",
         .chapter = Fitting,
         .kind = Method,
         .create = Make<Form19>,
         .instance = Get<Form19>,
         .openedBy = {{MenuWindow::Interpolation, 1, "Image10", "Newton"}},
         .helpPages = {"description_of_newton_interpolation_polynominals.htm",
                       "usage_of_newton_interpolation_polynominals.htm"}},
        {.name = "Form20",
         .chapter = Direct,
         .kind = Method,
         .create = Make<Form20>,
         .instance = Get<Form20>,
         .openedBy = {{MenuWindow::Main, 4, "Image6"}},
         .helpPages = {"lu_factorization.htm", "decription_of_gaussian_elimination.htm",
                       "usage_of_gaussian_elimination.htm",
                       "description_of_doolittle_lu_factorization.htm",
                       "usage_of_doolittle_lu_factorization.htm",
                       "description_of_cholesky_lu_factorization.htm",
                       "usage_of_cholesky_lu_factorization.htm",
                       "description_of_tridiagonal_matrix.htm", "usage_of_tridiagonal_matrix.htm"}},
        {.name = "Form2",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form2>,
         .instance = Get<Form2>,
         .menuRole = MenuWindow::Roots,
         .openedBy = {{MenuWindow::Main, 0, "Image2"}}},
        {.name = "Form3",
         .chapter = Roots,
         .kind = Method,
         .create = Make<Form3>,
         .instance = Get<Form3>,
         .openedBy = {{MenuWindow::Roots, 0, "Image10", "Διχοτόμησης"}},
         .helpPages = {"description_of_bisect_method.htm", "usage_of_bisect_method.htm"}},
        {.name = "Form4",
         .chapter = Roots,
         .kind = Method,
         .create = Make<Form4>,
         .instance = Get<Form4>,
         .openedBy = {{MenuWindow::Roots, 2, "Image12", "Regula Falsi"}},
         .helpPages = {"description_of_regula_falsi_method.htm",
                       "usage_of_regula_falsi_method.htm"}},
        {.name = "Form6",
         .chapter = Roots,
         .kind = Method,
         .create = Make<Form6>,
         .instance = Get<Form6>,
         .openedBy = {{MenuWindow::Roots, 1, "Image11", "Τέμνουσας"}},
         .helpPages = {"description_of_secant_method.htm", "usage_of_secant_method.htm"}},
        {.name = "Form7",
         .chapter = Roots,
         .kind = Method,
         .create = Make<Form7>,
         .instance = Get<Form7>,
         .openedBy = {{MenuWindow::Roots, 3, "Image13", "Newton"}},
         .helpPages = {"description_of_newton_raphson_method.htm",
                       "usage_of_newton_raphson_method.htm"}},
        {.name = "EfficiencyForm",
         .chapter = Roots,
         .kind = Helper,
         .create = Make<EfficiencyForm>,
         .instance = Get<EfficiencyForm>},
        {.name = "ASKHSEIS",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<ASKHSEIS>,
         .instance = Get<ASKHSEIS>,
         .menuRole = MenuWindow::Main},
        {.name = "Form17",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form17>,
         .instance = Get<Form17>,
         .menuRole = MenuWindow::Interpolation,
         .openedBy = {{MenuWindow::Main, 3, "Image5"}}},
        {.name = "Form16",
         .chapter = Fitting,
         .kind = Method,
         .create = Make<Form16>,
         .instance = Get<Form16>,
         .openedBy = {{MenuWindow::Main, 2, "Image4"}},
         .helpPages = {"description_of_least_squares_polynominal_approximation.htm",
                       "usage_of_least_squares_polynominal_approximation.htm"}},
        {.name = "Form11",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form11>,
         .instance = Get<Form11>,
         .menuRole = MenuWindow::Linear,
         .openedBy = {{MenuWindow::Main, 1, "Image3"}}},
        {.name = "Form12",
         .chapter = Linear,
         .kind = Method,
         .create = Make<Form12>,
         .instance = Get<Form12>,
         .openedBy = {{MenuWindow::Linear, 0, "Image5", "Jacobi"}},
         .helpPages = {"description_of_jacobi_method.htm", "usage_of_jacobi_method.htm"}},
        {.name = "Form13",
         .chapter = Linear,
         .kind = Method,
         .create = Make<Form13>,
         .instance = Get<Form13>,
         .openedBy = {{MenuWindow::Linear, 1, "Image6", "Gauss-Seidel"}},
         .helpPages = {"description_of_gauss_seidel_method.htm",
                       "usage_of_gauss_seidel_method.htm"}},
        {.name = "Form25",
         .chapter = Integration,
         .kind = Method,
         .create = Make<Form25>,
         .instance = Get<Form25>,
         .openedBy = {{MenuWindow::Integration, 0, "Image10", "Τραπεζίου",
                       [] { Form25->OpenOnPart(TForm25::Trapezoid); }},
                      {MenuWindow::Integration, 1, "Image12", "Simpson",
                       [] { Form25->OpenOnPart(TForm25::Simpson); }}},
         .helpPages = {"description_of_trapezoid_rule.htm", "usage_of_trapezoid_rule.htm",
                       "description_of_simpson_rule.htm", "usage_of_simpson_rule.htm"}},
        {.name = "Form21",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form21>,
         .instance = Get<Form21>,
         .menuRole = MenuWindow::Eigen,
         .openedBy = {{MenuWindow::Main, 5, "Image7"}}},
        {.name = "Form22",
         .chapter = Eigen,
         .kind = Method,
         .create = Make<Form22>,
         .instance = Get<Form22>,
         .openedBy = {{MenuWindow::Eigen, 0, "Image8", "Μέθοδος δύναμης",
                       [] { Form22->OpenOnPanel(TForm22::Basic); }},
                      {MenuWindow::Eigen, 1, "Image11", "Μετατοπισμένη μέθοδο δύναμης",
                       [] { Form22->OpenOnPanel(TForm22::Shifted); }}},
         .helpPages = {"description_of_basic_power_method.htm", "usage_of_basic_power_method.htm",
                       "description_of_shifted_power_method.htm",
                       "usage_of_shifted_power_method.htm"}},
        {.name = "Form23",
         .chapter = Eigen,
         .kind = Method,
         .create = Make<Form23>,
         .instance = Get<Form23>,
         .openedBy = {{MenuWindow::Eigen, 2, "Image12", "Αντίστροφη μέθοδος δύναμης"}},
         .helpPages = {"description_of_inverse_power_method.htm",
                       "usage_of_inverse_power_method.htm"}},
        {.name = "Form24",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form24>,
         .instance = Get<Form24>,
         .menuRole = MenuWindow::Integration,
         .openedBy = {{MenuWindow::Main, 6, "Image8"}}},
        {.name = "Form28",
         .chapter = Shell,
         .kind = Menu,
         .create = Make<Form28>,
         .instance = Get<Form28>,
         .menuRole = MenuWindow::Splines,
         .openedBy = {{MenuWindow::Interpolation, 2, "Image11", "Παρεμβολή με splines"}}},
        {.name = "Form32",
         .chapter = Direct,
         .kind = Helper,
         .create = [] { Form32 = new TForm32(Form20, Form20); },
         .instance = Get<Form32>},
        {.name = "Form29",
         .chapter = Fitting,
         .kind = Method,
         .create = Make<Form29>,
         .instance = Get<Form29>,
         .openedBy = {{MenuWindow::Splines, 0, "Image7", "Τμηματική γραμμική παρεμβολή"}},
         .helpPages = {"description_of_piecewise_linear_interpolation.htm",
                       "usage_of_piecewise_linear_interpolation.htm"}},
        {.name = "Form30",
         .chapter = Fitting,
         .kind = Method,
         .create = Make<Form30>,
         .instance = Get<Form30>,
         .openedBy = {{MenuWindow::Splines, 1, "Image9", "Κυβικές splines"}},
         .helpPages = {"description_of_piecewise_cubic_interpolation.htm",
                       "usage_of_piecewise_cubic_interpolation.htm"}},
        {.name = "Form31",
         .chapter = Direct,
         .kind = Helper,
         .create = [] { Form31 = new TForm31(Form20, Form20); },
         .instance = Get<Form31>},
        {.name = "Form26",
         .chapter = Shell,
         .kind = Helper,
         .create = Make<Form26>,
         .instance = Get<Form26>},
        {.name = "Form27",
         .chapter = Shell,
         .kind = Helper,
         .create = Make<Form27>,
         .instance = Get<Form27>},
        {.name = "EXISOSEIS",
         .chapter = Roots,
         .kind = Helper,
         .create = Make<EXISOSEIS>,
         .instance = Get<EXISOSEIS>},
        {.name = "Form5",
         .chapter = Roots,
         .kind = Graph,
         .create = [] { Form5 = new TForm5(Form3); },
         .instance = Get<Form5>},
        {.name = "Form14",
         .chapter = Roots,
         .kind = Graph,
         .create = [] { Form14 = new TForm14(Form6); },
         .instance = Get<Form14>},
        {.name = "Form15",
         .chapter = Roots,
         .kind = Graph,
         .create = [] { Form15 = new TForm15(Form4); },
         .instance = Get<Form15>},
        {.name = "Form33",
         .chapter = Roots,
         .kind = Graph,
         .create = [] { Form33 = new TForm33(Form7); },
         .instance = Get<Form33>},
        {.name = "Form34",
         .chapter = Fitting,
         .kind = Graph,
         .create = [] { Form34 = new TForm34(Form16); },
         .instance = Get<Form34>},
        {.name = "Form35",
         .chapter = Integration,
         .kind = Graph,
         .create = [] { Form35 = new TForm35(Form25, Form25->N14); },
         .instance = Get<Form35>},
        {.name = "Form36",
         .chapter = Fitting,
         .kind = Graph,
         .create = [] { Form36 = new TForm36(Form18, Form18); },
         .instance = Get<Form36>},
        {.name = "Form37",
         .chapter = Fitting,
         .kind = Graph,
         .create = [] { Form37 = new TForm37(Form19, Form19); },
         .instance = Get<Form37>},
        {.name = "Form38",
         .chapter = Fitting,
         .kind = Graph,
         .create = [] { Form38 = new TForm38(Form29); },
         .instance = Get<Form38>},
        {.name = "Form39",
         .chapter = Integration,
         .kind = Method,
         .create = Make<Form39>,
         .instance = Get<Form39>,
         .openedBy = {{MenuWindow::Integration, 2, "Image13", "Romberg "}},
         .helpPages = {"description_of_romberg_method.htm", "usage_of_romberg_method.htm"}},
        {.name = "Form40",
         .chapter = Integration,
         .kind = Method,
         .create = Make<Form40>,
         .instance = Get<Form40>,
         .openedBy = {{MenuWindow::Integration, 3, "Image14", "Αναδρομικός τύπος Τραπεζίου"}},
         .helpPages = {"description_of_recursive_trapezoid_rule.htm",
                       "usage_of_recursive_trapezoid_rule.htm"}},
        {.name = "Form41",
         .chapter = Integration,
         .kind = Method,
         .create = Make<Form41>,
         .instance = Get<Form41>,
         .openedBy = {{MenuWindow::Main, 7, "Image10"}},
         .helpPages = {"description_of_richardson_extrapolation.htm",
                       "usage_of_richardson_extrapolation.htm"}},
    };
}

} // namespace

// The table is built on the first call and kept for the rest of the program; a function-local
// static is initialised once, even if it is first reached from several threads. Because the vector
// is never changed afterwards, the addresses of its rows and of their entries stay valid, which
// the pointers held in each MenuTarget depend on.
const std::vector<WindowRow>& WindowTable() {
    static const std::vector<WindowRow> table = BuildTable();
    return table;
}

// Returns the first row whose menuRole equals menu. The result of find_if is dereferenced
// directly, so menu must be a role that some row declares. In the table, Main, Roots, Linear,
// Interpolation, Splines, Eigen and Integration are each declared by exactly one row.
const WindowRow& MenuRow(MenuWindow menu) {
    const auto& table = WindowTable();
    return *std::find_if(table.begin(), table.end(),
                         [menu](const WindowRow& row) { return row.menuRole == menu; });
}

// Scans every row's openedBy list and keeps the entries that belong to this menu, each paired with
// the row of the window it opens. One row may give more than one entry, as Form25 gives
// Integration positions 0 and 1.
std::vector<MenuTarget> EntriesOf(MenuWindow menu) {
    std::vector<MenuTarget> targets;
    // Rows are visited in table order, and within a row its entries in the order listed; only the
    // sort below puts them into menu order.
    for (const WindowRow& row : WindowTable())
        for (const MenuEntry& entry : row.openedBy)
            if (entry.menu == menu)
                targets.push_back({&entry, &row});
    // The table is in creation order, not menu order, so the entries are sorted by position. The
    // Roots menu's entries arrive as Form3 (0), Form4 (2), Form6 (1), Form7 (3) and leave as
    // Form3, Form6, Form4, Form7. std::sort is not stable, but within each menu the table's
    // positions differ, so the result has one order.
    std::sort(targets.begin(), targets.end(), [](const MenuTarget& a, const MenuTarget& b) {
        return a.entry->position < b.entry->position;
    });
    // The returned pointers point into the static table, so they stay valid after this vector is
    // gone.
    return targets;
}

// Reads the instance at click time rather than when the menu was made, so a menu created before
// the window it opens still reaches that window once it exists.
void OpenFromMenu(const MenuTarget& target, QWidget* menu) {
    QWidget* window = target.row->instance();
    // A window not yet made leaves everything as it is, including the menu, which stays visible.
    if (!window)
        return;
    // An entry with its own open function calls it in place of show. For example, Eigen entries 0
    // and 1 both reach Form22 but pass Basic or Shifted to OpenOnPanel.
    if (target.entry->open)
        target.entry->open();
    else
        window->show();
    // Every successful open hides the menu it came from, whichever of the two ways above opened
    // the window.
    menu->hide();
}

} // namespace nm
