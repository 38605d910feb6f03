#include "platform/long_work.h"

namespace tessavoid::win {

namespace {

// The works running, nested in each other; the windows that work have one
// thread.
int g_depth = 0;

// The last message of the application range: nothing posts it, so a look
// at it finds nothing and leaves everything where it is.
constexpr UINT kNoMessage = 0xBFFF;

}  // namespace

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
