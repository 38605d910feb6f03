#include "app/window_placement.h"

#include "app/window_layout.h"

namespace tessavoid {

RECT MainWindowRect() {
  const int width = kMainWindowSpec.width;
  const int height = kMainWindowSpec.height;
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  return {left, top, left + width, top + height};
}

}  // namespace tessavoid
