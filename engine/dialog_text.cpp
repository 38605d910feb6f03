// The text of a dialog box, a message box's message among them. The system
// gives it the message font, which outside a Chinese locale has no Chinese
// glyphs; the text then takes the same face and size in a character set
// that has them. Where the message font has them, it is kept as it is.
#include <windows.h>
#include <commctrl.h>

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

}  // namespace

bool DressDialogText(HWND window) {
  return InstallSubclass(window, DialogTextProc, kDialogTextId, new DialogTextState);
}

}  // namespace skin_engine
