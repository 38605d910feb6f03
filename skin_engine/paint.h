// Drawing helpers: an off-screen buffer and the shapes the painters share.
#pragma once

#include <windows.h>

#include "platform/scoped_win.h"

namespace tessavoid::engine {

// Paints into a memory bitmap of the target's size, then copies it to the
// target in one blit when it goes out of scope: no flicker.
class BufferedDc {
 public:
  BufferedDc(HDC target, const RECT& area);
  ~BufferedDc();
  BufferedDc(const BufferedDc&) = delete;
  BufferedDc& operator=(const BufferedDc&) = delete;
  HDC dc() const { return memory_.get(); }

 private:
  HDC target_;
  RECT area_;
  // Released in reverse order: the bitmap is deselected, then deleted,
  // then the memory DC.
  tessavoid::win::ScopedMemoryDc memory_;
  tessavoid::win::ScopedBitmap bitmap_;
  tessavoid::win::ScopedSelect selection_;
};

void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
// Vertical gradient from `top` to `bottom`.
void FillGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom);
// An outline `width` pixels wide just inside `rect`.
void Outline(HDC dc, const RECT& rect, COLORREF colour, int width = 1);
// Halfway between two colours by `amount` of 256.
COLORREF Blend(COLORREF a, COLORREF b, int amount);

}  // namespace tessavoid::engine
