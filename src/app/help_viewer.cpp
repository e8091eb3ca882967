// The help viewer: one page of the HTML folder beside the program at a time.
#include "app/help_viewer.h"

void OpenHelpPage(const QString&) {}
