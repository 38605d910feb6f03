// The program's one window at work: opened with the program's procedure,
// which hands each of the window's messages to a short handler of its own
// (app/window_procedure.cpp). How the window and its controls are made and
// laid out is in app/window_build.h.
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
