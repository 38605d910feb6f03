// Pastes into the main window's edit boxes are held within the list's
// limits, and the user is told when one was cut.
#pragma once

#include <windows.h>

namespace tessavoid {

// Guards every edit box of the table of controls on `window`.
void LimitPastes(HWND window);

}  // namespace tessavoid
