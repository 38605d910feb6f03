// Opening the program's one window, and the state it keeps while it lives.
#include "app/main_window.h"

#include "app/window_build.h"
#include "app/window_procedure.h"

namespace tessavoid {

MainWindowState& WindowState() {
  static MainWindowState state;
  return state;
}

HWND MainWindow() { return WindowState().window; }

HWND OpenMainWindow(HINSTANCE instance) {
  // One image serves as both the large and the small icon. The window takes
  // both from its class; setting them on the window as well would only make
  // the system convert the image twice more.
  MainWindowState& kept = WindowState();
  kept.icon.Reset(LoadAppIcon(instance));
  HWND window = BuildMainWindow(instance, MainWindowProc, kept.icon.get());
  if (!window) return nullptr;
  ShowMainWindow(window);
  return window;
}

}  // namespace tessavoid
