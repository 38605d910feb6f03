// How an edit box lays out its text: whether it wraps, and how many
// characters a row of a multi-line box holds.
#pragma once

#include <windows.h>

#include <cstdint>

#include "fill/paste_model.h"

namespace tessavoid::win {

// The full-width characters (U+3000, as wide as an ideograph) that fit in
// the box's formatting rectangle in its font: at least 1. Both follow the
// display scale, so this is measured on the box as it is now.
uint32_t FullWidthCharsPerRow(HWND box);

// The box's shape as it is now: a multi-line box wraps, with rows of
// FullWidthCharsPerRow; a single-line box keeps BoxShape's row count,
// which its cost does not use.
BoxShape ShapeOfBox(HWND box);

}  // namespace tessavoid::win
