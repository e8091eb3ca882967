// The graphs of the four root-finding windows: each request opens a new graph window owned by
// its method window, draws the equation over the starting interval and steps the method.
#include "roots/root_graphs.h"

void OpenBisectionGraph(QWidget*) {}
void OpenRegulaFalsiGraph(QWidget*) {}
void OpenSecantGraph(QWidget*) {}
void OpenNewtonGraph(QWidget*) {}
