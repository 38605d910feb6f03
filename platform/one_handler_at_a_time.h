// One handler at a time: a click or paste handler may run long work, whose
// look at the queue runs what other processes send (long_work.h), and then
// tell of it in a message box, whose loop runs what they post. Another
// such handler that comes in meanwhile waits for it.
#pragma once

#include <windows.h>

namespace tessavoid::win {

// Held by a handler that may do long work and tell of it in a message box,
// for as long as it runs. A message that would start another such handler
// meanwhile is kept (Defer) and sent again, in the order it came, once the
// outermost of them is done.
class OneHandlerAtATime {
 public:
  OneHandlerAtATime();
  ~OneHandlerAtATime();
  OneHandlerAtATime(const OneHandlerAtATime&) = delete;
  OneHandlerAtATime& operator=(const OneHandlerAtATime&) = delete;

  // Whether such a handler runs.
  static bool Busy();
  static void Defer(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
};

}  // namespace tessavoid::win
