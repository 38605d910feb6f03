/*
 * Turns the control table's sizes and places into pixel rectangles for a given dpi.
 */
#include "app/window_placement.h"

#include "platform/dpi.h"

namespace tessavoid {

RECT MainWindowRect(UINT dpi) {
  const int width = win::Scale(kMainWindowSpec.width, dpi);
  const int height = win::Scale(kMainWindowSpec.height, dpi);
  // Primary screen only: 1920 wide with a 600 window gives 660.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

RECT ControlRect(const ControlSpec& entry, UINT dpi) {
  const int left = win::Scale(entry.left, dpi);
  const int top = win::Scale(entry.top, dpi);
  // Sizes are scaled apart from positions, so controls of equal table width stay equal wherever
  // they stand.
  return {left, top, left + win::Scale(entry.width, dpi), top + win::Scale(entry.height, dpi)};
}

}  // namespace tessavoid
