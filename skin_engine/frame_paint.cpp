// Painting a dressed frame: the frame, the caption's gradient, icon,
// buttons and title, in one buffered pass.
#include "skin_engine/frame_paint.h"

#include "skin_engine/frame_metrics.h"
#include "skin_engine/paint.h"
#include "skin_engine/theme.h"
#include "platform/scoped_win.h"

namespace tessavoid::engine {

namespace {

using tessavoid::win::Scale;
using tessavoid::win::ScopedSelect;
using tessavoid::win::ScopedWindowDc;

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

}  // namespace

void PaintNonClient(HWND hwnd, FrameState& s) {
  const Theme* theme = CurrentTheme();
  if (!theme) return;
  const Geometry g = Measure(hwnd, s);
  const ScopedWindowDc dc(hwnd);
  ExcludeClipRect(dc.get(), g.client.left, g.client.top, g.client.right, g.client.bottom);
  BufferedDc buffer(dc.get(), g.window);
  PaintCaption(hwnd, buffer.dc(), g, s, *theme);
}

}  // namespace tessavoid::engine
