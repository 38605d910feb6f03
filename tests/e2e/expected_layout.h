// The main window as it must be, written out here rather than taken from
// the program's own table, so that a wrong number there is caught: every
// control at 96 dpi, in its order of creation.
#pragma once

#include <windows.h>

#include <cstddef>

#include "app/control_table.h"

namespace e2e {

struct Expected {
  const char* name;
  int id;
  tessavoid::ControlKind kind;
  int left, top, width, height;  // at 96 dpi, in the client area
  const char* text;
  int tab_position;  // 0: not in the tab list
};

extern const Expected kExpected[];
extern const size_t kExpectedCount;
inline constexpr int kTabStops = 8;
inline constexpr int kWindowWidth = 377, kWindowHeight = 308;  // outer size at 96 dpi

// A length at 96 dpi, at `dpi`.
inline int AtDpi(int value, UINT dpi) { return MulDiv(value, static_cast<int>(dpi), 96); }

}  // namespace e2e
