// Edit boxes: the client-edge border in the skin's colours, brighter while
// the box has the focus. Text and background colours come from the parent's
// WM_CTLCOLOREDIT, which the frame answers.
#include <windows.h>
#include <commctrl.h>

#include "engine/paint.h"
#include "engine/subclass.h"
#include "engine/theme.h"

namespace skin_engine {

namespace {

// An edit box keeps no state of its own: its look follows its focus.
struct EditState {};

void PaintBorder(HWND hwnd, const Theme& theme) {
  if (!(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return;
  RECT w;
  GetWindowRect(hwnd, &w);
  OffsetRect(&w, -w.left, -w.top);
  const tessavoid::win::ScopedWindowDc dc(hwnd);
  const auto& skin = theme.skin();
  const COLORREF border = Colour(GetFocus() == hwnd ? skin.edit_focus_border : skin.edit_border);
  Outline(dc.get(), w, border);
  InflateRect(&w, -1, -1);
  Outline(dc.get(), w, Colour(skin.edit_back));
}

LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR) {
  const Theme* theme = CurrentTheme();
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, EditProc, id, static_cast<EditState*>(nullptr), msg, wp, lp);
    case WM_NCPAINT: {
      if (!theme) break;
      const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
      // Scroll bars are the default handler's; the border is ours.
      if (style & (WS_VSCROLL | WS_HSCROLL)) DefSubclassProc(hwnd, msg, wp, lp);
      PaintBorder(hwnd, *theme);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE: {
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
      if (theme && IsWindow(hwnd)) PaintBorder(hwnd, *theme);
      return r;
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace

bool DressEdit(HWND window) {
  if (!InstallSubclass(window, EditProc, kEditId, static_cast<EditState*>(nullptr))) return false;
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

}  // namespace skin_engine
