// The main window's owner-drawn labels, drawn as the engine draws them.
#pragma once

#include <windows.h>

namespace tessavoid {

// Draws an owner-drawn label of the table of controls: black text,
// transparent, on the 3-D face colour, one line centred vertically or laid
// out from the top. Does nothing for any other item.
void DrawLabel(const DRAWITEMSTRUCT& item);

}  // namespace tessavoid
