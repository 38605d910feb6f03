// Push buttons: a gradient face for each state (normal, hot, pressed,
// focused, disabled), a border, and the caption centred on it, in a font
// with the Chinese glyphs (a message box's button is the system's, with
// the system's text and the message font).
#include <windows.h>
#include <commctrl.h>

#include "engine/dress.h"
#include "engine/font_swap.h"
#include "engine/paint.h"
#include "engine/subclass.h"
#include "engine/theme.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"

namespace tessavoid::engine {

namespace {

using tessavoid::skin::ButtonState;
using tessavoid::win::Scale;
using tessavoid::win::ScopedPen;
using tessavoid::win::ScopedSelect;

// What a paint of the button depends on beyond its text, which only
// WM_SETTEXT changes and which always repaints.
struct ButtonLook {
  ButtonState state = tessavoid::skin::kNormal;
  bool focused = false;
  RECT client = {};
  UINT dpi = 0;
  const Theme* theme = nullptr;

  bool operator==(const ButtonLook& o) const {
    return state == o.state && focused == o.focused && EqualRect(&client, &o.client) &&
           dpi == o.dpi && theme == o.theme;
  }
};

struct ButtonStateData {
  bool hot = false;
  // The look of the last paint, and whether one has been made.
  bool painted = false;
  ButtonLook last;
  tessavoid::win::ScopedFont font;  // made in place of the one it was given
};

ButtonState StateOf(HWND hwnd, const ButtonStateData& s) {
  if (!IsWindowEnabled(hwnd)) return tessavoid::skin::kDisabled;
  if (SendMessageW(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) return tessavoid::skin::kPressed;
  if (s.hot) return tessavoid::skin::kHot;
  if (GetFocus() == hwnd) return tessavoid::skin::kFocused;
  return tessavoid::skin::kNormal;
}

ButtonLook LookOf(HWND hwnd, const ButtonStateData& s, const Theme* theme) {
  ButtonLook look;
  look.state = StateOf(hwnd, s);
  look.focused = GetFocus() == hwnd;
  GetClientRect(hwnd, &look.client);
  look.dpi = DpiOf(hwnd);
  look.theme = theme;
  return look;
}

void PaintButton(HWND hwnd, HDC target, const ButtonStateData& s, const Theme& theme) {
  RECT r;
  GetClientRect(hwnd, &r);
  BufferedDc buffer(target, r);
  const HDC dc = buffer.dc();
  const ButtonState state = StateOf(hwnd, s);
  const auto& colours = theme.skin().buttons[state];
  const UINT dpi = DpiOf(hwnd);
  const int line = Scale(1, dpi);

  // Corners show the parent's background.
  FillRect(dc, &r, theme.window_brush());
  RECT face = r;
  InflateRect(&face, -line, -line);
  FillGradient(dc, face, Colour(colours.top), Colour(colours.bottom));
  {
    // Inside the frame: a border wider than a pixel stays within the button.
    const ScopedPen pen(CreatePen(PS_INSIDEFRAME, line, Colour(colours.border)));
    const ScopedSelect pen_selection(dc, pen.get());
    const ScopedSelect brush_selection(dc, GetStockObject(NULL_BRUSH));
    const int corner = Scale(5, dpi);
    RoundRect(dc, r.left, r.top, r.right, r.bottom, corner, corner);
    if (state == tessavoid::skin::kFocused ||
        (GetFocus() == hwnd && state != tessavoid::skin::kDisabled)) {
      const int inner = Scale(4, dpi);
      RoundRect(dc, r.left + line, r.top + line, r.right - line, r.bottom - line, inner, inner);
    }
  }

  wchar_t text[128];
  GetWindowTextW(hwnd, text, 128);
  const ScopedSelect font_selection(dc, tessavoid::win::ControlFont(hwnd));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, Colour(colours.text));
  RECT text_rect = r;
  InflateRect(&text_rect, -Scale(3, dpi), -Scale(2, dpi));
  if (state == tessavoid::skin::kPressed) OffsetRect(&text_rect, line, line);
  // One line when it fits; otherwise wrapped and centred as a block.
  RECT measure = text_rect;
  DrawTextW(dc, text, -1, &measure, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  if (measure.right - measure.left <= text_rect.right - text_rect.left) {
    DrawTextW(dc, text, -1, &text_rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    measure = text_rect;
    DrawTextW(dc, text, -1, &measure, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    const int h = measure.bottom - measure.top;
    text_rect.top += (text_rect.bottom - text_rect.top - h) / 2;
    DrawTextW(dc, text, -1, &text_rect, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  }
}

void RepaintNow(HWND hwnd) {
  RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOERASE);
}

LRESULT HandleButton(HWND hwnd, ButtonStateData& s, UINT msg, WPARAM wp, LPARAM lp) {
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      return SetFontWithChineseGlyphs(hwnd, s.font, wp, lp);
    case WM_PAINT:
    case WM_PRINTCLIENT: {
      if (!theme) break;
      PAINTSTRUCT ps;
      const HDC dc = msg == WM_PAINT ? BeginPaint(hwnd, &ps) : reinterpret_cast<HDC>(wp);
      PaintButton(hwnd, dc, s, *theme);
      if (msg == WM_PAINT) {
        EndPaint(hwnd, &ps);
        s.last = LookOf(hwnd, s, theme);
        s.painted = true;
      }
      return 0;
    }
    case WM_MOUSEMOVE:
      if (!s.hot) {
        s.hot = true;
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        RepaintNow(hwnd);
      }
      break;
    case WM_MOUSELEAVE:
      s.hot = false;
      RepaintNow(hwnd);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // The default draws nothing itself here: the press, the release and
      // the focus it changes arrive as BM_SETSTATE, WM_SETFOCUS and
      // WM_KILLFOCUS, each painted over below. Painting again is needed
      // only when the look has changed since the last paint.
      return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd, &s, theme] {
        if (!s.painted || !(LookOf(hwnd, s, theme) == s.last)) RepaintNow(hwnd);
      });
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case BM_SETCHECK:
      return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd] { RepaintNow(hwnd); });
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

using ButtonSubclass = Subclass<ButtonStateData, kButtonId, HandleButton>;

}  // namespace

bool DressButton(HWND window) {
  const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) return false;
  if (!ButtonSubclass::Install(window)) return false;
  SwapCurrentFont(window);
  InvalidateRect(window, nullptr, TRUE);
  return true;
}

}  // namespace tessavoid::engine
