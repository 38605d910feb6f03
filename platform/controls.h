// Handlers address a control by its id on the program's one window.
#pragma once

#include <windows.h>

namespace tessavoid::win {

void SetMainWindow(HWND window);
HWND MainWindow();

// The control of the main window with the given id (GWLP_ID).
HWND Control(int id);

}  // namespace tessavoid::win
