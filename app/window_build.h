// Building the main window from the table of controls (app/control_table.h):
// its class and icon, the window created hidden, its controls created on
// it, where the window and its controls stand and the controls' font at
// the dpi it is shown at, and showing it. The table gives places and sizes
// at 96 dpi; at any other dpi every size and place is scaled from it.
// The program opens and keeps its window in app/main_window.h, with the
// procedure of app/window_procedure.h; the tools that show the window's
// layout build it from here with a procedure of their own.
#pragma once

#include <windows.h>

#include "app/control_table.h"
#include "platform/scoped_win.h"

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

// Creates every control of the table on `window`, with its class, style,
// id, initial text, its place and size at `dpi`, and `font` (the default
// GUI font with the glyphs of the program's texts, win::GuiFont, when
// null). False when one of them cannot be created.
bool CreateControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font);

// Moves every control of the table to its place and size at `dpi`.
void PlaceControls(HWND window, UINT dpi);

// The controls' font at `dpi`: the system's default GUI font at the same
// face, point size and character set as win::GuiFont, checked for the
// glyphs at that size as well. Null when that font itself is made for that
// dpi (the screen's) and serves as it is.
win::ScopedFont MakeControlFont(UINT dpi);

// Gives every control of the table `font` (win::GuiFont when null),
// without redrawing them.
void SetControlFont(HWND window, HFONT font);

// Shows the main window and brings it to the foreground.
void ShowMainWindow(HWND window);

}  // namespace tessavoid
