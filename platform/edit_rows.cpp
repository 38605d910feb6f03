#include "platform/edit_rows.h"

#include <algorithm>

#include "platform/scoped_win.h"

namespace tessavoid::win {

uint32_t FullWidthCharsPerRow(HWND box) {
  RECT format = {};
  SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const ScopedWindowDc dc(box, ScopedWindowDc::kClientArea);
  SIZE size = {};
  if (dc) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0));
    const ScopedSelect selection(dc.get(), font ? font : GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32W(dc.get(), L"\x3000", 1, &size);
  }
  const LONG width = format.right - format.left;
  // Without a DC size.cx is still 0, and the inner max prevents a division by zero.
  return static_cast<uint32_t>(std::max<LONG>(1, width / std::max<LONG>(1, size.cx)));
}

BoxShape ShapeOfBox(HWND box) {
  BoxShape shape;
  shape.wraps = (GetWindowLongW(box, GWL_STYLE) & ES_MULTILINE) != 0;
  if (shape.wraps) shape.row_chars = FullWidthCharsPerRow(box);
  return shape;
}

}  // namespace tessavoid::win
