// The help viewer: one page of the HTML folder beside the program at a time.
#pragma once

#include <QString>

// Hides the viewer, writes the page name into its hidden field and shows it again, so that
// the viewer navigates anew even when it is already open.
void OpenHelpPage(const QString& page);
