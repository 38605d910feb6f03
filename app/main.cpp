// Program start: the entry point, which loads the system libraries before
// anything else runs, then the working directory, OLE, the exit clean-up,
// the main window and the message loop.
#include <windows.h>
#include <ole2.h>

#include "app/generate_list.h"
#include "app/keyboard.h"
#include "app/program.h"
#include "app/main_window.h"
#include "platform/library.h"
#include "platform/module_path.h"
#include "platform/system_imports.h"

using namespace tessavoid;

namespace {

void RunMessageLoop() {
  MSG msg;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (HandleWindowKey(MainWindow(), msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

}  // namespace

// The C runtime's start, which runs the constructors and then wWinMain.
extern "C" int WinMainCRTStartup();

// The executable's entry point (the link names it). Before the C runtime
// starts, the search for libraries is restricted to System32 and the
// system libraries that the program calls are loaded from there: no
// library beside the executable comes in with them, and no constructor
// can call one before it is loaded.
extern "C" int TessavoidEntry() {
  win::RestrictLibrarySearch();
  win::LoadSystemImports();
  return WinMainCRTStartup();
}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  SetCurrentDirectoryW(win::ExecutableDirectory().c_str());
  OleInitialize(nullptr);
  g_last_picked_char.clear();
  RegisterExitCleanup();

  if (!OpenMainWindow(instance)) ReportFatalError("载入启动窗口失败", 0);

  SetLoopEntered();
  if (IsWindow(MainWindow())) RunMessageLoop();
  EndProgram(0);
}
