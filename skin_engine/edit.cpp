// Edit boxes: the client-edge border in the skin's colours, brighter while
// the box has the focus. Text and background colours come from the parent's
// WM_CTLCOLOREDIT, which the frame answers.
#include <windows.h>

#include "skin_engine/dress.h"
#include "skin_engine/paint.h"
#include "skin_engine/subclass.h"
#include "skin_engine/theme.h"
#include "platform/dpi.h"
#include "platform/window_geometry.h"

namespace tessavoid::engine {

namespace {

using tessavoid::win::MetricForDpi;
using tessavoid::win::Scale;

// An edit box keeps no state of its own: its look follows its focus.
struct EditState {};

bool HasClientEdge(HWND hwnd) {
  return (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
}

// The client edge's width at `dpi`: the system's at 96 dpi, scaled (the
// system keeps it at every dpi).
int EdgeWidth(UINT dpi) {
  return Scale(MetricForDpi(SM_CXEDGE, tessavoid::win::kDesignDpi), dpi);
}

// A line in the border colour, brighter while the box has the focus, and
// the rest of the edge in the box's background.
void PaintBorder(HWND hwnd, const Theme& theme) {
  if (!HasClientEdge(hwnd)) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  OffsetRect(&w, -w.left, -w.top);
  const tessavoid::win::ScopedWindowDc dc(hwnd);
  const auto& skin = theme.skin();
  const COLORREF border = Colour(GetFocus() == hwnd ? skin.edit_focus_border : skin.edit_border);
  const UINT dpi = DpiOf(hwnd);
  const int line = Scale(1, dpi);
  Outline(dc.get(), w, border, line);
  InflateRect(&w, -line, -line);
  Outline(dc.get(), w, Colour(skin.edit_back), EdgeWidth(dpi) - line);
}

// The system's client area, less what its edge lacks of the scaled width.
LRESULT OnNcCalcSize(HWND hwnd, WPARAM wp, LPARAM lp) {
  const LRESULT r = CallNext(hwnd, WM_NCCALCSIZE, wp, lp);
  if (!CurrentTheme() || !HasClientEdge(hwnd)) return r;
  RECT& rect =
      wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
  const UINT dpi = DpiOf(hwnd);
  const int extra = EdgeWidth(dpi) - MetricForDpi(SM_CXEDGE, dpi);
  if (extra > 0 && rect.right - rect.left > 2 * extra && rect.bottom - rect.top > 2 * extra) {
    InflateRect(&rect, -extra, -extra);
  }
  return r;
}

LRESULT HandleEdit(HWND hwnd, EditState&, UINT msg, WPARAM wp, LPARAM lp) {
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_NCCALCSIZE:
      return OnNcCalcSize(hwnd, wp, lp);
    case WM_DPICHANGED_AFTERPARENT:
      // Drawn at its window's new dpi: the edge is measured again.
      tessavoid::win::RecalculateFrame(hwnd);
      break;
    case WM_NCPAINT: {
      if (!theme) break;
      const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
      // Scroll bars are the default handler's; the border is ours.
      if (style & (WS_VSCROLL | WS_HSCROLL)) CallNext(hwnd, msg, wp, lp);
      PaintBorder(hwnd, *theme);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
      return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd, theme] {
        if (theme) PaintBorder(hwnd, *theme);
      });
    default:
      break;
  }
  return CallNext(hwnd, msg, wp, lp);
}

using EditSubclass = Subclass<EditState, kEditId, HandleEdit>;

}  // namespace

bool DressEdit(HWND window) {
  if (!EditSubclass::Install(window)) return false;
  tessavoid::win::RecalculateFrame(window);
  return true;
}

}  // namespace tessavoid::engine
