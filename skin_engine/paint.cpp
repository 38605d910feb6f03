#include "skin_engine/paint.h"

namespace tessavoid::engine {

BufferedDc::BufferedDc(HDC target, const RECT& area)
    : target_(target),
      area_(area),
      memory_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, area.right - area.left, area.bottom - area.top)),
      selection_(memory_.get(), bitmap_.get()) {
  SetWindowOrgEx(dc(), area.left, area.top, nullptr);
}

BufferedDc::~BufferedDc() {
  SetWindowOrgEx(dc(), 0, 0, nullptr);
  BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc(),
         0, 0, SRCCOPY);
}

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
  const COLORREF old = SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
  SetBkColor(dc, old);
}

COLORREF Blend(COLORREF a, COLORREF b, int amount) {
  auto mix = [amount](int x, int y) { return x + (y - x) * amount / 256; };
  return RGB(mix(GetRValue(a), GetRValue(b)), mix(GetGValue(a), GetGValue(b)),
             mix(GetBValue(a), GetBValue(b)));
}

void FillGradient(HDC dc, const RECT& rect, COLORREF top, COLORREF bottom) {
  const int height = rect.bottom - rect.top;
  for (int y = 0; y < height; ++y) {
    const RECT row = {rect.left, rect.top + y, rect.right, rect.top + y + 1};
    FillSolid(dc, row, Blend(top, bottom, height > 1 ? y * 256 / (height - 1) : 0));
  }
}

void Outline(HDC dc, const RECT& r, COLORREF colour, int width) {
  FillSolid(dc, {r.left, r.top, r.right, r.top + width}, colour);
  FillSolid(dc, {r.left, r.bottom - width, r.right, r.bottom}, colour);
  FillSolid(dc, {r.left, r.top, r.left + width, r.bottom}, colour);
  FillSolid(dc, {r.right - width, r.top, r.right, r.bottom}, colour);
}

}  // namespace tessavoid::engine
