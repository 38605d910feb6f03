// Fonts that draw this program's texts. Every text of the program is
// Chinese (GBK, code page 936), but the fonts the system offers, the
// default GUI font, the caption font and the message font, are made for
// the user's locale: outside a Chinese one they are Latin fonts without a
// single Chinese glyph, and every character draws as an empty box (under
// Wine also slowly, as each missing glyph is looked for elsewhere). Asked
// for in GB2312_CHARSET, the same face and size comes from a font that has
// the characters.
//
// A font that already covers code page 936 is kept exactly as it is, so a
// Chinese system draws as it always did; only where the glyphs are missing
// is another font made. Header only, so that the program, its tools and the
// skin engine share it.
#pragma once

#include <windows.h>

#include <utility>

#include "platform/scoped_win.h"

namespace tessavoid::win {

// `font`, or where it lacks the Chinese glyphs the same face, size and
// weight in GB2312_CHARSET.
inline LOGFONTW WithChineseGlyphs(LOGFONTW font) {
  const ScopedFont made(CreateFontIndirectW(&font));
  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  FONTSIGNATURE signature = {};
  if (made && screen) {
    const ScopedSelect selection(screen.get(), made.get());
    GetTextCharsetInfo(screen.get(), &signature, 0);
  }
  if (!(signature.fsCsb[0] & FS_CHINESESIMP)) font.lfCharSet = GB2312_CHARSET;
  return font;
}

// `given`, or, where it lacks the Chinese glyphs, a font like it that has
// them, which `made` then keeps.
inline HFONT FontWithChineseGlyphs(HFONT given, ScopedFont& made) {
  LOGFONTW logfont = {};
  if (!given || !GetObjectW(given, sizeof logfont, &logfont)) return given;
  const BYTE charset = logfont.lfCharSet;
  logfont = WithChineseGlyphs(logfont);
  if (logfont.lfCharSet == charset) return given;
  ScopedFont font(CreateFontIndirectW(&logfont));
  if (!font) return given;
  made = std::move(font);
  return made.get();
}

// The default GUI font with the Chinese glyphs: the stock font itself where
// it has them, else one made once and kept for the life of the process, as
// a stock font is.
inline HFONT GuiFont() {
  static const HFONT font = [] {
    ScopedFont made;
    const HFONT chosen =
        FontWithChineseGlyphs(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), made);
    made.Detach();
    return chosen;
  }();
  return font;
}

// The font that `control` draws its text in: the one it was given, or,
// where it has none, the default GUI font with the Chinese glyphs.
inline HFONT ControlFont(HWND control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  return font ? font : GuiFont();
}

}  // namespace tessavoid::win
