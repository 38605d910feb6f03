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

namespace skin_engine {

namespace {

enum CaptionButton { kNone = -1, kClose, kMaximize, kMinimize, kCaptionButtons };

struct FrameState {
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
  RECT window;   // (0, 0, width, height)
  RECT client;   // in window coordinates
  RECT caption;  // in window coordinates
};

Geometry Measure(HWND hwnd) {
  Geometry g;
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

bool Enabled(HWND hwnd, CaptionButton button) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  if (button == kMaximize) return (style & WS_MAXIMIZEBOX) != 0;
  if (button == kMinimize) return (style & WS_MINIMIZEBOX) != 0;
  return true;
}

// Places the caption buttons: close at the right, then maximize and
// minimize when the window has either box.
void Layout(HWND hwnd, const Geometry& g, FrameState& s) {
  const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
  const int height = g.caption.bottom - g.caption.top;
  const int size = height > 6 ? height - 4 : height;
  int right = g.caption.right - 2;
  for (int b = 0; b < kCaptionButtons; ++b) {
    s.shown[b] = b == kClose || (style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    if (!s.shown[b]) {
      s.buttons[b] = {};
      continue;
    }
    const int top = g.caption.top + (height - size) / 2;
    s.buttons[b] = {right - size, top, right, top + size};
    right -= size + (b == kClose ? 4 : 1);
  }
  const int icon = GetSystemMetrics(SM_CXSMICON);
  const int top = g.caption.top + (height - icon) / 2;
  s.icon = {g.caption.left + 4, top, g.caption.left + 4 + icon, top + icon};
}

void DrawGlyph(HDC dc, CaptionButton button, const RECT& r, COLORREF colour) {
  const int w = r.right - r.left;
  const int inset = w / 4 + 1;
  RECT g = {r.left + inset, r.top + inset, r.right - inset, r.bottom - inset};
  HPEN pen = CreatePen(PS_SOLID, 2, colour);
  HGDIOBJ old = SelectObject(dc, pen);
  switch (button) {
    case kClose:
      MoveToEx(dc, g.left, g.top, nullptr);
      LineTo(dc, g.right, g.bottom);
      MoveToEx(dc, g.right, g.top, nullptr);
      LineTo(dc, g.left, g.bottom);
      break;
    case kMaximize:
      SelectObject(dc, GetStockObject(NULL_BRUSH));
      Rectangle(dc, g.left, g.top, g.right, g.bottom);
      break;
    case kMinimize:
      MoveToEx(dc, g.left, g.bottom - 1, nullptr);
      LineTo(dc, g.right, g.bottom - 1);
      break;
    default:
      break;
  }
  SelectObject(dc, old);
  DeleteObject(pen);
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
  Outline(dc, g.window, Blend(frame, RGB(0, 0, 0), 80));
  FillGradient(dc, g.caption, Colour(colours.top), Colour(colours.bottom));

  Layout(hwnd, g, s);
  int text_left = g.caption.left + 6;
  if (HICON icon = SmallIcon(hwnd); icon && (GetWindowLongW(hwnd, GWL_STYLE) & WS_SYSMENU) &&
                                   !(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME)) {
    DrawIconEx(dc, s.icon.left, s.icon.top, icon, s.icon.right - s.icon.left,
               s.icon.bottom - s.icon.top, 0, nullptr, DI_NORMAL);
    text_left = s.icon.right + 5;
  } else {
    s.icon = {};
  }

  int text_right = g.caption.right - 4;
  const COLORREF glyph = Colour(colours.text);
  for (int b = 0; b < kCaptionButtons; ++b) {
    if (!s.shown[b]) continue;
    const auto button = static_cast<CaptionButton>(b);
    const RECT& r = s.buttons[b];
    text_right = r.left - 4;
    const bool enabled = Enabled(hwnd, button);
    if (enabled && s.pressed == button && s.pressed_inside) {
      FillSolid(dc, r, Colour(skin.glyph_pressed_back));
    } else if (enabled && s.hot == button && s.pressed == kNone) {
      FillSolid(dc, r, Colour(skin.glyph_hot_back));
    }
    const COLORREF top = Colour(colours.top);
    DrawGlyph(dc, button, r, enabled ? glyph : Blend(glyph, top, 160));
  }

  wchar_t title[256];
  GetWindowTextW(hwnd, title, 256);
  RECT text = {text_left, g.caption.top, text_right, g.caption.bottom};
  HGDIOBJ old_font = SelectObject(dc, theme.caption_font());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(colours.text));
  DrawTextW(dc, title, -1, &text,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

void PaintNonClient(HWND hwnd, FrameState& s) {
  const Theme* theme = CurrentTheme();
  if (!theme) return;
  const Geometry g = Measure(hwnd);
  HDC dc = GetWindowDC(hwnd);
  ExcludeClipRect(dc, g.client.left, g.client.top, g.client.right, g.client.bottom);
  {
    BufferedDc buffer(dc, g.window);
    PaintCaption(hwnd, buffer.dc(), g, s, *theme);
  }
  ReleaseDC(hwnd, dc);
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

LRESULT HitButton(CaptionButton b) {
  return b == kClose ? HTCLOSE : b == kMaximize ? HTMAXBUTTON : HTMINBUTTON;
}

CaptionButton FromHit(WPARAM hit) {
  switch (hit) {
    case HTCLOSE: return kClose;
    case HTMAXBUTTON: return kMaximize;
    case HTMINBUTTON: return kMinimize;
    default: return kNone;
  }
}

// An owner-drawn label: the skin's background and label colour, one line
// centred vertically, or laid out from the top when the text has line breaks.
void DrawLabel(const DRAWITEMSTRUCT& item, const Theme& theme) {
  FillRect(item.hDC, &item.rcItem, theme.window_brush());
  wchar_t text[256];
  GetWindowTextW(item.hwndItem, text, 256);
  auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  HGDIOBJ old = SelectObject(item.hDC, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, Colour(theme.skin().label_text));
  RECT r = item.rcItem;
  const bool lines = wcschr(text, L'\n') != nullptr;
  DrawTextW(item.hDC, text, -1, &r,
            DT_LEFT | DT_NOPREFIX | (lines ? DT_TOP | DT_WORDBREAK : DT_VCENTER | DT_SINGLELINE));
  SelectObject(item.hDC, old);
}

LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR data) {
  auto& s = *reinterpret_cast<FrameState*>(data);
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, FrameProc, id, &s, msg, wp, lp);
    case WM_NCPAINT:
      PaintNonClient(hwnd, s);
      return 0;
    case WM_NCACTIVATE: {
      s.active = wp != FALSE;
      // -1 keeps the default handler from painting the classic caption.
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, -1);
      PaintNonClient(hwnd, s);
      return r;
    }
    case WM_SETTEXT:
    case WM_SETICON:
    case WM_SYSCOMMAND:
    case WM_STYLECHANGED:
    case WM_ENABLE: {
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
      if (IsWindow(hwnd)) PaintNonClient(hwnd, s);
      return r;
    }
    case WM_NCHITTEST: {
      const POINT p = ToWindow(hwnd, {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      if (const CaptionButton b = ButtonAt(s, p); b != kNone) return HitButton(b);
      if (PtInRect(&s.icon, p)) return HTSYSMENU;
      const Geometry g = Measure(hwnd);
      if (PtInRect(&g.caption, p)) return HTCAPTION;
      return DefSubclassProc(hwnd, msg, wp, lp);
    }
    case WM_NCMOUSEMOVE: {
      const CaptionButton hot = FromHit(wp);
      if (!s.tracking_leave) {
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE | TME_NONCLIENT, hwnd, 0};
        s.tracking_leave = TrackMouseEvent(&track) != FALSE;
      }
      if (hot != s.hot) {
        s.hot = hot;
        PaintNonClient(hwnd, s);
      }
      return DefSubclassProc(hwnd, msg, wp, lp);
    }
    case WM_NCMOUSELEAVE:
      s.tracking_leave = false;
      if (s.hot != kNone) {
        s.hot = kNone;
        PaintNonClient(hwnd, s);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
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
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      if (s.pressed != kNone) {
        POINT p = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
        ClientToScreen(hwnd, &p);
        const bool inside = ButtonAt(s, ToWindow(hwnd, p)) == s.pressed;
        if (msg == WM_LBUTTONUP) {
          const CaptionButton b = s.pressed;
          s.pressed = kNone;
          ReleaseCapture();
          PaintNonClient(hwnd, s);
          if (inside) {
            PostMessageW(hwnd, WM_SYSCOMMAND,
                         b == kClose ? SC_CLOSE : b == kMinimize ? SC_MINIMIZE : SC_MAXIMIZE, 0);
          }
        } else if (inside != s.pressed_inside) {
          s.pressed_inside = inside;
          PaintNonClient(hwnd, s);
        }
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      if (s.pressed != kNone && reinterpret_cast<HWND>(lp) != hwnd) {
        s.pressed = kNone;
        PaintNonClient(hwnd, s);
      }
      break;
    case WM_ERASEBKGND:
      if (theme) {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, theme->window_brush());
        return 1;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
      if (theme) {
        const HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, Colour(theme->skin().label_text));
        SetBkColor(dc, Colour(theme->skin().window));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(theme->window_brush());
      }
      break;
    case WM_CTLCOLOREDIT:
      if (theme) {
        const HDC dc = reinterpret_cast<HDC>(wp);
        SetTextColor(dc, Colour(theme->skin().edit_text));
        SetBkColor(dc, Colour(theme->skin().edit_back));
        return reinterpret_cast<LRESULT>(theme->edit_brush());
      }
      break;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
      if (theme && item.CtlType == ODT_STATIC) {
        DrawLabel(item, *theme);
        return TRUE;
      }
      break;
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

bool DressFrame(HWND window) {
  auto* state = new FrameState;
  state->active = GetActiveWindow() == window;
  return InstallSubclass(window, FrameProc, kFrameId, state);
}

}  // namespace skin_engine
