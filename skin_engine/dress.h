// Which windows the engine dresses: one kind of subclass per kind of
// window, each installed by its Dress function.
#pragma once

#include <windows.h>

namespace tessavoid::engine {

// Subclasses `window` when it is of a kind the engine draws: a top-level
// window with a caption, a dialog box and its static texts, a push button
// or an edit box. Does nothing for
// other windows, or for a window already subclassed.
void Dress(HWND window);

// The dpi the engine draws `window` at: the one its top-level window is
// shown at, which follows the window from monitor to monitor.
UINT DpiOf(HWND window);

// The per-kind subclasses, installed by Dress.
bool DressFrame(HWND window);
bool DressButton(HWND window);
bool DressEdit(HWND window);
bool DressDialogText(HWND window);
bool DressDialog(HWND window);

}  // namespace tessavoid::engine
