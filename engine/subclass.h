// Which windows the engine dresses, and how: one subclass procedure per
// kind of window, with its state stored with the window and freed when the
// window is destroyed.
#pragma once

#include <windows.h>
#include <commctrl.h>

namespace tessavoid::engine {

// Subclasses `window` when it is of a kind the engine draws: a top-level
// window with a caption, a dialog box and its static texts, a push button
// or an edit box. Does nothing for
// other windows, or for a window already subclassed.
void Dress(HWND window);

// The dpi the engine draws `window` at: the one its top-level window is
// shown at, which follows the window from monitor to monitor.
UINT DpiOf(HWND window);

// The per-kind procedures, installed by Dress.
bool DressFrame(HWND window);
bool DressButton(HWND window);
bool DressEdit(HWND window);
bool DressDialogText(HWND window);
bool DressDialog(HWND window);

// Subclass ids, one per kind.
enum SubclassId : UINT_PTR { kFrameId = 0x534B4631, kButtonId, kEditId, kDialogTextId, kDialogId };

// Installs `proc` on `window` with `state` as its data, which the window
// then owns. False, and the state freed, when the window already has this
// subclass or it cannot be installed.
template <typename State>
bool InstallSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, State* state) {
  DWORD_PTR existing = 0;
  if (GetWindowSubclass(window, proc, id, &existing) ||
      !SetWindowSubclass(window, proc, id, reinterpret_cast<DWORD_PTR>(state))) {
    delete state;
    return false;
  }
  return true;
}

// On WM_NCDESTROY: removes the subclass, frees its state, and passes the
// message on.
template <typename State>
LRESULT RemoveSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, State* state, UINT msg,
                       WPARAM wp, LPARAM lp) {
  RemoveWindowSubclass(window, proc, id);
  delete state;
  return DefSubclassProc(window, msg, wp, lp);
}

}  // namespace tessavoid::engine
