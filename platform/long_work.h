// Work that holds the window's thread for seconds, such as a long text put
// into a box in pieces. For as long as it runs the pointer is the wait
// pointer, and between its steps the thread looks at its queue, so that the
// system does not take the window for hung, and paints what waits to be
// painted, so that the window shows the state it is in and never half of
// it. The look takes nothing from the queue: input waits there until the
// work is done, as it would without the look.
//
// The look does run what other threads and processes send to the window
// meanwhile, and so does the loop of a message box that tells how the work
// ended. A handler that would start work of its own then (a click or a
// paste sent or posted from outside) runs once the one before it is done
// (one_handler_at_a_time.h).
#pragma once

#include <windows.h>

namespace tessavoid::win {

class LongWork {
 public:
  // `window` is the top-level window whose thread works.
  explicit LongWork(HWND window);
  ~LongWork();
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;

  // Between two steps of the work.
  void LookAtQueue();

  // Whether long work runs on this thread.
  static bool Running();
  // For WM_SETCURSOR while it runs: a control would put its own pointer
  // back.
  static void ShowWaitPointer();

 private:
  HWND window_;
  HCURSOR previous_;
};

}  // namespace tessavoid::win
