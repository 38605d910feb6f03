// Painting a dressed frame's caption and borders.
#pragma once

#include <windows.h>

#include "skin_engine/frame_state.h"

namespace tessavoid::engine {

// Paints the caption and the frame in the current skin, when there is one.
void PaintNonClient(HWND hwnd, FrameState& s);

}  // namespace tessavoid::engine
