// The skinned caption: its buttons are found where they are painted, a
// click on minimize minimizes, the disabled maximize does nothing, and a
// click on close ends the program with exit code 0.
#include "harness.h"
#include "scenarios.h"

namespace e2e {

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
