// The owner-drawn labels of the main window, painted by the program and, in
// the skin's colours, by the skin engine. Header only, so that both share it.
#pragma once

#include <windows.h>

#include <cwchar>
#include <iterator>

#include "platform/chinese_font.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

// Paints the label of `item`: `background` behind it and its text in
// `text_colour`, in the label's font (ControlFont). A text with a line break
// is laid out from the top and broken at every line break and at the
// label's width; any other text stands on one line, centred vertically.
inline void PaintLabel(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF text_colour) {
  FillRect(item.hDC, &item.rcItem, background);
  wchar_t text[256];
  GetWindowTextW(item.hwndItem, text, static_cast<int>(std::size(text)));
  const ScopedSelect font_selection(item.hDC, ControlFont(item.hwndItem));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, text_colour);
  RECT rect = item.rcItem;
  const bool lines = std::wcschr(text, L'\n') != nullptr;
  DrawTextW(item.hDC, text, -1, &rect,
            DT_LEFT | DT_NOPREFIX | (lines ? DT_TOP | DT_WORDBREAK : DT_VCENTER | DT_SINGLELINE));
}

}  // namespace tessavoid::win
