// How many characters a row of a multi-line edit box holds.
#pragma once

#include <windows.h>

#include <cstdint>

namespace tessavoid::win {

// The full-width characters (U+3000, as wide as an ideograph) that fit in
// the box's formatting rectangle in its font: at least 1. Both follow the
// display scale, so this is measured on the box as it is now.
uint32_t FullWidthCharsPerRow(HWND box);

}  // namespace tessavoid::win
