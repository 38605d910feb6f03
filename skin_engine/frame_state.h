// What the engine keeps of a dressed frame between messages.
#pragma once

#include <windows.h>

#include "skin_engine/caption_buttons.h"
#include "platform/dpi.h"

namespace tessavoid::engine {

struct FrameState {
  UINT dpi = tessavoid::win::kDesignDpi;  // the dpi the window is drawn at
  bool active = true;
  CaptionButton hot = kNone;
  CaptionButton pressed = kNone;   // the button held down with the mouse
  bool pressed_inside = false;     // the pointer is over it right now
  bool tracking_leave = false;
  RECT buttons[kCaptionButtons] = {};  // as last painted, in window coordinates
  bool shown[kCaptionButtons] = {};
  RECT icon = {};
};

}  // namespace tessavoid::engine
