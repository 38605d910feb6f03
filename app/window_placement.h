// The main window in screen terms: its frame style and where it opens.
#pragma once

#include <windows.h>

namespace tessavoid {

// A title bar with the system menu and the minimize button; no sizing
// border, no maximize.
inline constexpr DWORD kMainWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// The window's outer rectangle at its table size, centred on the screen
// (each half rounded toward zero, so negative on a smaller screen).
RECT MainWindowRect();

}  // namespace tessavoid
