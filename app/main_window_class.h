// The main window's class and the window of it: registering the class,
// creating the window hidden, its frame style, where it opens and where its
// controls stand, at the dpi it is shown at. The table of controls
// (app/control_table.h) gives their places and sizes at 96 dpi; at any
// other dpi every size and place is scaled from it.
#pragma once

#include <windows.h>

#include "app/control_table.h"

namespace tessavoid {

// A title bar with the system menu and the minimize button; no sizing
// border, no maximize.
inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The window's outer rectangle at `dpi`, centred on the screen (each half
// rounded toward zero, so negative on a smaller screen).
RECT MainWindowRect(UINT dpi);

// A control's rectangle in the window's client area at `dpi`.
RECT ControlRect(const ControlSpec& entry, UINT dpi);

// The program's icon (kAppIconId) at its own size; null when it cannot be
// loaded. The caller destroys it.
HICON LoadAppIcon(HINSTANCE instance);

// Registers the main window's class (kMainWindowClass) with `procedure`:
// the arrow pointer, the 3-D face colour behind it, and `icon` (which may be
// null) as both its large and its small icon; then creates the main window
// of that class, hidden, with its caption and style, at its centred
// rectangle for the screen's dpi. Its creation event runs inside this call.
// The icon must outlive the windows of the class. Null when the class or
// the window cannot be made.
HWND BuildMainWindow(HINSTANCE instance, WNDPROC procedure, HICON icon);

// Shows the main window and brings it to the foreground.
void ShowMainWindow(HWND window);

}  // namespace tessavoid
