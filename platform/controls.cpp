/*
 * Keeps one window handle for the process; Control() searches it, so SetMainWindow() must run
 * first.
 */
#include "platform/controls.h"

namespace tessavoid::win {

namespace {
HWND g_main_window = nullptr;
}

void SetMainWindow(HWND window) { g_main_window = window; }
HWND MainWindow() { return g_main_window; }
HWND Control(int id) { return GetDlgItem(g_main_window, id); }

}  // namespace tessavoid::win
