// Top-level windows: the caption and frame (non-client area) with the
// engine's own caption buttons, the client background, and the colours and
// owner-drawn labels of the controls on it.
#include <windows.h>
#include <commctrl.h>
#include <windowsx.h>

#include <string>

#include "engine/paint.h"
#include "engine/subclass.h"
#include "engine/theme.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"

namespace skin_engine {

namespace {

using tessavoid::win::MetricForDpi;
using tessavoid::win::Scale;
using tessavoid::win::ScopedPen;
using tessavoid::win::ScopedSelect;
using tessavoid::win::ScopedWindowDc;

enum CaptionButton { kNone = -1, kClose, kMaximize, kMinimize, kCaptionButtons };

// What each caption button is to the system, in the order they stand from
// the right edge of the caption.
struct CaptionButtonInfo {
  CaptionButton button;
  LRESULT hit;     // its hit-test code
  WPARAM command;  // the system command that a click on it sends
  LONG style;      // the window style that enables it; 0 for always
};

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

// The styles that show the minimize and maximize buttons (both, when either is set).
constexpr LONG kBoxStyles = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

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

struct FrameState {
  UINT dpi = tessavoid::win::kDesignDpi;  // the dpi the window is drawn at
  bool active = true;
  CaptionButton hot = kNone;
  CaptionButton pressed = kNone;   // the button held down with the mouse
  bool pressed_inside = false;     // the pointer is over it right now
  bool tracking_leave = false;
  RECT buttons[kCaptionButtons] = {};  // as last painted, in window coordinates
  bool shown[kCaptionButtons] = {};
  RECT icon = {};
};

struct Geometry {
  UINT dpi;
  RECT window;   // (0, 0, width, height)
  RECT client;   // in window coordinates
  RECT caption;  // in window coordinates
};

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
  const int border = client.left;
  g.caption = {border, border, g.window.right - border, client.top};
  if (g.caption.bottom <= g.caption.top) g.caption.bottom = g.caption.top;
  return g;
}

// Places the caption buttons: close at the right, then maximize and
// minimize when the window has either box.
void Layout(HWND hwnd, const Geometry& g, FrameState& s) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  const int height = g.caption.bottom - g.caption.top;
  const int size = height > Scale(6, g.dpi) ? height - Scale(4, g.dpi) : height;
  int right = g.caption.right - Scale(2, g.dpi);
  for (int b = 0; b < kCaptionButtons; ++b) {
    s.shown[b] = InfoOf(static_cast<CaptionButton>(b)).style == 0 || (style & kBoxStyles);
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

HICON SmallIcon(HWND hwnd) {
  auto icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_SMALL, 0));
  if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, ICON_BIG, 0));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICONSM));
  if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd, GCLP_HICON));
  return icon;
}

void PaintCaption(HWND hwnd, HDC dc, const Geometry& g, FrameState& s, const Theme& theme) {
  const auto& skin = theme.skin();
  const auto& colours = s.active ? skin.active : skin.inactive;
  const COLORREF frame = Colour(s.active ? skin.frame_active : skin.frame_inactive);
  // The frame: everything outside the client area, then an outer edge.
  FillSolid(dc, g.window, frame);
  Outline(dc, g.window, Blend(frame, RGB(0, 0, 0), 80), Scale(1, g.dpi));
  FillGradient(dc, g.caption, Colour(colours.top), Colour(colours.bottom));

  Layout(hwnd, g, s);
  int text_left = g.caption.left + Scale(6, g.dpi);
  if (HICON icon = SmallIcon(hwnd); icon && (GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU) &&
                                   !(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME)) {
    DrawIconEx(dc, s.icon.left, s.icon.top, icon, s.icon.right - s.icon.left,
               s.icon.bottom - s.icon.top, 0, nullptr, DI_NORMAL);
    text_left = s.icon.right + Scale(5, g.dpi);
  } else {
    s.icon = {};
  }

  int text_right = g.caption.right - Scale(4, g.dpi);
  const COLORREF glyph = Colour(colours.text);
  for (int b = 0; b < kCaptionButtons; ++b) {
    if (!s.shown[b]) continue;
    const auto button = static_cast<CaptionButton>(b);
    const RECT& r = s.buttons[b];
    text_right = r.left - Scale(4, g.dpi);
    const bool enabled = Enabled(hwnd, button);
    if (enabled && s.pressed == button && s.pressed_inside) {
      FillSolid(dc, r, Colour(skin.glyph_pressed_back));
    } else if (enabled && s.hot == button && s.pressed == kNone) {
      FillSolid(dc, r, Colour(skin.glyph_hot_back));
    }
    const COLORREF top = Colour(colours.top);
    DrawGlyph(dc, button, r, enabled ? glyph : Blend(glyph, top, 160), g.dpi);
  }

  wchar_t title[256];
  GetWindowTextW(hwnd, title, 256);
  RECT text = {text_left, g.caption.top, text_right, g.caption.bottom};
  const ScopedSelect font_selection(dc, theme.caption_font(g.dpi));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(colours.text));
  DrawTextW(dc, title, -1, &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void PaintNonClient(HWND hwnd, FrameState& s) {
  const Theme* theme = CurrentTheme();
  if (!theme) return;
  const Geometry g = Measure(hwnd, s);
  const ScopedWindowDc dc(hwnd);
  ExcludeClipRect(dc.get(), g.client.left, g.client.top, g.client.right, g.client.bottom);
  BufferedDc buffer(dc.get(), g.window);
  PaintCaption(hwnd, buffer.dc(), g, s, *theme);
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

// An owner-drawn label: the skin's background and label colour, one line
// centred vertically, or laid out from the top when the text has line breaks.
void DrawLabel(const DRAWITEMSTRUCT& item, const Theme& theme) {
  FillRect(item.hDC, &item.rcItem, theme.window_brush());
  wchar_t text[256];
  GetWindowTextW(item.hwndItem, text, 256);
  auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const ScopedSelect font_selection(item.hDC, font ? font : tessavoid::win::GuiFont());
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, Colour(theme.skin().label_text));
  RECT r = item.rcItem;
  const bool lines = wcschr(text, L'\n') != nullptr;
  DrawTextW(item.hDC, text, -1, &r,
            DT_LEFT | DT_NOPREFIX | (lines ? DT_TOP | DT_WORDBREAK : DT_VCENTER | DT_SINGLELINE));
}

// Message handlers, one per message the frame takes part in.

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

LRESULT OnNcCalcSize(HWND hwnd, const FrameState& s, WPARAM wp, LPARAM lp) {
  RECT& rect =
      wp ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : *reinterpret_cast<RECT*>(lp);
  const RECT window = rect;
  const LRESULT r = DefSubclassProc(hwnd, WM_NCCALCSIZE, wp, lp);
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
  const LRESULT r = DefSubclassProc(hwnd, WM_DPICHANGED, wp, lp);
  if (IsWindow(hwnd)) {
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return r;
}

LRESULT OnNcActivate(HWND hwnd, FrameState& s, WPARAM wp) {
  s.active = wp != FALSE;
  // -1 keeps the default handler from painting the classic caption.
  const LRESULT r = DefSubclassProc(hwnd, WM_NCACTIVATE, wp, -1);
  PaintNonClient(hwnd, s);
  return r;
}

// Messages after which the default handler may have drawn the classic
// caption: let it run, then paint ours over it.
LRESULT RepaintAfter(HWND hwnd, FrameState& s, UINT msg, WPARAM wp, LPARAM lp) {
  const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
  if (IsWindow(hwnd)) PaintNonClient(hwnd, s);
  return r;
}

LRESULT OnNcHitTest(HWND hwnd, const FrameState& s, WPARAM wp, LPARAM lp) {
  const POINT p = ToWindow(hwnd, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
  if (const CaptionButton b = ButtonAt(s, p); b != kNone) return InfoOf(b).hit;
  if (PtInRect(&s.icon, p)) return HTSYSMENU;
  const Geometry g = Measure(hwnd, s);
  if (PtInRect(&g.caption, p)) return HTCAPTION;
  // The caption is the engine's: where the default handler places caption
  // parts of its own (in the frame that the engine widens), it is frame.
  const LRESULT hit = DefSubclassProc(hwnd, WM_NCHITTEST, wp, lp);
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
  return DefSubclassProc(hwnd, WM_NCMOUSEMOVE, wp, lp);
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
  if (b == kNone) return DefSubclassProc(hwnd, msg, wp, lp);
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
  if (s.pressed == kNone) return DefSubclassProc(hwnd, msg, wp, lp);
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
  return DefSubclassProc(hwnd, WM_CAPTURECHANGED, wp, lp);
}

LRESULT OnEraseBackground(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return DefSubclassProc(hwnd, WM_ERASEBKGND, wp, lp);
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(reinterpret_cast<HDC>(wp), &r, theme->window_brush());
  return 1;
}

// Labels, buttons and dialog backgrounds: the skin's window colour.
LRESULT OnCtlColorStatic(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return DefSubclassProc(hwnd, msg, wp, lp);
  const HDC dc = reinterpret_cast<HDC>(wp);
  SetTextColor(dc, Colour(theme->skin().label_text));
  SetBkColor(dc, Colour(theme->skin().window));
  SetBkMode(dc, TRANSPARENT);
  return reinterpret_cast<LRESULT>(theme->window_brush());
}

LRESULT OnCtlColorEdit(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  if (!theme) return DefSubclassProc(hwnd, WM_CTLCOLOREDIT, wp, lp);
  const HDC dc = reinterpret_cast<HDC>(wp);
  SetTextColor(dc, Colour(theme->skin().edit_text));
  SetBkColor(dc, Colour(theme->skin().edit_back));
  return reinterpret_cast<LRESULT>(theme->edit_brush());
}

LRESULT OnDrawItem(HWND hwnd, WPARAM wp, LPARAM lp, const Theme* theme) {
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
  if (!theme || item.CtlType != ODT_STATIC) return DefSubclassProc(hwnd, WM_DRAWITEM, wp, lp);
  DrawLabel(item, *theme);
  return TRUE;
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
  auto& s = *reinterpret_cast<FrameState*>(data);
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, FrameProc, id, &s, msg, wp, lp);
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
      return RepaintAfter(hwnd, s, msg, wp, lp);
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
      return DefSubclassProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

UINT DpiOf(HWND window) {
  DWORD_PTR data = 0;
  const HWND root = GetAncestor(window, GA_ROOT);
  if (root && GetWindowSubclass(root, FrameProc, kFrameId, &data) && data) {
    return reinterpret_cast<const FrameState*>(data)->dpi;
  }
  return tessavoid::win::WindowDpi(window);
}

bool DressFrame(HWND window) {
  auto* state = new FrameState;
  state->dpi = tessavoid::win::WindowDpi(window);
  state->active = GetActiveWindow() == window;
  return InstallSubclass(window, FrameProc, kFrameId, state);
}

}  // namespace skin_engine
