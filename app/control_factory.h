// Creates the main window's controls from the table of controls.
#pragma once

#include <windows.h>

namespace tessavoid {

// Creates every control of the table on `window`, with its class, style,
// place, size, id, initial text and the default GUI font. False when one of
// them cannot be created.
bool CreateControls(HWND window, HINSTANCE instance);

// Draws an owner-drawn label of the table: black text, transparent, on the
// 3-D face colour, one line centred vertically or laid out from the top.
void DrawLabel(const DRAWITEMSTRUCT& item);

}  // namespace tessavoid
