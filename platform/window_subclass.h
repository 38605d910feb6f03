// Subclasses chained in front of a window's procedure, each with a state
// kept with the window and freed when the window is destroyed.
//
// A subclass is the window's procedure itself, chained in front of the one
// it had, and finds its state and that next procedure in a table of its
// module's own. The system's subclass helpers keep theirs in a window
// property, which under Wine is a call to its server for every message and
// every level it passes: for a button, a frame or a box that was most of
// what a message cost.
//
// Header only: the program and the skin engine each keep a table of their
// own (the statics below, one set per module), and a window may carry
// links of both, each passing on to the procedure it found.
#pragma once

#include <windows.h>

#include <map>
#include <type_traits>
#include <utility>

#include "platform/scoped_win.h"

namespace tessavoid::win {

namespace subclass_table {

// One kind's link on one window: the procedure it passes messages on to
// and its state.
struct Link {
  WNDPROC next = nullptr;
  void* state = nullptr;
};

class Running;

namespace detail {

using Key = std::pair<HWND, UINT_PTR>;

// Windows of any thread of the process may be subclassed, so the table
// has a lock of its own. A link removed while another subclass stood in
// front of it leaves its procedure in the chain: `passing` keeps the
// procedure that it goes on passing messages on to.
struct Table {
  CriticalSection lock;
  std::map<Key, Link> links;
  std::map<Key, WNDPROC> passing;
};

inline Table& TheTable() {
  static Table table;
  return table;
}

inline thread_local const Running* t_running = nullptr;

inline WNDPROC ProcOf(HWND window) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
}

inline void SetProc(HWND window, WNDPROC proc) {
  SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc));
}

// Forgets the link, which it gives back; false when there is none. While
// `proc` is the window's procedure the window gets back the next one;
// otherwise, unless the window is being destroyed (`destroying`), `proc`
// goes on passing messages on to it (PassOn).
inline bool Unlink(HWND window, UINT_PTR id, WNDPROC proc, bool destroying, Link& removed) {
  Table& table = TheTable();
  const Key key(window, id);
  {
    const ScopedLock lock(table.lock);
    const auto it = table.links.find(key);
    if (it == table.links.end()) return false;
    removed = it->second;
    table.links.erase(it);
    if (ProcOf(window) != proc) {
      if (!destroying) table.passing[key] = removed.next;
      return true;
    }
  }
  SetProc(window, removed.next);
  return true;
}

}  // namespace detail

// While a subclass procedure runs on this thread, the procedure after it,
// to which CallNext passes a message.
class Running {
 public:
  explicit Running(WNDPROC next) : next_(next), outer_(detail::t_running) {
    detail::t_running = this;
  }
  ~Running() { detail::t_running = outer_; }
  Running(const Running&) = delete;
  Running& operator=(const Running&) = delete;
  static const Running* Current() { return detail::t_running; }
  WNDPROC next() const { return next_; }

 private:
  WNDPROC next_;
  const Running* outer_;
};

// Chains `proc` in front of the window's procedure, with `state`; false
// when the window has a link of this kind already, or had one whose
// procedure still stands in the chain (see Remove), or cannot be
// subclassed.
inline bool Add(HWND window, UINT_PTR id, WNDPROC proc, void* state) {
  // The link stands in the table, with the procedure it will pass on to,
  // before the window can send it a message.
  detail::Table& table = detail::TheTable();
  const WNDPROC next = detail::ProcOf(window);
  if (!next) return false;
  {
    const ScopedLock lock(table.lock);
    if (table.passing.count(detail::Key(window, id))) return false;
    if (!table.links.emplace(detail::Key(window, id), Link{next, state}).second) return false;
  }
  const WNDPROC was = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
  const ScopedLock lock(table.lock);
  const auto it = table.links.find(detail::Key(window, id));
  if (it == table.links.end()) return false;
  if (!was) {
    table.links.erase(it);
    return false;
  }
  it->second.next = was;
  return true;
}

// The link of this kind on the window, if it has one.
inline bool Find(HWND window, UINT_PTR id, Link& link) {
  detail::Table& table = detail::TheTable();
  const ScopedLock lock(table.lock);
  const auto it = table.links.find(detail::Key(window, id));
  if (it == table.links.end()) return false;
  link = it->second;
  return true;
}

// Forgets the link, and gives the window back the next procedure at once
// while `proc` is still its own. Behind another subclass, `proc` stays in
// the chain and passes every message on to the next procedure (PassOn),
// until the subclasses in front of it are gone: the first message after
// that gives the window the next procedure back, so the window's own comes
// back once all are removed and a message has passed.
inline void Remove(HWND window, UINT_PTR id, WNDPROC proc) {
  Link removed;
  detail::Unlink(window, id, proc, false, removed);
}

// For the procedure of a kind whose link the window does not have: passes
// the message on where the link was removed behind another subclass, and
// gives the window back that next procedure once `proc` is the window's own
// again; a window that never had the link gets DefWindowProcW.
inline LRESULT PassOn(HWND window, UINT_PTR id, WNDPROC proc, UINT msg, WPARAM wp, LPARAM lp) {
  detail::Table& table = detail::TheTable();
  WNDPROC next = nullptr;
  bool front = false;
  {
    const ScopedLock lock(table.lock);
    const auto it = table.passing.find(detail::Key(window, id));
    if (it != table.passing.end()) {
      next = it->second;
      front = detail::ProcOf(window) == proc;
      if (front || msg == WM_NCDESTROY) table.passing.erase(it);
    }
  }
  if (!next) return DefWindowProcW(window, msg, wp, lp);
  if (front) detail::SetProc(window, next);
  return CallWindowProcW(next, window, msg, wp, lp);
}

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
// and the state freed. A kind whose state is empty keeps none. `Id` tells
// the kinds apart: one per kind, unique within the module.
template <typename State, UINT_PTR Id, LRESULT (*Handle)(HWND, State&, UINT, WPARAM, LPARAM)>
class Subclass {
 public:
  // Installs the subclass on `window`, with `initial` as its state; false
  // when the window already has it, or had it and its procedure still
  // stands in the chain (see Remove), or it cannot be installed.
  static bool Install(HWND window, State initial = State()) {
    State* state = nullptr;
    if constexpr (!kStateless) state = new State(std::move(initial));
    if (!subclass_table::Add(window, Id, Proc, state)) {
      delete state;
      return false;
    }
    return true;
  }

  // Takes the subclass off `window` before it is destroyed, in any order
  // with its other subclasses, and frees its state; nothing when the window
  // does not have it. Not from its own handler, which holds the state.
  static void Remove(HWND window) {
    subclass_table::Link link;
    if (!subclass_table::detail::Unlink(window, Id, Proc, false, link)) return;
    if constexpr (!kStateless) delete static_cast<State*>(link.state);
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
    if (!subclass_table::Find(hwnd, Id, link)) {
      return subclass_table::PassOn(hwnd, Id, Proc, msg, wp, lp);
    }
    const subclass_table::Running running(link.next);
    if (msg == WM_NCDESTROY) {
      if (subclass_table::detail::Unlink(hwnd, Id, Proc, true, link)) {
        if constexpr (!kStateless) delete static_cast<State*>(link.state);
      }
      return CallWindowProcW(link.next, hwnd, msg, wp, lp);
    }
    return Handle(hwnd, *StateOf(link.state), msg, wp, lp);
  }
};

}  // namespace tessavoid::win
