// The non-client metrics of a dressed frame: its rectangles, the caption
// buttons' places and the border width, at the dpi it is drawn at.
#include "skin_engine/frame_metrics.h"

#include "platform/dpi.h"

namespace tessavoid::engine {

using tessavoid::win::MetricForDpi;
using tessavoid::win::Scale;

Geometry Measure(HWND hwnd, const FrameState& s) {
  Geometry g;
  g.dpi = s.dpi;
  RECT screen;
  GetWindowRect(hwnd, &screen);
  g.window = {0, 0, screen.right - screen.left, screen.bottom - screen.top};
  RECT client;
  GetClientRect(hwnd, &client);
  MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
  OffsetRect(&client, -screen.left, -screen.top);
  g.client = client;
  if (IsIconic(hwnd)) {
    // Minimized, the window is all caption, in the frame's border: its
    // client area is empty.
    const int border = BorderWidth(MetricForDpi(SM_CXFIXEDFRAME, s.dpi), s.dpi);
    g.caption = {border, border, g.window.right - border, g.window.bottom - border};
    if (g.caption.right < g.caption.left) g.caption.right = g.caption.left;
    if (g.caption.bottom < g.caption.top) g.caption.bottom = g.caption.top;
    return g;
  }
  const int border = client.left;
  g.caption = {border, border, g.window.right - border, client.top};
  if (g.caption.bottom <= g.caption.top) g.caption.bottom = g.caption.top;
  return g;
}

// Places the caption buttons: close at the right, then maximize and
// minimize when the window has either box; a minimized window shows none.
void Layout(HWND hwnd, const Geometry& g, FrameState& s) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  const bool iconic = (style & WS_MINIMIZE) != 0;
  const int height = g.caption.bottom - g.caption.top;
  const int size = height > Scale(6, g.dpi) ? height - Scale(4, g.dpi) : height;
  int right = g.caption.right - Scale(2, g.dpi);
  for (int b = 0; b < kCaptionButtons; ++b) {
    s.shown[b] =
        !iconic && (InfoOf(static_cast<CaptionButton>(b)).style == 0 || (style & kBoxStyles));
    if (!s.shown[b]) {
      s.buttons[b] = {};
      continue;
    }
    const int top = g.caption.top + (height - size) / 2;
    s.buttons[b] = {right - size, top, right, top + size};
    right -= size + Scale(b == kClose ? 4 : 1, g.dpi);
  }
  const int icon = MetricForDpi(SM_CXSMICON, g.dpi);
  const int top = g.caption.top + (height - icon) / 2;
  const int left = g.caption.left + Scale(4, g.dpi);
  s.icon = {left, top, left + icon, top + icon};
}

POINT ToWindow(HWND hwnd, POINT screen) {
  RECT w;
  GetWindowRect(hwnd, &w);
  return {screen.x - w.left, screen.y - w.top};
}

CaptionButton ButtonAt(const FrameState& s, POINT p) {
  for (int b = 0; b < kCaptionButtons; ++b) {
    if (s.shown[b] && PtInRect(&s.buttons[b], p)) return static_cast<CaptionButton>(b);
  }
  return kNone;
}

// The frame's widths at the window's dpi. The system keeps its border
// widths at every dpi, so the border is widened by what the fixed frame
// lacks of its 96-dpi width scaled. The caption is the system's caption
// height at the window's dpi, also after a move to a monitor of another
// scale, where a program aware of monitors without PerMonitorV2 keeps the
// height of the first.
int BorderWidth(int system_border, UINT dpi) {
  using tessavoid::win::kDesignDpi;
  return system_border + Scale(MetricForDpi(SM_CXFIXEDFRAME, kDesignDpi), dpi) -
         MetricForDpi(SM_CXFIXEDFRAME, dpi);
}

}  // namespace tessavoid::engine
