// Push buttons: a gradient face for each state (normal, hot, pressed,
// focused, disabled), a border, and the caption centred on it, in a font
// with the glyphs of the program's texts (platform/chinese_font.h; a
// message box's button is the system's, with the system's text and the
// message font).
#include <windows.h>

#include <cstdint>
#include <memory>
#include <utility>

#include "skin_engine/dress.h"
#include "skin_engine/font_swap.h"
#include "skin_engine/paint.h"
#include "skin_engine/picture_cache.h"
#include "skin_engine/subclass.h"
#include "skin_engine/theme.h"
#include "platform/chinese_font.h"
#include "platform/dpi.h"

namespace tessavoid::engine {

namespace {

using tessavoid::skin::ButtonState;
using tessavoid::win::Scale;
using tessavoid::win::ScopedPen;
using tessavoid::win::ScopedSelect;
using tessavoid::win::ScopedWindowDc;

// Everything a picture of the button depends on but its text and font,
// which only WM_SETTEXT and WM_SETFONT change and which forget the pictures.
struct ButtonLook {
  ButtonState state = tessavoid::skin::kNormal;
  bool focused = false;
  RECT client = {};
  UINT dpi = 0;
  uint64_t theme = 0;  // the theme's serial

  bool operator==(const ButtonLook& o) const {
    return state == o.state && focused == o.focused && EqualRect(&client, &o.client) &&
           dpi == o.dpi && theme == o.theme;
  }
};

// The pushed state and the focus are kept from the messages that change
// them (BM_SETSTATE, WM_SETFOCUS, WM_KILLFOCUS), each of which passes here,
// and read afresh from the system at every WM_PAINT: a look costs no call
// out of the process, and a change of look is one blit.
struct ButtonStateData {
  bool hot = false;
  bool pushed = false;
  bool focused = false;
  // The look of the last paint, and whether one has been made.
  bool painted = false;
  ButtonLook last;
  tessavoid::win::ScopedFont font;  // made in place of the one it was given
  std::unique_ptr<PictureCache<ButtonLook>> pictures = std::make_unique<PictureCache<ButtonLook>>();
};

void ReadStateFromSystem(HWND hwnd, ButtonStateData& s) {
  s.pushed = (SendMessageW(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  s.focused = GetFocus() == hwnd;
}

ButtonLook LookOf(HWND hwnd, const ButtonStateData& s, const Theme* theme) {
  ButtonLook look;
  if (!IsWindowEnabled(hwnd)) {
    look.state = tessavoid::skin::kDisabled;
  } else if (s.pushed) {
    look.state = tessavoid::skin::kPressed;
  } else if (s.hot) {
    look.state = tessavoid::skin::kHot;
  } else if (s.focused) {
    look.state = tessavoid::skin::kFocused;
  }
  look.focused = s.focused;
  GetClientRect(hwnd, &look.client);
  look.dpi = DpiOf(hwnd);
  look.theme = theme ? theme->serial() : 0;
  return look;
}

// Draws the button as `look` shows it onto `dc`, at the client rectangle.
void DrawButton(HWND hwnd, HDC dc, const ButtonLook& look, const Theme& theme) {
  const RECT r = look.client;
  const ButtonState state = look.state;
  const auto& colours = theme.skin().buttons[state];
  const UINT dpi = look.dpi;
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
        (look.focused && state != tessavoid::skin::kDisabled)) {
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

// Copies the picture of `look` onto `dc`, drawing it first when that look
// has not been drawn yet.
void CopyPicture(HWND hwnd, HDC dc, ButtonStateData& s, const ButtonLook& look,
                 const Theme& theme) {
  s.pictures->Paint(dc, look.client, look,
                    [&](HDC into) { DrawButton(hwnd, into, look, theme); });
}

// The same onto the screen, which then shows `look`.
void PaintLook(HWND hwnd, HDC dc, ButtonStateData& s, const ButtonLook& look, const Theme& theme) {
  CopyPicture(hwnd, dc, s, look, theme);
  s.last = look;
  s.painted = true;
}

// Paints the button as it looks now, at once and onto its window's DC, as
// the system's own button does when its state changes.
void PaintNow(HWND hwnd, ButtonStateData& s, const Theme* theme) {
  if (!theme || !IsWindowVisible(hwnd)) return;
  const ButtonLook look = LookOf(hwnd, s, theme);
  const ScopedWindowDc dc(hwnd, ScopedWindowDc::kClientArea);
  if (dc.get()) PaintLook(hwnd, dc.get(), s, look, *theme);
}

LRESULT OnPaint(HWND hwnd, ButtonStateData& s, const Theme& theme) {
  ReadStateFromSystem(hwnd, s);
  const ButtonLook look = LookOf(hwnd, s, &theme);
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(hwnd, &ps);
  if (dc) PaintLook(hwnd, dc, s, look, theme);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnPrintClient(HWND hwnd, ButtonStateData& s, HDC dc, const Theme& theme) {
  ReadStateFromSystem(hwnd, s);
  CopyPicture(hwnd, dc, s, LookOf(hwnd, s, &theme), theme);
  return 0;
}

// After a message whose default may draw the classic look at once: painted
// over, from the picture of the look when it has been drawn before.
LRESULT DefaultThenPaintNow(HWND hwnd, ButtonStateData& s, UINT msg, WPARAM wp, LPARAM lp,
                            const Theme* theme) {
  return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd, &s, theme] { PaintNow(hwnd, s, theme); });
}

LRESULT HandleButton(HWND hwnd, ButtonStateData& s, UINT msg, WPARAM wp, LPARAM lp) {
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      s.pictures->Clear();
      return SetFontWithChineseGlyphs(hwnd, s.font, wp, lp);
    case WM_PAINT:
      if (!theme) break;
      return OnPaint(hwnd, s, *theme);
    case WM_PRINTCLIENT:
      if (!theme) break;
      return OnPrintClient(hwnd, s, reinterpret_cast<HDC>(wp), *theme);
    case WM_MOUSEMOVE:
      if (!s.hot) {
        s.hot = true;
        TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd, 0};
        TrackMouseEvent(&track);
        PaintNow(hwnd, s, theme);
      }
      break;
    case WM_MOUSELEAVE:
      s.hot = false;
      PaintNow(hwnd, s, theme);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      // The default draws nothing itself here: the press, the release and
      // the focus it changes arrive as BM_SETSTATE, WM_SETFOCUS and
      // WM_KILLFOCUS, each painted over below. Painting again is needed
      // only when the look has changed since the last paint.
      return DefaultThenPaint(hwnd, msg, wp, lp, [hwnd, &s, theme] {
        if (!s.painted || !(LookOf(hwnd, s, theme) == s.last)) PaintNow(hwnd, s, theme);
      });
    case BM_SETSTATE:
      s.pushed = wp != 0;
      return DefaultThenPaintNow(hwnd, s, msg, wp, lp, theme);
    case WM_SETFOCUS:
      s.focused = true;
      return DefaultThenPaintNow(hwnd, s, msg, wp, lp, theme);
    case WM_KILLFOCUS:
      s.focused = false;
      return DefaultThenPaintNow(hwnd, s, msg, wp, lp, theme);
    case WM_SETTEXT:
      s.pictures->Clear();
      return DefaultThenPaintNow(hwnd, s, msg, wp, lp, theme);
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_ENABLE:
    case WM_UPDATEUISTATE:
    case BM_SETSTYLE:
    case BM_SETCHECK:
      return DefaultThenPaintNow(hwnd, s, msg, wp, lp, theme);
    default:
      break;
  }
  return CallNext(hwnd, msg, wp, lp);
}

using ButtonSubclass = Subclass<ButtonStateData, kButtonId, HandleButton>;

}  // namespace

bool DressButton(HWND window) {
  const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
  if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) return false;
  ButtonStateData initial;
  ReadStateFromSystem(window, initial);
  if (!ButtonSubclass::Install(window, std::move(initial))) return false;
  SwapCurrentFont(window);
  InvalidateRect(window, nullptr, TRUE);
  return true;
}

}  // namespace tessavoid::engine
