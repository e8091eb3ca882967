// The About window with the program's credits.
#pragma once

// Shows the About window on top of the window that asked, without blocking it.
void ShowAboutWindow();
