#include "platform/one_handler_at_a_time.h"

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

}  // namespace tessavoid::win
