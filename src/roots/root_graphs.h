// The graphs of the four root-finding windows: each request opens a new graph window owned by
// its method window, draws the equation over the starting interval and steps the method.
#pragma once

class QWidget;

void OpenBisectionGraph(QWidget* owner);
void OpenRegulaFalsiGraph(QWidget* owner);
void OpenSecantGraph(QWidget* owner);
void OpenNewtonGraph(QWidget* owner);
