// A control's font swapped, as it is set, for one with the glyphs of the
// program's texts where it lacks some (platform/chinese_font.h).
#pragma once

#include <windows.h>

#include <utility>

#include "skin_engine/subclass.h"
#include "platform/chinese_font.h"
#include "platform/scoped_win.h"

namespace tessavoid::engine {

// Handles WM_SETFONT (font `wp`, redraw `lp`) of a subclassed control, which
// keeps the font made in `made`. The font it replaces is freed only once
// the control holds the new one.
inline LRESULT SetFontWithChineseGlyphs(HWND hwnd, tessavoid::win::ScopedFont& made, WPARAM wp,
                                        LPARAM lp) {
  tessavoid::win::ScopedFont previous = std::move(made);
  const HFONT font = tessavoid::win::FontWithChineseGlyphs(reinterpret_cast<HFONT>(wp), made);
  return CallNext(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), lp);
}

// Gives a control just subclassed the font it already has, so that the
// swap above applies to a font set before the subclass.
inline void SwapCurrentFont(HWND hwnd) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
  if (font) SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

}  // namespace tessavoid::engine
