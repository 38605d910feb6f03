// Dialog boxes, a message box among them: their text in a font that has
// the glyphs of the program's texts, and the room that text needs once the dialog is laid
// out, by the rules of platform/dialog_text.h.
#include <windows.h>

#include "skin_engine/dress.h"
#include "skin_engine/font_swap.h"
#include "skin_engine/subclass.h"
#include "platform/dialog_text.h"
#include "platform/scoped_win.h"

namespace tessavoid::engine {

namespace {

// The font made in place of the one the text was given, while it has one.
struct DialogTextState {
  tessavoid::win::ScopedFont font;
};

LRESULT HandleDialogText(HWND hwnd, DialogTextState& state, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETFONT:
      return SetFontWithChineseGlyphs(hwnd, state.font, wp, lp);
    default:
      break;
  }
  return CallNext(hwnd, msg, wp, lp);
}

// A dialog keeps no state of its own.
struct DialogState {};

LRESULT HandleDialog(HWND hwnd, DialogState&, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_INITDIALOG: {
      const LRESULT r = CallNext(hwnd, msg, wp, lp);
      tessavoid::win::FitDialogTexts(hwnd);
      return r;
    }
    default:
      break;
  }
  return CallNext(hwnd, msg, wp, lp);
}

using DialogTextSubclass = Subclass<DialogTextState, kDialogTextId, HandleDialogText>;
using DialogSubclass = Subclass<DialogState, kDialogId, HandleDialog>;

}  // namespace

bool DressDialogText(HWND window) { return DialogTextSubclass::Install(window); }

bool DressDialog(HWND window) { return DialogSubclass::Install(window); }

}  // namespace tessavoid::engine
