// Program start: the working directory, OLE, the exit clean-up, the main
// window and the message loop.
#include <windows.h>
#include <ole2.h>

#include "app/generate_list.h"
#include "app/keyboard.h"
#include "app/program.h"
#include "app/window_procedure.h"
#include "platform/library.h"
#include "platform/module_path.h"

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

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  win::RestrictLibrarySearch();
  SetCurrentDirectoryW(win::ExecutableDirectory().c_str());
  OleInitialize(nullptr);
  g_last_picked_char.clear();
  RegisterExitCleanup();

  if (!OpenMainWindow(instance)) ReportFatalError("载入启动窗口失败", 0);

  SetLoopEntered();
  // A window already destroyed by now could leave the loop waiting in GetMessageW for a message
  // that never comes, so it is entered only while the window exists.
  if (IsWindow(MainWindow())) RunMessageLoop();
  EndProgram(0);
}
