// A message sent to the program from a thread of the driver's own, so that
// the driver stays free to answer the message box that its handling may
// open, and to time it.
#pragma once

#include <windows.h>

#include "wine_harness/process.h"

namespace e2e {

// Sends `message` (no arguments) to the window from a thread of its own,
// which ends when the window has handled it, 600 s at most; the thread's
// handle, which the caller waits on and closes, or null.
HANDLE SendFromThread(HWND window, UINT message);
// Waits until the window has handled what `sender` sent, or has opened a
// message box titled "信息：" while it handles it, 600 s at most: the box,
// or null.
HWND WaitHandledOrNotice(App& app, HANDLE sender);
// Presses OK on `box`, when there is one, and waits for it to close; then
// waits for `sender` to end, and closes its handle.
void CloseNoticeAndJoin(HWND box, HANDLE sender);

}  // namespace e2e
