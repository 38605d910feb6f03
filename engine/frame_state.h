// A dressed frame: what the engine keeps of it between messages, and how
// its caption, borders and caption buttons are measured and painted.
#pragma once

#include <windows.h>

#include "engine/caption_buttons.h"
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

struct Geometry {
  UINT dpi;
  RECT window;   // (0, 0, width, height)
  RECT client;   // in window coordinates
  RECT caption;  // in window coordinates
};

// The window's rectangles at the dpi it is drawn at.
Geometry Measure(HWND hwnd, const FrameState& s);

// Places the caption buttons and the icon on the caption, into `s`.
void Layout(HWND hwnd, const Geometry& g, FrameState& s);

// The caption button at `p` (window coordinates), as last laid out.
CaptionButton ButtonAt(const FrameState& s, POINT p);

// A point of the screen in the window's coordinates.
POINT ToWindow(HWND hwnd, POINT screen);

// The frame's border width at `dpi`, from the system's border width there.
int BorderWidth(int system_border, UINT dpi);

// Paints the caption and the frame in the current skin, when there is one.
void PaintNonClient(HWND hwnd, FrameState& s);

}  // namespace tessavoid::engine
