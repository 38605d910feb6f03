// The text of a dialog box, a message box's message among them. The system
// gives it the message font, which outside a Chinese locale has no Chinese
// glyphs; the text then takes a font like it that has the glyphs of the
// program's texts (platform/chinese_font.h). The system lays the box out for
// the text in the message font, whose missing glyphs are narrower than the
// characters: once laid out, a text that does not fit is given the room it
// needs, and the box grows with it. Header only, so that the program and
// the skin engine share it.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cwchar>

#include "platform/scoped_win.h"

namespace tessavoid::win {

// A dialog box of the system's class, as a message box is.
inline bool IsDialogBox(HWND window) {
  wchar_t name[16] = {};
  return window && GetClassNameW(window, name, 16) && wcscmp(name, L"#32770") == 0;
}

namespace dialog_text_detail {

// The room that the text of `text` needs beyond its rectangle `r` (in the
// dialog's client coordinates), as the control lays it out: word-wrapped,
// at most half the screen wide unless it is wider already.
inline SIZE MissingRoom(HWND text, const RECT& r) {
  wchar_t buffer[1024];
  const int length = GetWindowTextW(text, buffer, 1024);
  if (length <= 0) return {};
  const ScopedWindowDc dc(text, ScopedWindowDc::kClientArea);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
  const ScopedSelect selection(dc.get(), font ? font : GetStockObject(SYSTEM_FONT));
  const LONG width = r.right - r.left, height = r.bottom - r.top;
  RECT need = {0, 0, std::max<LONG>(width, GetSystemMetrics(SM_CXSCREEN) / 2), 0};
  DrawTextW(dc.get(), buffer, length, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  return {std::max<LONG>(0, need.right - width), std::max<LONG>(0, need.bottom - height)};
}

inline RECT ChildRect(HWND dialog, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

}  // namespace dialog_text_detail

// Gives each text of `dialog` the room it lacks: the dialog grows about its
// centre, and what stands below the text (the buttons) moves down with it
// and stays centred. A dialog whose texts fit is left as it is.
inline void FitDialogTexts(HWND dialog) {
  using dialog_text_detail::ChildRect;
  for (HWND text = FindWindowExW(dialog, nullptr, L"Static", nullptr); text;
       text = FindWindowExW(dialog, text, L"Static", nullptr)) {
    const RECT r = ChildRect(dialog, text);
    const SIZE more = dialog_text_detail::MissingRoom(text, r);
    if (more.cx == 0 && more.cy == 0) continue;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const RECT c = ChildRect(dialog, child);
      if (child == text || c.top < r.bottom) continue;
      SetWindowPos(child, nullptr, c.left + more.cx / 2, c.top + more.cy, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowPos(text, nullptr, 0, 0, r.right - r.left + more.cx, r.bottom - r.top + more.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT d;
    GetWindowRect(dialog, &d);
    SetWindowPos(dialog, nullptr, d.left - more.cx / 2, d.top - more.cy / 2,
                 d.right - d.left + more.cx, d.bottom - d.top + more.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace tessavoid::win
