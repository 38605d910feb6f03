#include "skin_engine/caption_buttons.h"

#include "platform/dpi.h"
#include "platform/scoped_win.h"

namespace tessavoid::engine {

namespace {

using tessavoid::win::Scale;
using tessavoid::win::ScopedPen;
using tessavoid::win::ScopedSelect;

constexpr CaptionButtonInfo kCaptionButtonTable[kCaptionButtons] = {
    {kClose, HTCLOSE, SC_CLOSE, 0},
    {kMaximize, HTMAXBUTTON, SC_MAXIMIZE, WS_MAXIMIZEBOX},
    {kMinimize, HTMINBUTTON, SC_MINIMIZE, WS_MINIMIZEBOX},
};

constexpr bool TableInButtonOrder() {
  for (int b = 0; b < kCaptionButtons; ++b) {
    if (kCaptionButtonTable[b].button != b) return false;
  }
  return true;
}
static_assert(TableInButtonOrder(), "kCaptionButtonTable is indexed by CaptionButton");

}  // namespace

const CaptionButtonInfo& InfoOf(CaptionButton button) { return kCaptionButtonTable[button]; }

CaptionButton FromHit(WPARAM hit) {
  for (const CaptionButtonInfo& info : kCaptionButtonTable) {
    if (static_cast<WPARAM>(info.hit) == hit) return info.button;
  }
  return kNone;
}

bool Enabled(HWND hwnd, CaptionButton button) {
  const LONG style = InfoOf(button).style;
  return style == 0 || (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0;
}

void DrawGlyph(HDC dc, CaptionButton button, const RECT& r, COLORREF colour, UINT dpi) {
  // A quarter of the button's width at 96 dpi and one pixel, scaled.
  const int width = MulDiv(r.right - r.left, tessavoid::win::kDesignDpi, dpi);
  const int inset = Scale(width / 4 + 1, dpi);
  RECT g = {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  const ScopedPen pen(CreatePen(PS_SOLID, Scale(2, dpi), colour));
  const ScopedSelect pen_selection(dc, pen.get());
  switch (button) {
    case kClose:
      MoveToEx(dc, g.left, g.top, nullptr);
      LineTo(dc, g.right, g.bottom);
      MoveToEx(dc, g.right, g.top, nullptr);
      LineTo(dc, g.left, g.bottom);
      break;
    case kMaximize: {
      const ScopedSelect brush_selection(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, g.left, g.top, g.right, g.bottom);
      break;
    }
    case kMinimize:
      MoveToEx(dc, g.left, g.bottom - Scale(1, dpi), nullptr);
      LineTo(dc, g.right, g.bottom - Scale(1, dpi));
      break;
    default:
      break;
  }
}

}  // namespace tessavoid::engine
