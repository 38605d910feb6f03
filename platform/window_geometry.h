// Moving windows, and having the system measure a frame again. Header only,
// so that the program, its tools and the skin engine share them.
#pragma once

#include <windows.h>

namespace tessavoid::win {

// Moves and sizes `window` to `rect` (in its parent's coordinates, or the
// screen's for a top-level window), keeping its place in the z-order and
// without activating it.
inline void MoveWindowTo(HWND window, const RECT& rect) {
  SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The system asks `window` for its non-client area again (WM_NCCALCSIZE)
// and draws its frame anew; place, size and z-order stay.
inline void RecalculateFrame(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace tessavoid::win
