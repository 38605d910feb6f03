// A thread that runs on a state shared with the side that started it.
#pragma once

#include <windows.h>

#include <memory>
#include <utility>

#include "platform/scoped_win.h"

namespace tessavoid::win {

// Starts `body(state)` on a thread of its own and owns the thread's
// handle; the thread holds a share of `state` of its own, so the state
// lives until both sides are done with it, however long the thread runs
// after its owner has stopped waiting. The share is handed over in one
// piece: when the thread cannot be made, it is freed here, and when it
// can, the thread alone frees it, at its end.
//
// State has Cancel(), which asks the body to end early and is called from
// the owner's side while the body may run: it must be safe beside the
// body (a lock, or an atomic flag that the body looks at).
template <typename State>
class StateThread {
 public:
  using Body = void (*)(State& state);

  StateThread(std::shared_ptr<State> state, Body body) : state_(std::move(state)) {
    auto start = std::make_unique<Start>(Start{state_, body});
    handle_.Reset(CreateThread(nullptr, 0, &StateThread::Run, start.get(), 0, nullptr));
    if (handle_) static_cast<void>(start.release());  // the thread's now
  }
  StateThread(const StateThread&) = delete;
  StateThread& operator=(const StateThread&) = delete;
  // Closes the handle only: a thread still running goes on with its share.
  ~StateThread() = default;

  // False when the thread could not be made: the body never runs then.
  bool started() const { return handle_.valid(); }
  // True when the thread has ended within `ms`.
  bool Wait(DWORD ms) const {
    return started() && WaitForSingleObject(handle_.get(), ms) == WAIT_OBJECT_0;
  }
  void Cancel() { state_->Cancel(); }

 private:
  struct Start {
    std::shared_ptr<State> state;
    Body body;
  };
  static DWORD WINAPI Run(void* param) {
    const std::unique_ptr<Start> start(static_cast<Start*>(param));
    start->body(*start->state);
    return 0;
  }

  std::shared_ptr<State> state_;
  ScopedHandle handle_;
};

}  // namespace tessavoid::win
