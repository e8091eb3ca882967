// SPDX-License-Identifier: GPL-3.0-or-later
// The graphs of the four root-finding windows: each request opens a new graph window owned by
// its method window, draws the equation over the starting interval and steps the method.
#include "roots/root_graphs.h"

#include <QPointer>
#include <exception>

#include "common/handler_guard.h"
#include "common/message_box.h"
#include "roots/bisection_graph_window.h"
#include "roots/newton_graph_window.h"
#include "roots/regula_falsi_graph_window.h"
#include "roots/secant_graph_window.h"

namespace nm {

namespace {

// Creation (the graph's creation handler acts on the owner), then showing, which activates the
// graph and so confirms and starts the owner's method before anything is drawn.
template <class Graph> Graph* CreateAndShow(nm::RootWindow* owner) {
    auto* graph = new Graph(owner);
    graph->ShowActivated();
    return graph;
}

// A failure while drawing leaves the window open with what it drew and shows the error report.
template <class Graph> void OpenGraph(nm::RootWindow* owner) {
    if (!owner)
        return;
    QPointer<Graph> graph = CreateAndShow<Graph>(owner);
    if (graph)
        nm::RunGuarded([&] { graph->Build(); });
}

} // namespace

void OpenBisectionGraph(nm::RootWindow* owner) {
    OpenGraph<TForm5>(owner);
}
void OpenRegulaFalsiGraph(nm::RootWindow* owner) {
    OpenGraph<TForm15>(owner);
}
void OpenSecantGraph(nm::RootWindow* owner) {
    OpenGraph<TForm14>(owner);
}

void OpenNewtonGraph(nm::RootWindow* owner) {
    if (!owner)
        return;
    QPointer<TForm33> graph = CreateAndShow<TForm33>(owner);
    if (!graph)
        return;
    try {
        graph->Build();
    } catch (const std::exception&) {
        // The Newton-Raphson window reports any failure of its graph in its own words.
        nm::ShowMessage(QStringLiteral("Αδύνατον η εμφάνιση της γραφικής παράστασης"),
                        QStringLiteral("Σφάλμα"), nm::MessageIcon::Error);
    }
}

} // namespace nm
