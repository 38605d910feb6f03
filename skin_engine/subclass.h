// The shape every subclass of the engine shares: its state stored with the
// window and freed when the window is destroyed (platform/window_subclass.h,
// whose table in this library is the engine's own), and the messages after
// which it paints over what the default handler drew.
#pragma once

#include <windows.h>

#include "platform/window_subclass.h"

namespace tessavoid::engine {

// Subclass ids, one per kind.
enum SubclassId : UINT_PTR { kFrameId = 0x534B4631, kButtonId, kEditId, kDialogTextId, kDialogId };

using tessavoid::win::CallNext;

template <typename State, SubclassId Id,
          LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
using Subclass = tessavoid::win::Subclass<State, Id, Handle>;

// Lets the default handler take the message, which may draw the classic
// look at once, then paints over it with `paint` while the window exists.
template <typename Paint>
LRESULT DefaultThenPaint(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Paint paint) {
  const LRESULT r = CallNext(hwnd, msg, wp, lp);
  if (IsWindow(hwnd)) paint();
  return r;
}

}  // namespace tessavoid::engine
