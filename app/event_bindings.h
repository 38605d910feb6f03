// Which handler each button's click runs.
#pragma once

#include <windows.h>

namespace tessavoid {

// Runs the click handler bound to the control of that id on the main window
// `window`; false when none is.
bool RunClickHandler(HWND window, int control_id);

}  // namespace tessavoid
