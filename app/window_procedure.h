// The program's procedure for its main window, which hands each of the
// window's messages to a short handler of its own (app/window_procedure.cpp).
// The window is opened with it, and keeps its state, in app/main_window.h.
#pragma once

#include <windows.h>

namespace tessavoid {

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace tessavoid
