// The shape every subclass of the engine shares: its state stored with the
// window and freed when the window is destroyed, and the messages after
// which it paints over what the default handler drew.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <type_traits>
#include <utility>

namespace tessavoid::engine {

// Subclass ids, one per kind.
enum SubclassId : UINT_PTR { kFrameId = 0x534B4631, kButtonId, kEditId, kDialogTextId, kDialogId };

// A subclass procedure that keeps a `State` with each window: `Handle`
// takes every message but WM_NCDESTROY, on which the subclass is removed
// and the state freed. A kind whose state is empty keeps none.
template <typename State, SubclassId Id,
          LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
class Subclass {
 public:
  // Installs the subclass on `window`, with `initial` as its state; false
  // when the window already has it or it cannot be installed.
  static bool Install(HWND window, State initial = State()) {
    DWORD_PTR existing = 0;
    if (GetWindowSubclass(window, Proc, Id, &existing)) return false;
    State* state = nullptr;
    if constexpr (!kStateless) state = new State(std::move(initial));
    if (!SetWindowSubclass(window, Proc, Id, reinterpret_cast<DWORD_PTR>(state))) {
      delete state;
      return false;
    }
    return true;
  }

  // The state of `window`, or nullptr when it does not have the subclass.
  static State* Of(HWND window) {
    DWORD_PTR data = 0;
    return GetWindowSubclass(window, Proc, Id, &data) ? StateOf(data) : nullptr;
  }

 private:
  static constexpr bool kStateless = std::is_empty_v<State>;

  static State* StateOf(DWORD_PTR data) {
    if constexpr (kStateless) {
      static State none;
      return &none;
    } else {
      return reinterpret_cast<State*>(data);
    }
  }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                               DWORD_PTR data) {
    if (msg == WM_NCDESTROY) {
      RemoveWindowSubclass(hwnd, Proc, id);
      if constexpr (!kStateless) delete reinterpret_cast<State*>(data);
      return DefSubclassProc(hwnd, msg, wp, lp);
    }
    return Handle(hwnd, *StateOf(data), msg, wp, lp);
  }
};

// Lets the default handler take the message, which may draw the classic
// look at once, then paints over it with `paint` while the window exists.
template <typename Paint>
LRESULT DefaultThenPaint(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Paint paint) {
  const LRESULT r = DefSubclassProc(hwnd, msg, wp, lp);
  if (IsWindow(hwnd)) paint();
  return r;
}

}  // namespace tessavoid::engine
