// The About window with the program's credits.
#include "app/about_window.h"

void ShowAboutWindow() {}
