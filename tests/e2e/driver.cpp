// End-to-end scenarios, each run as: e2e_driver.exe SCENARIO PATH\TessavoID.exe
// Tool commands for scripts: e2e_driver.exe window-rect | close-window
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "harness.h"
#include "scenarios.h"

namespace {

// Polls for up to 30 s. The handle is stored before the visibility test, so after a timeout the
// result can be a window that is still hidden.
HWND FindAnyMainWindow() {
  HWND window = nullptr;
  e2e::WaitFor([&] {
    window = FindWindowW(tessavoid::kMainWindowClass, nullptr);
    return window && IsWindowVisible(window);
  }, 30000);
  return window;
}

int PrintWindowRect() {
  HWND window = FindAnyMainWindow();
  if (!window) return 1;
  Sleep(500);  // let the first paint finish
  RECT rect;
  GetWindowRect(window, &rect);
  // Left, top, width and height in that order: edges 100, 50, 477, 358 print "100 50 377 308".
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
  return 0;
}

// Only posts the message, so 0 means a window was found, not that it has closed.
int CloseWindow() {
  HWND window = FindWindowW(tessavoid::kMainWindowClass, nullptr);
  if (!window) return 1;
  PostMessageW(window, WM_CLOSE, 0, 0);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // The tool commands take no program path, so they are matched before the check for three
  // arguments.
  if (argc >= 2 && wcscmp(argv[1], L"window-rect") == 0) return PrintWindowRect();
  if (argc >= 2 && wcscmp(argv[1], L"close-window") == 0) return CloseWindow();
  if (argc < 3) {
    std::fprintf(stderr, "usage: e2e_driver SCENARIO PATH\\TessavoID.exe [ARGS...]\n");
    return 2;
  }
  const e2e::Scenario* scenario = e2e::FindScenario(argv[1]);
  if (!scenario) {
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
  }
  e2e::Context context{argv[2], {}};
  // argv[3] becomes args[0], where scenarios start counting.
  for (int i = 3; i < argc; ++i) context.args.push_back(argv[i]);
  scenario->run(context);
  return e2e::Failures() == 0 ? 0 : 1;
}
