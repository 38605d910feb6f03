// The main of every driver: runs one of the driver's scenarios, as
//   DRIVER.exe SCENARIO PATH\TessavoID.exe [ARGS...]
// or one of its own commands (scenario.h), or a tool command for scripts:
//   DRIVER.exe window-rect [TITLE] | close-window | click FORM_NAME (a
//   control's form name, e.g. 按钮1) | set-text FORM_NAME TEXT |
//   hold-foreground SECONDS
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/control_table.h"
#include "platform/gbk.h"
#include "wine_harness/harness.h"
#include "wine_harness/scenario.h"

namespace {

HWND FindAnyMainWindow() {
  HWND window = nullptr;
  e2e::WaitFor([&] {
    window = FindWindowW(tessavoid::kMainWindowClass, nullptr);
    return window && IsWindowVisible(window);
  }, 30000);
  return window;
}

// The main window, or with a title given, a visible window of that title.
HWND FindTitled(const wchar_t* title) {
  HWND window = nullptr;
  e2e::WaitFor([&] {
    window = FindWindowW(nullptr, title);
    return window && IsWindowVisible(window);
  }, 30000);
  return window;
}

int PrintWindowRect(const wchar_t* title) {
  HWND window = title ? FindTitled(title) : FindAnyMainWindow();
  if (!window) return 1;
  Sleep(500);  // let the first paint finish
  RECT rect;
  GetWindowRect(window, &rect);
  std::printf("%ld %ld %ld %ld\n", rect.left, rect.top, rect.right - rect.left,
              rect.bottom - rect.top);
  return 0;
}

int CloseWindow() {
  HWND window = FindWindowW(tessavoid::kMainWindowClass, nullptr);
  if (!window) return 1;
  PostMessageW(window, WM_CLOSE, 0, 0);
  return 0;
}

// Clicks a button of the main window by its form name in the table of
// controls.
int ClickControl(const wchar_t* form_name) {
  const tessavoid::ControlSpec* entry = nullptr;
  for (const tessavoid::ControlSpec& control : tessavoid::kControls) {
    if (tessavoid::win::ToWide(control.name) == form_name) entry = &control;
  }
  if (!entry) {
    std::fprintf(stderr, "no control of that form name\n");
    return 2;
  }
  HWND window = FindAnyMainWindow();
  if (!window) return 1;
  PostMessageW(GetDlgItem(window, entry->id), BM_CLICK, 0, 0);
  return 0;
}

// Sets the text of a control of the main window by its form name.
int SetControlText(const wchar_t* form_name, const wchar_t* text) {
  for (const tessavoid::ControlSpec& control : tessavoid::kControls) {
    if (tessavoid::win::ToWide(control.name) != form_name) continue;
    HWND window = FindAnyMainWindow();
    if (!window) return 1;
    SendMessageW(GetDlgItem(window, control.id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    return 0;
  }
  std::fprintf(stderr, "no control of that form name\n");
  return 2;
}

// Takes the foreground with a window of its own for `seconds`, so that the
// program's window is drawn inactive meanwhile.
int HoldForeground(const wchar_t* seconds) {
  HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  SetForegroundWindow(other);
  const DWORD until = GetTickCount() + 1000 * _wtoi(seconds);
  while (GetTickCount() < until) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(20);
  }
  DestroyWindow(other);
  return 0;
}

const e2e::Scenario* FindScenario(const wchar_t* name) {
  for (const e2e::Scenario& s : e2e::ThisDriver().scenarios) {
    if (wcscmp(s.name, name) == 0) return &s;
  }
  return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  // Started by Wine's explorer in a virtual desktop, the driver has no
  // standard output on Wine 10; E2E_OUTPUT then names a file in its place.
  if (const wchar_t* output = _wgetenv(L"E2E_OUTPUT")) _wfreopen(output, L"w", stdout);
  if (argc >= 2 && wcscmp(argv[1], L"window-rect") == 0) return PrintWindowRect(argc > 2 ? argv[2] : nullptr);
  if (argc >= 3 && wcscmp(argv[1], L"click") == 0) return ClickControl(argv[2]);
  if (argc >= 4 && wcscmp(argv[1], L"set-text") == 0) return SetControlText(argv[2], argv[3]);
  if (argc >= 3 && wcscmp(argv[1], L"hold-foreground") == 0) return HoldForeground(argv[2]);
  if (argc >= 2 && wcscmp(argv[1], L"close-window") == 0) return CloseWindow();
  for (const e2e::Command& command : e2e::ThisDriver().commands) {
    if (argc >= 2 && wcscmp(argv[1], command.name) == 0) return command.run();
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: DRIVER SCENARIO PATH\\TessavoID.exe [ARGS...]\n");
    return 2;
  }
  const e2e::Scenario* scenario = FindScenario(argv[1]);
  if (!scenario) {
    std::fprintf(stderr, "unknown scenario\n");
    return 2;
  }
  e2e::Context context{argv[2], {}};
  for (int i = 3; i < argc; ++i) context.args.push_back(argv[i]);
  scenario->run(context);
  return e2e::Failures() == 0 ? 0 : 1;
}
