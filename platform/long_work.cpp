#include "platform/long_work.h"

#include <deque>

namespace tessavoid::win {

namespace {

int g_handlers = 0;

struct Deferred {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};
std::deque<Deferred> g_deferred;

// The works running, nested in each other; the windows that work have one
// thread.
int g_depth = 0;

// The last message of the application range: nothing posts it, so a look
// at it finds nothing and leaves everything where it is.
constexpr UINT kNoMessage = 0xBFFF;

}  // namespace

OneHandlerAtATime::OneHandlerAtATime() { ++g_handlers; }

OneHandlerAtATime::~OneHandlerAtATime() {
  if (--g_handlers > 0) return;
  // Each one sent again holds a turn of its own, and may defer more.
  while (!g_deferred.empty()) {
    const Deferred next = g_deferred.front();
    g_deferred.pop_front();
    if (IsWindow(next.window)) SendMessageW(next.window, next.message, next.wparam, next.lparam);
  }
}

bool OneHandlerAtATime::Busy() { return g_handlers > 0; }

void OneHandlerAtATime::Defer(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  g_deferred.push_back({window, message, wparam, lparam});
}

LongWork::LongWork(HWND window) : window_(window), previous_(nullptr) {
  ++g_depth;
  previous_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

LongWork::~LongWork() {
  SetCursor(previous_);
  --g_depth;
}

void LongWork::LookAtQueue() {
  // First what the last step left to paint (a box that took a piece shows
  // it) and what another window uncovered, so that the look, which hands
  // what is painted on to the screen under Wine, finds it done.
  if (window_) RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  PeekMessageW(&message, nullptr, kNoMessage, kNoMessage, PM_NOREMOVE);
}

bool LongWork::Running() { return g_depth > 0; }

void LongWork::ShowWaitPointer() { SetCursor(LoadCursorW(nullptr, IDC_WAIT)); }

}  // namespace tessavoid::win
