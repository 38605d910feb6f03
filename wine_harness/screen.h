// Pictures of what is on the screen, or of what a test paints itself.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace e2e {

// A picture, 32 bits per pixel, top-down.
struct Picture {
  int width = 0, height = 0;
  std::vector<DWORD> pixels;
  DWORD At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// Paints into a picture of `width` x `height` and reads it back; `paint`
// gets the picture's memory DC and the screen's DC.
Picture Draw(int width, int height, const std::function<void(HDC memory, HDC screen)>& paint);

// The screen's pixels in `area` (screen coordinates).
Picture Capture(const RECT& area);

// How far apart two colours are: the sum of their channels' differences.
int Distance(DWORD a, DWORD b);

}  // namespace e2e
