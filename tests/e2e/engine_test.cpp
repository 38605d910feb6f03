// The engine on its own, through the skin preview: a good skin dresses the
// window; a missing, empty or malformed one leaves it as it was, and
// nothing crashes.
#include "scenarios.h"
#include "wine_harness/harness.h"

namespace e2e {

namespace {

// The colour on screen in the middle of the window's client area, away from
// the controls (between the labels and the buttons' column).
COLORREF ClientColour(HWND window) {
  POINT p = {140, 250};
  ClientToScreen(window, &p);
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return c;
}

COLORREF ShownColour(const std::wstring& preview, const std::wstring& skin, bool& ran) {
  App app(preview, L"", skin);
  ran = app.WaitWindow() != nullptr;
  if (!ran) return CLR_INVALID;
  Settle(app.window(), 500);
  const COLORREF c = ClientColour(app.window());
  PostMessageW(app.window(), WM_CLOSE, 0, 0);
  ran = app.WaitExit() == 0;
  return c;
}

}  // namespace

// args: the preview, a good skin, then malformed ones.
void EngineScenario(const Context& context) {
  const std::wstring& preview = context.args.at(0);
  bool ran = false;
  const COLORREF plain = GetSysColor(COLOR_3DFACE);
  const COLORREF dressed = ShownColour(preview, context.args.at(1), ran);
  CHECK_TRUE(ran, "the preview runs with a good skin");
  CHECK_NE(dressed, plain, "a good skin dresses the window");
  CHECK_NE(dressed, CLR_INVALID, "a good skin dresses the window");
  for (size_t i = 2; i < context.args.size(); ++i) {
    const COLORREF shown = ShownColour(preview, context.args[i], ran);
    CHECK_TRUE(ran, "a malformed skin crashes nothing");
    CHECK_EQ(shown, plain, "a malformed skin leaves the window unskinned");
  }
}

}  // namespace e2e
