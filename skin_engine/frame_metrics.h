// How a dressed frame is measured: its rectangles, the places of its
// caption buttons and icon, and its border width, at the dpi it is drawn at.
#pragma once

#include <windows.h>

#include "skin_engine/caption_buttons.h"
#include "skin_engine/frame_state.h"

namespace tessavoid::engine {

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

}  // namespace tessavoid::engine
