// The keys that the main window handles itself, whichever control has the
// focus: Tab and Shift+Tab move through the tab list, Esc closes the window,
// Enter reaches only the two multi-line boxes. Minimized, the window takes
// no keys but Alt's combinations.
#pragma once

#include <windows.h>

namespace tessavoid {

// Called for every message before it is translated and dispatched; true
// when the message was a key of the window's own and has been handled, or
// a key that the minimized window drops.
bool HandleWindowKey(HWND main_window, const MSG& msg);

// The first control of the tab list, and the one after or before `from`.
HWND FirstTabControl(HWND main_window);
HWND NextTabControl(HWND main_window, HWND from, bool backwards);

}  // namespace tessavoid
