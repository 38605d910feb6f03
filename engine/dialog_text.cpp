// The text of a dialog box, a message box's message among them. The system
// gives it the message font, which outside a Chinese locale has no Chinese
// glyphs; the text then takes the same face and size in a character set
// that has them. Where the message font has them, it is kept as it is.
// The system lays the box out for the text in the message font, whose
// missing glyphs are narrower than the characters: once laid out, a text
// that does not fit is given the room it needs, and the box grows with it.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "engine/subclass.h"
#include "platform/chinese_font.h"
#include "platform/scoped_win.h"

namespace skin_engine {

namespace {

// The font made in place of the one the text was given, while it has one.
struct DialogTextState {
  tessavoid::win::ScopedFont font;
};

// `given`, or a font like it with the Chinese glyphs, then kept in `state`.
HFONT FontWithGlyphs(HFONT given, DialogTextState& state) {
  LOGFONTW logfont = {};
  if (!given || !GetObjectW(given, sizeof logfont, &logfont)) return given;
  const BYTE charset = logfont.lfCharSet;
  logfont = tessavoid::win::WithChineseGlyphs(logfont);
  if (logfont.lfCharSet == charset) return given;
  tessavoid::win::ScopedFont made(CreateFontIndirectW(&logfont));
  if (!made) return given;
  state.font = std::move(made);
  return state.font.get();
}

LRESULT CALLBACK DialogTextProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                DWORD_PTR data) {
  auto* state = reinterpret_cast<DialogTextState*>(data);
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, DialogTextProc, id, state, msg, wp, lp);
    case WM_SETFONT: {
      // The font it replaces is freed only once the control holds the new one.
      tessavoid::win::ScopedFont previous = std::move(state->font);
      const HFONT font = FontWithGlyphs(reinterpret_cast<HFONT>(wp), *state);
      return DefSubclassProc(hwnd, msg, reinterpret_cast<WPARAM>(font), lp);
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

// A dialog keeps no state of its own.
struct DialogState {};

// The room that the text of `text` needs beyond its rectangle `r` (in the
// dialog's client coordinates), as the control lays it out: word-wrapped,
// at most half the screen wide unless it is wider already.
SIZE MissingRoom(HWND text, const RECT& r) {
  wchar_t buffer[1024];
  const int length = GetWindowTextW(text, buffer, 1024);
  if (length <= 0) return {};
  const tessavoid::win::ScopedWindowDc dc(text, tessavoid::win::ScopedWindowDc::kClientArea);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0));
  const tessavoid::win::ScopedSelect selection(dc.get(), font ? font : GetStockObject(SYSTEM_FONT));
  const LONG width = r.right - r.left, height = r.bottom - r.top;
  RECT need = {0, 0, std::max<LONG>(width, GetSystemMetrics(SM_CXSCREEN) / 2), 0};
  DrawTextW(dc.get(), buffer, length, &need, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
  return {std::max<LONG>(0, need.right - width), std::max<LONG>(0, need.bottom - height)};
}

RECT ChildRect(HWND dialog, HWND child) {
  RECT r;
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// Gives each text of `dialog` the room it lacks: the dialog grows about its
// centre, and what stands below the text (the buttons) moves down with it
// and stays centred.
void FitTexts(HWND dialog) {
  for (HWND text = FindWindowExW(dialog, nullptr, L"Static", nullptr); text;
       text = FindWindowExW(dialog, text, L"Static", nullptr)) {
    const RECT r = ChildRect(dialog, text);
    const SIZE more = MissingRoom(text, r);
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

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR) {
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, DialogProc, id, static_cast<DialogState*>(nullptr), msg, wp, lp);
    case WM_INITDIALOG: {
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
      FitTexts(hwnd);
      return r;
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

bool DressDialogText(HWND window) {
  return InstallSubclass(window, DialogTextProc, kDialogTextId, new DialogTextState);
}

bool DressDialog(HWND window) {
  return InstallSubclass(window, DialogProc, kDialogId, static_cast<DialogState*>(nullptr));
}

}  // namespace skin_engine
