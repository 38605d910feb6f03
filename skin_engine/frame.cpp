// Top-level windows: the messages of the caption and frame (non-client
// area) with the engine's own caption buttons, the client background, and
// the colours and owner-drawn labels of the controls on it. Measuring and
// painting the frame: frame_metrics.cpp, frame_paint.cpp.
#include <windows.h>
#include <windowsx.h>

#include "skin_engine/dress.h"
#include "skin_engine/frame_metrics.h"
#include "skin_engine/frame_paint.h"
#include "skin_engine/frame_state.h"
#include "skin_engine/subclass.h"
#include "skin_engine/theme.h"
#include "platform/dpi.h"
#include "platform/window_geometry.h"
#include "skin_shared/label_paint.h"

namespace tessavoid::engine {

namespace {

using tessavoid::win::MetricForDpi;

// Message handlers, one per message the frame takes part in.

LRESULT OnNcCalcSize(HWND hwnd, const FrameState& s, WPARAM wp, LPARAM lp) {
  RECT& rect =
      wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
  const RECT window = rect;
  const LRESULT r = CallNext(hwnd, WM_NCCALCSIZE, wp, lp);
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  if (!CurrentTheme() || GetMenu(hwnd) || (style & (WS_MINIMIZE | WS_MAXIMIZE)) ||
      (style & WS_CAPTION) != WS_CAPTION) {
    return r;
  }
  const bool tool = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
  const int border = BorderWidth(rect.left - window.left, s.dpi);
  const int caption = MetricForDpi(tool ? SM_CYSMCAPTION : SM_CYCAPTION, s.dpi);
  rect = {window.left + border, window.top + border + caption, window.right - border,
          window.bottom - border};
  if (rect.right < rect.left) rect.right = rect.left;
  if (rect.bottom < rect.top) rect.bottom = rect.top;
  return r;
}

// Moved to a monitor of another scale: drawn at the new dpi from now on. The
// window's own handler takes the new size; the frame is measured again
// after it.
LRESULT OnDpiChanged(HWND hwnd, FrameState& s, WPARAM wp, LPARAM lp) {
  s.dpi = LOWORD(wp);
  const LRESULT r = CallNext(hwnd, WM_DPICHANGED, wp, lp);
  if (IsWindow(hwnd)) {
    tessavoid::win::RecalculateFrame(hwnd);
  }
  return r;
}

LRESULT OnNcActivate(HWND hwnd, FrameState& s, WPARAM wp) {
  s.active = wp != FALSE;
  // -1 keeps the default handler from painting the classic caption.
  return DefaultThenPaint(hwnd, WM_NCACTIVATE, wp, -1, [hwnd, &s] { PaintNonClient(hwnd, s); });
}

LRESULT OnNcHitTest(HWND hwnd, const FrameState& s, WPARAM wp, LPARAM lp) {
  const POINT p = ToWindow(hwnd, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
  if (const CaptionButton b = ButtonAt(s, p); b != kNone) return InfoOf(b).hit;
  if (PtInRect(&s.icon, p)) return HTSYSMENU;
  const Geometry g = Measure(hwnd, s);
  if (PtInRect(&g.caption, p)) return HTCAPTION;
  // The caption is the engine's: where the default handler places caption
  // parts of its own (in the frame that the engine widens), it is frame.
  const LRESULT hit = CallNext(hwnd, WM_NCHITTEST, wp, lp);
  return FromHit(hit) != kNone || hit == HTCAPTION || hit == HTSYSMENU ? HTBORDER : hit;
}

LRESULT OnNcMouseMove(HWND hwnd, FrameState& s, WPARAM wp, LPARAM lp) {
  const CaptionButton hot = FromHit(wp);
  if (!s.tracking_leave) {
    TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE | TME_NONCLIENT, hwnd, 0};
    s.tracking_leave = TrackMouseEvent(&track) != FALSE;
  }
  if (hot != s.hot) {
    s.hot = hot;
    PaintNonClient(hwnd, s);
  }
  return CallNext(hwnd, WM_NCMOUSEMOVE, wp, lp);
}

LRESULT OnNcMouseLeave(HWND hwnd, FrameState& s) {
  s.tracking_leave = false;
  if (s.hot != kNone) {
    s.hot = kNone;
    PaintNonClient(hwnd, s);
  }
  return 0;
}

// A press on a caption button captures the mouse until it is released; a
// double click on one does nothing.
LRESULT OnNcButtonDown(HWND hwnd, FrameState& s, UINT msg, WPARAM wp, LPARAM lp) {
  const CaptionButton b = FromHit(wp);
  if (b == kNone) return CallNext(hwnd, msg, wp, lp);
  if (msg == WM_NCLBUTTONDOWN && Enabled(hwnd, b)) {
    s.pressed = b;
    s.pressed_inside = true;
    SetCapture(hwnd);
    PaintNonClient(hwnd, s);
  }
  return 0;
}

// The mouse moved or was released while a caption button is held: follow
// the pointer in and out of it, and on release over it send its command.
LRESULT OnPressedMouse(HWND hwnd, FrameState& s, UINT msg, WPARAM wp, LPARAM lp) {
  if (s.pressed == kNone) return CallNext(hwnd, msg, wp, lp);
  POINT p = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(hwnd, &p);
  const bool inside = ButtonAt(s, ToWindow(hwnd, p)) == s.pressed;
  if (msg == WM_LBUTTONUP) {
    const CaptionButton b = s.pressed;
    s.pressed = kNone;
    ReleaseCapture();
    PaintNonClient(hwnd, s);
    if (inside) PostMessageW(hwnd, WM_SYSCOMMAND, InfoOf(b).command, 0);
  } else if (inside != s.pressed_inside) {
    s.pressed_inside = inside;
    PaintNonClient(hwnd, s);
  }
  return 0;
}

LRESULT OnCaptureChanged(HWND hwnd, FrameState& s, WPARAM wp, LPARAM lp) {
  if (s.pressed != kNone && reinterpret_cast<HWND>(lp) != hwnd) {
    s.pressed = kNone;
    PaintNonClient(hwnd, s);
  }
  return CallNext(hwnd, WM_CAPTURECHANGED, wp, lp);
}

// Minimized, the window is all caption, and the default handler would draw
// the large icon over it, cut by the caption's height: the caption again
// instead.
LRESULT OnPaint(HWND hwnd, FrameState& s, WPARAM wp, LPARAM lp) {
  if (!CurrentTheme() || !IsIconic(hwnd)) return CallNext(hwnd, WM_PAINT, wp, lp);
  PAINTSTRUCT paint;
  BeginPaint(hwnd, &paint);
  EndPaint(hwnd, &paint);
  PaintNonClient(hwnd, s);
  return 0;
}

LRESULT OnEraseBackground(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return CallNext(hwnd, WM_ERASEBKGND, wp, lp);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(reinterpret_cast<HDC>(wp), &r, theme->window_brush());
  return 1;
}

// Labels, buttons and dialog backgrounds: the skin's window colour.
LRESULT OnCtlColorStatic(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return CallNext(hwnd, msg, wp, lp);
  const HDC dc = reinterpret_cast<HDC>(wp);
  SetTextColor(dc, Colour(theme->skin().label_text));
  SetBkColor(dc, Colour(theme->skin().window));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(theme->window_brush());
}

LRESULT OnCtlColorEdit(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return CallNext(hwnd, WM_CTLCOLOREDIT, wp, lp);
  const HDC dc = reinterpret_cast<HDC>(wp);
  SetTextColor(dc, Colour(theme->skin().edit_text));
  SetBkColor(dc, Colour(theme->skin().edit_back));
  return reinterpret_cast<LRESULT>(theme->edit_brush());
}

LRESULT OnDrawItem(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  if (!theme || item.CtlType != ODT_STATIC) return CallNext(hwnd, WM_DRAWITEM, wp, lp);
  tessavoid::win::PaintLabel(item, theme->window_brush(), Colour(theme->skin().label_text));
  return TRUE;
}

LRESULT HandleFrame(HWND hwnd, FrameState& s, UINT msg, WPARAM wp, LPARAM lp) {
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_NCCALCSIZE:
      return OnNcCalcSize(hwnd, s, wp, lp);
    case WM_NCPAINT:
      PaintNonClient(hwnd, s);
      return 0;
    case WM_DPICHANGED:
      return OnDpiChanged(hwnd, s, wp, lp);
    case WM_NCACTIVATE:
      return OnNcActivate(hwnd, s, wp);
    case WM_SETTEXT:
    case WM_SETICON:
    case WM_SYSCOMMAND:
    case WM_STYLECHANGED:
    case WM_ENABLE:
      // The default handler may draw the classic caption: ours over it.
      return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd, &s] { PaintNonClient(hwnd, s); });
    case WM_NCHITTEST:
      return OnNcHitTest(hwnd, s, wp, lp);
    case WM_NCMOUSEMOVE:
      return OnNcMouseMove(hwnd, s, wp, lp);
    case WM_NCMOUSELEAVE:
      return OnNcMouseLeave(hwnd, s);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      return OnNcButtonDown(hwnd, s, msg, wp, lp);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return OnPressedMouse(hwnd, s, msg, wp, lp);
    case WM_CAPTURECHANGED:
      return OnCaptureChanged(hwnd, s, wp, lp);
    case WM_PAINT:
      return OnPaint(hwnd, s, wp, lp);
    case WM_ERASEBKGND:
      return OnEraseBackground(hwnd, wp, lp, theme);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
      return OnCtlColorStatic(hwnd, msg, wp, lp, theme);
    case WM_CTLCOLOREDIT:
      return OnCtlColorEdit(hwnd, wp, lp, theme);
    case WM_DRAWITEM:
      return OnDrawItem(hwnd, wp, lp, theme);
    default:
      return CallNext(hwnd, msg, wp, lp);
  }
}

using FrameSubclass = Subclass<FrameState, kFrameId, HandleFrame>;

}  // namespace

UINT DpiOf(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  if (const FrameState* s = root ? FrameSubclass::Of(root) : nullptr) return s->dpi;
  return tessavoid::win::WindowDpi(window);
}

bool DressFrame(HWND window) {
  FrameState state;
  state.dpi = tessavoid::win::WindowDpi(window);
  state.active = GetActiveWindow() == window;
  return FrameSubclass::Install(window, state);
}

}  // namespace tessavoid::engine
