// The program's one window.
#pragma once

#include <windows.h>

namespace tessavoid {

// Creates the main window hidden and centred, creates its controls, raises
// its creation event (StartUp), then shows and activates it. Returns the
// window, or nullptr when it could not be created.
HWND OpenMainWindow(HINSTANCE instance);

// The window, from its creation event on; null before.
HWND MainWindow();

}  // namespace tessavoid
