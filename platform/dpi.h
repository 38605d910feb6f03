// Display scale: the dpi a window is shown at, and sizes written for 96 dpi
// brought to it. Functions that only newer Windows has are looked up at run
// time, so the program still starts on Windows 7. Header only, so that the
// program, its tools and the skin engine share it.
#pragma once

#include <windows.h>

#include "platform/library.h"
#include "platform/scoped_win.h"

namespace tessavoid::win {

// The dpi that every size in the program's tables is written for.
inline constexpr UINT kDesignDpi = USER_DEFAULT_SCREEN_DPI;

// `value` pixels at 96 dpi, at `dpi`: unchanged at 96.
inline int Scale(int value, UINT dpi) {
  return MulDiv(value, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// The screen's dpi (the system dpi), from the screen DC.
inline UINT ScreenDpi() {
  const ScopedWindowDc screen(nullptr, ScopedWindowDc::kClientArea);
  const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

// The dpi `window` is shown at: GetDpiForWindow (Windows 10 1607 on), else
// the screen's.
inline UINT WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto get_dpi = SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
  const UINT dpi = get_dpi ? get_dpi(window) : 0;
  return dpi ? dpi : ScreenDpi();
}

// A system metric at `dpi`: GetSystemMetricsForDpi (Windows 10 1607 on),
// else the metric at the screen's dpi brought to `dpi`.
inline int MetricForDpi(int index, UINT dpi) {
  using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
  static const auto get_metric =
      SystemFunction<GetSystemMetricsForDpiFunction>(L"user32.dll", "GetSystemMetricsForDpi");
  if (get_metric) return get_metric(index, dpi);
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(ScreenDpi()));
}

}  // namespace tessavoid::win
