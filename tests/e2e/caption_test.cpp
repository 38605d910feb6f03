// The skinned caption: its buttons are found where they are painted, a
// click on minimize minimizes, the disabled maximize does nothing, and a
// click on close ends the program with exit code 0.
#include "harness.h"
#include "scenarios.h"

namespace e2e {

namespace {

// A point of the caption row where the window hit-tests as `hit`.
bool FindHit(HWND window, LRESULT hit, POINT& at) {
  RECT r;
  GetWindowRect(window, &r);
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  const int y = (r.top + origin.y) / 2;
  for (int x = r.right - 1; x > r.left; --x) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_NORMAL, 2000, &result);
    if (static_cast<LRESULT>(result) == hit) {
      at = {x, y};
      return true;
    }
  }
  return false;
}

void ClickAt(POINT p) {
  SetCursorPos(p.x, p.y);
  Sleep(50);
  INPUT input[2] = {};
  input[0].type = input[1].type = INPUT_MOUSE;
  input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(1, &input[0], sizeof(INPUT));
  Sleep(80);
  SendInput(1, &input[1], sizeof(INPUT));
  Sleep(80);
}

}  // namespace

void CaptionScenario(const Context& context) {
  App app(context.exe);
  HWND main = app.WaitWindow();
  if (!main) return Check(false, "the main window appears");
  app.Activate();

  POINT close = {}, minimize = {}, maximize = {};
  CHECK_TRUE(FindHit(main, HTCLOSE, close), "the caption has a close button");
  CHECK_TRUE(FindHit(main, HTMINBUTTON, minimize), "and a minimize button");
  CHECK_TRUE(FindHit(main, HTMAXBUTTON, maximize), "and the maximize button, shown disabled");
  CHECK_TRUE(minimize.x < maximize.x && maximize.x < close.x, "minimize, maximize, close in order");

  ClickAt(maximize);
  Settle(main, 200);
  RECT r;
  GetWindowRect(main, &r);
  CHECK_TRUE(!IsZoomed(main) && r.right - r.left == 377, "the disabled maximize button does nothing");

  ClickAt(minimize);
  CHECK_TRUE(WaitFor([&] { return IsIconic(main) != FALSE; }), "a click on minimize minimizes");
  SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  CHECK_TRUE(WaitFor([&] { return !IsIconic(main); }), "restored");
  app.Activate();
  FindHit(main, HTCLOSE, close);
  ClickAt(close);
  CHECK_TRUE(app.WaitExit(10000) == 0, "a click on close ends with exit code 0");
}

}  // namespace e2e
