// The caption buttons that the engine draws on a frame: what each is to
// the system, and its glyph.
#pragma once

#include <windows.h>

namespace tessavoid::engine {

enum CaptionButton { kNone = -1, kClose, kMaximize, kMinimize, kCaptionButtons };

// What each caption button is to the system, in the order they stand from
// the right edge of the caption.
struct CaptionButtonInfo {
  CaptionButton button;
  LRESULT hit;     // its hit-test code
  WPARAM command;  // the system command that a click on it sends
  LONG style;      // the window style that enables it; 0 for always
};

// The styles that show the minimize and maximize buttons (both, when either is set).
constexpr LONG kBoxStyles = WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

const CaptionButtonInfo& InfoOf(CaptionButton button);

// The button of a hit-test code, or kNone.
CaptionButton FromHit(WPARAM hit);

// Whether the window's style enables the button.
bool Enabled(HWND hwnd, CaptionButton button);

// The button's glyph in `r`, drawn at `dpi`.
void DrawGlyph(HDC dc, CaptionButton button, const RECT& r, COLORREF colour, UINT dpi);

}  // namespace tessavoid::engine
