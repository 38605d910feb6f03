/*
 * Draw lets a callback paint into an off-screen bitmap and copies the pixels out; Capture uses it
 * with a blit from the screen, and Distance compares two such pixels.
 */
#include "wine_harness/screen.h"

#include <cstdlib>
#include <cstring>

#include "platform/scoped_win.h"

namespace e2e {

using tessavoid::win::ScopedSelect;
using tessavoid::win::ScopedWindowDc;

Picture Draw(int width, int height, const std::function<void(HDC memory, HDC screen)>& paint) {
  Picture picture{width, height, std::vector<DWORD>(static_cast<size_t>(width) * height)};
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows run top-down, as Picture::At indexes them.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  const tessavoid::win::ScopedMemoryDc memory(CreateCompatibleDC(screen.get()));
  void* bits = nullptr;
  const tessavoid::win::ScopedBitmap bitmap(
      CreateDIBSection(memory.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // Without a bitmap `paint` is not called and the picture stays all zero.
  if (bits) {
    const ScopedSelect selection(memory.get(), bitmap.get());
    paint(memory.get(), screen.get());
    // GDI may batch drawing, so it must be flushed before the bits are read directly.
    GdiFlush();
    std::memcpy(picture.pixels.data(), bits, picture.pixels.size() * sizeof(DWORD));
  }
  return picture;
}

Picture Capture(const RECT& area) {
  const int width = area.right - area.left, height = area.bottom - area.top;
  // An empty or inverted area gives a 0 x 0 picture without pixels, on which At must not be
  // called.
  if (width <= 0 || height <= 0) return {};
  return Draw(width, height, [&](HDC memory, HDC screen) {
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  });
}

int Distance(DWORD a, DWORD b) {
  // The top byte is ignored: 0x0000FF against 0x000100 gives 255 + 1 = 256, and the largest result
  // is 765.
  return std::abs(int(a & 0xFF) - int(b & 0xFF)) +
         std::abs(int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF)) +
         std::abs(int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF));
}

}  // namespace e2e
