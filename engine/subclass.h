// Which windows the engine dresses, and how: one subclass procedure per
// kind of window, with its state stored with the window and freed when the
// window is destroyed.
#pragma once

#include <windows.h>

namespace skin_engine {

// Subclasses `window` when it is of a kind the engine draws: a top-level
// window with a caption, a push button or an edit box. Does nothing for
// other windows, or for a window already subclassed.
void Dress(HWND window);

// The per-kind procedures, installed by Dress.
bool DressFrame(HWND window);
bool DressButton(HWND window);
bool DressEdit(HWND window);

// Subclass ids, one per kind.
enum SubclassId : UINT_PTR { kFrameId = 0x534B4631, kButtonId, kEditId };

}  // namespace skin_engine
