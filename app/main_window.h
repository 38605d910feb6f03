// The program's one window: opening it with the program's procedure
// (app/window_procedure.h), and what it keeps while it lives, in one state
// that this file owns. How the window and its controls are built and laid
// out is in app/window_build.h.
#pragma once

#include <windows.h>

#include "platform/scoped_win.h"

namespace tessavoid {

// What the main window keeps from its creation until its last message.
struct MainWindowState {
  // The window, from its creation event on; null before.
  HWND window = nullptr;
  // The control that had the focus when the window was last deactivated,
  // disabled or minimized.
  HWND saved_focus = nullptr;
  // Minimized, and not restored yet.
  bool minimized = false;
  // The window's icon, the class's large and small icon at once. Of a size
  // of its own, so not shared (LR_SHARED is for standard sizes): the program
  // owns it and destroys it once its one window is gone, when no window of
  // the class is left to draw it.
  win::ScopedIcon icon;
  // The controls' font when it is made for the window's dpi; null while the
  // default GUI font serves as it is.
  win::ScopedFont font;
};

// The one state of the program's main window, for its procedure.
MainWindowState& WindowState();

// Creates the main window hidden and centred, creates its controls, raises
// its creation event (StartUp), then shows and activates it. Returns the
// window, or nullptr when it could not be created.
HWND OpenMainWindow(HINSTANCE instance);

// The window, from its creation event on; null before.
HWND MainWindow();

}  // namespace tessavoid
