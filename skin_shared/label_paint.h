// The owner-drawn labels of the main window, painted by the program and, in
// the skin's colours, by the skin engine. Header only, so that both share it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cwchar>
#include <iterator>

#include "platform/chinese_font.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace label_paint_detail {

// The rows of a text laid out in a column: one for each line, a line that
// is wider than the column broken between its characters.
struct Rows {
  static constexpr int kMax = 32;
  const wchar_t* start[kMax];
  int length[kMax];
  int count = 0;
};

inline Rows RowsOf(HDC dc, const wchar_t* text, int width) {
  Rows rows;
  const wchar_t* line = text;
  while (*line && rows.count < Rows::kMax) {
    int length = static_cast<int>(std::wcscspn(line, L"\r\n"));
    const wchar_t* next = line + length;
    if (*next == L'\r') ++next;
    if (*next == L'\n') ++next;
    do {  // an empty line is a row too
      int fit = length;
      SIZE extent;
      GetTextExtentExPointW(dc, line, length, width, &fit, nullptr, &extent);
      fit = std::clamp(fit, std::min(length, 1), length);
      rows.start[rows.count] = line;
      rows.length[rows.count] = fit;
      ++rows.count;
      line += fit;
      length -= fit;
    } while (length > 0 && rows.count < Rows::kMax);
    line = next;
  }
  return rows;
}

// Where the ink of the rows' characters stands in a line of the font: from
// `top` to `bottom` below the line's top. The whole line where the glyphs
// cannot be measured.
struct InkSpan {
  int top, bottom;
};

inline InkSpan InkOf(HDC dc, const Rows& rows, const TEXTMETRICW& metrics) {
  InkSpan ink = {metrics.tmHeight, 0};
  const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  for (int r = 0; r < rows.count; ++r) {
    for (int i = 0; i < rows.length[r]; ++i) {
      GLYPHMETRICS glyph;
      if (GetGlyphOutlineW(dc, rows.start[r][i], GGO_METRICS, &glyph, 0, nullptr, &identity) ==
              GDI_ERROR ||
          glyph.gmBlackBoxY == 0) {
        continue;
      }
      ink.top = std::min<int>(ink.top, metrics.tmAscent - glyph.gmptGlyphOrigin.y);
      ink.bottom = std::max<int>(ink.bottom, metrics.tmAscent - glyph.gmptGlyphOrigin.y +
                                                 static_cast<int>(glyph.gmBlackBoxY));
    }
  }
  if (ink.top >= ink.bottom) return {0, metrics.tmHeight};
  return ink;
}

// Draws the text of several lines from the top of `area`, one row for each
// line: a line of the font apart where the label holds them all so, else
// the label's height shared out evenly among them, with the ink of each
// line in the middle of its row. A font of tall lines (Noto Sans CJK)
// would otherwise push the last lines out of the label.
inline void DrawColumn(HDC dc, const wchar_t* text, const RECT& area) {
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  const int width = area.right - area.left, height = area.bottom - area.top;
  const Rows rows = RowsOf(dc, text, width);
  if (rows.count == 0) return;
  const int line = std::max<int>(1, metrics.tmHeight);
  const bool spread = rows.count * line > height;
  const InkSpan ink = spread ? InkOf(dc, rows, metrics) : InkSpan{0, line};
  for (int r = 0; r < rows.count; ++r) {
    int top = area.top + r * line;
    if (spread) {
      const int row_top = area.top + MulDiv(r, height, rows.count);
      const int row_height = area.top + MulDiv(r + 1, height, rows.count) - row_top;
      top = row_top + (row_height - (ink.bottom - ink.top)) / 2 - ink.top;
    }
    RECT row = {area.left, top, area.right, top + line};
    DrawTextW(dc, rows.start[r], rows.length[r], &row,
              DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
  }
}

}  // namespace label_paint_detail

// Paints the label of `item`: `background` behind it and its text in
// `text_colour`, in the label's font (ControlFont). A text with a line break
// stands in a column from the top, broken at every line break and at the
// label's width, and always inside the label (DrawColumn above); any other
// text stands on one line, centred vertically.
inline void PaintLabel(const DRAWITEMSTRUCT& item, HBRUSH background, COLORREF text_colour) {
  FillRect(item.hDC, &item.rcItem, background);
  wchar_t text[256];
  GetWindowTextW(item.hwndItem, text, static_cast<int>(std::size(text)));
  const ScopedSelect font_selection(item.hDC, ControlFont(item.hwndItem));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, text_colour);
  if (std::wcschr(text, L'\n') != nullptr) {
    label_paint_detail::DrawColumn(item.hDC, text, item.rcItem);
    return;
  }
  RECT rect = item.rcItem;
  DrawTextW(item.hDC, text, -1, &rect, DT_LEFT | DT_NOPREFIX | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace tessavoid::win
