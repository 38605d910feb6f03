// The skinned caption: its buttons are found where they are painted, a
// click on minimize minimizes, the minimized window is drawn as a caption,
// the disabled maximize does nothing, and a click on close ends the program
// with exit code 0.
#include <algorithm>
#include <string>

#include "scenarios.h"
#include "wine_harness/harness.h"
#include "wine_harness/screen.h"

namespace e2e {

namespace {

// The runs of pixels in row `y` that stand out from the row's colour at
// its right end, where a caption's text has stopped.
int RunsInRow(const Picture& picture, int y) {
  const DWORD background = picture.At(picture.width - 5, y);
  int runs = 0;
  bool in_run = false;
  for (int x = 0; x < picture.width; ++x) {
    const bool ink = Distance(picture.At(x, y), background) > 96;
    if (ink && !in_run) ++runs;
    in_run = ink;
  }
  return runs;
}

// Without a window manager the minimized window is a bar of the program's
// own: it shows the icon and the title in a whole frame, not a plain bar
// with the large icon cut by its edge.
void CheckMinimizedBar(HWND main) {
  RECT bar;
  GetWindowRect(main, &bar);
  const Picture picture = Capture(bar);
  if (picture.height < 8 || picture.width < 40) return Check(false, "the minimized bar is on the screen");
  CHECK_EQ(RunsInRow(picture, 0), 0,
           "the minimized bar's top edge is whole, nothing drawn over it");
  CHECK_EQ(RunsInRow(picture, picture.height - 1), 0,
           "the minimized bar's bottom edge is whole, nothing drawn over it");
  int most = 0;
  for (int y = 1; y + 1 < picture.height; ++y) most = std::max(most, RunsInRow(picture, y));
  CHECK_GE(most, 8, "the minimized bar shows its icon and title (" + std::to_string(most) +
                            " pieces across a row at most)");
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
  CHECK_LT(minimize.x, maximize.x, "minimize, maximize, close in order");
  CHECK_LT(maximize.x, close.x, "minimize, maximize, close in order");

  ClickAt(maximize);
  Settle(main, 200);
  RECT r;
  GetWindowRect(main, &r);
  CHECK_TRUE(!IsZoomed(main), "the disabled maximize button does nothing");
  CHECK_EQ(r.right - r.left, 377, "the disabled maximize button leaves the width");

  ClickAt(minimize);
  CHECK_TRUE(WaitFor([&] { return IsIconic(main) != FALSE; }), "a click on minimize minimizes");
  Settle(main, 300);
  CHECKED(CheckMinimizedBar(main));
  SendMessageW(main, WM_SYSCOMMAND, SC_RESTORE, 0);
  CHECK_TRUE(WaitFor([&] { return !IsIconic(main); }), "restored");
  app.Activate();
  FindHit(main, HTCLOSE, close);
  ClickAt(close);
  CHECK_EQ(app.WaitExit(10000), 0, "a click on close ends with exit code 0");
}

}  // namespace e2e
