// Dialog boxes, a message box among them: their text in a font that has
// the Chinese glyphs, and the room that text needs once the dialog is laid
// out, by the rules of platform/dialog_text.h.
#include <windows.h>
#include <commctrl.h>

#include <utility>

#include "engine/subclass.h"
#include "platform/chinese_font.h"
#include "platform/dialog_text.h"
#include "platform/scoped_win.h"

namespace tessavoid::engine {

namespace {

// The font made in place of the one the text was given, while it has one.
struct DialogTextState {
  tessavoid::win::ScopedFont font;
};

LRESULT CALLBACK DialogTextProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                DWORD_PTR data) {
  auto* state = reinterpret_cast<DialogTextState*>(data);
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, DialogTextProc, id, state, msg, wp, lp);
    case WM_SETFONT: {
      // The font it replaces is freed only once the control holds the new one.
      tessavoid::win::ScopedFont previous = std::move(state->font);
      const HFONT font = tessavoid::win::FontWithChineseGlyphs(reinterpret_cast<HFONT>(wp), state->font);
      return DefSubclassProc(hwnd, msg, reinterpret_cast<WPARAM>(font), lp);
    }
    default:
      break;
  }
  return DefSubclassProc(hwnd, msg, wp, lp);
}

// A dialog keeps no state of its own.
struct DialogState {};

LRESULT CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id, DWORD_PTR) {
  switch (msg) {
    case WM_NCDESTROY:
      return RemoveSubclass(hwnd, DialogProc, id, static_cast<DialogState*>(nullptr), msg, wp, lp);
    case WM_INITDIALOG: {
      const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
      tessavoid::win::FitDialogTexts(hwnd);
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

}  // namespace tessavoid::engine
