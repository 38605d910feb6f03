// The shape every subclass of the engine shares: its state stored with the
// window and freed when the window is destroyed, and the messages after
// which it paints over what the default handler drew.
//
// A subclass is the window's procedure itself, chained in front of the one
// it had, and finds its state and that next procedure in a table of the
// process's own. The system's subclass helpers keep theirs in a window
// property, which under Wine is a call to its server for every message and
// every level it passes: for a button, a frame or a box that was most of
// what a message cost.
#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

namespace tessavoid::engine {

// Subclass ids, one per kind.
enum SubclassId : UINT_PTR { kFrameId = 0x534B4631, kButtonId, kEditId, kDialogTextId, kDialogId };

namespace subclass_table {

// One kind's link on one window: the procedure it passes messages on to
// and its state.
struct Link {
  WNDPROC next = nullptr;
  void* state = nullptr;
};

// Chains `proc` in front of the window's procedure, with `state`; false
// when the window has a link of this kind already or cannot be subclassed.
bool Add(HWND window, UINT_PTR id, WNDPROC proc, void* state);
// The link of this kind on the window, if it has one.
bool Find(HWND window, UINT_PTR id, Link& link);
// Forgets the link, and gives the window back the next procedure while
// `proc` is still its own (a later subclass in front of it unchains itself).
void Remove(HWND window, UINT_PTR id, WNDPROC proc);

// While a subclass procedure runs on this thread, the procedure after it,
// to which CallNext passes a message.
class Running {
 public:
  explicit Running(WNDPROC next);
  ~Running();
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  static const Running* Current();
  WNDPROC next() const { return next_; }

 private:
  WNDPROC next_;
  const Running* outer_;
};

}  // namespace subclass_table

// Passes a message to the procedure after the subclass that is handling
// it, on the window it is handling: for use inside a handler only. A
// window that the handler's own doing destroyed takes no more messages.
inline LRESULT CallNext(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (!IsWindow(hwnd)) return 0;
  const subclass_table::Running* running = subclass_table::Running::Current();
  return running ? CallWindowProcW(running->next(), hwnd, msg, wp, lp)
                 : DefWindowProcW(hwnd, msg, wp, lp);
}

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
    subclass_table::Link existing;
    if (subclass_table::Find(window, Id, existing)) return false;
    State* state = nullptr;
    if constexpr (!kStateless) state = new State(std::move(initial));
    if (!subclass_table::Add(window, Id, Proc, state)) {
      delete state;
      return false;
    }
    return true;
  }

  // The state of `window`, or nullptr when it does not have the subclass.
  static State* Of(HWND window) {
    subclass_table::Link link;
    return subclass_table::Find(window, Id, link) ? StateOf(link.state) : nullptr;
  }

 private:
  static constexpr bool kStateless = std::is_empty_v<State>;

  static State* StateOf(void* data) {
    if constexpr (kStateless) {
      static State none;
      return &none;
    } else {
      return static_cast<State*>(data);
    }
  }

  static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    subclass_table::Link link;
    if (!subclass_table::Find(hwnd, Id, link)) return DefWindowProcW(hwnd, msg, wp, lp);
    const subclass_table::Running running(link.next);
    if (msg == WM_NCDESTROY) {
      subclass_table::Remove(hwnd, Id, Proc);
      if constexpr (!kStateless) delete static_cast<State*>(link.state);
      return CallWindowProcW(link.next, hwnd, msg, wp, lp);
    }
    return Handle(hwnd, *StateOf(link.state), msg, wp, lp);
  }
};

// Lets the default handler take the message, which may draw the classic
// look at once, then paints over it with `paint` while the window exists.
template <typename Paint>
LRESULT DefaultThenPaint(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, Paint paint) {
  const LRESULT r = CallNext(hwnd, msg, wp, lp);
  if (IsWindow(hwnd)) paint();
  return r;
}

}  // namespace tessavoid::engine
