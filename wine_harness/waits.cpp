#include "wine_harness/waits.h"

#include <algorithm>

namespace e2e {

bool WaitFor(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start > timeout_ms) return false;
    Sleep(10);
  }
}

void Settle(HWND window, DWORD ms) {
  // Input is delivered asynchronously: give it time, then wait until the
  // app's thread is idle in its message loop again.
  if (ms) Sleep(ms);
  DWORD_PTR ignored;
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
}

void PaintPending(HWND window) {
  // For another process's window the paint is sent, and so waited for.
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  // What the window has drawn goes on to the screen a moment later, and the
  // window's next drawing waits for it, so a drawing timed at once after
  // the paint would count that wait. A user's next click comes later than
  // this pause too.
  Sleep(50);
}

double SecondsBetween(LARGE_INTEGER a, LARGE_INTEGER b) {
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  return double(b.QuadPart - a.QuadPart) / double(f.QuadPart);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace e2e
