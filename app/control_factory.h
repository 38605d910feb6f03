// Creates the main window's controls from the table of controls, lays them
// out for a dpi and gives them their font.
#pragma once

#include <windows.h>

#include "platform/scoped_win.h"

namespace tessavoid {

// Creates every control of the table on `window`, with its class, style,
// id, initial text, its place and size at `dpi`, and `font` (the default
// GUI font with the glyphs of the program's texts, win::GuiFont, when
// null). False when one of them cannot be created.
bool CreateControls(HWND window, HINSTANCE instance, UINT dpi, HFONT font);

// Moves every control of the table to its place and size at `dpi`.
void PlaceControls(HWND window, UINT dpi);

// The controls' font at `dpi`: the system's default GUI font at the same
// face, point size and character set as win::GuiFont, checked for the
// glyphs at that size as well. Null when that font itself is made for that
// dpi (the screen's) and serves as it is.
win::ScopedFont MakeControlFont(UINT dpi);

// Gives every control of the table `font` (win::GuiFont when null),
// without redrawing them.
void SetControlFont(HWND window, HFONT font);

}  // namespace tessavoid
