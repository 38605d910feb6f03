// The main window and its controls, described as data.
#pragma once

#include <cstddef>

namespace tessavoid {

enum class ControlKind {
  kMultiLineEdit,   // wraps, auto vertical scroll, Enter inserts CR LF
  kSingleLineEdit,  // scrolls sideways
  kLabel,           // one line, centred vertically
  kColumnLabel,     // laid out from the top, broken at every CR LF
  kPushButton,
};

struct ControlSpec {
  const char* name;  // the form name, GBK
  int id;
  ControlKind kind;
  int left, top, width, height;
  const char* text;  // initial text, GBK
  int tab_position;  // 1..8, 0 for none
};

struct WindowSpec {
  const char* caption;  // GBK
  int width, height;    // outer size, frame and title bar included
};

extern const WindowSpec kMainWindowSpec;
inline constexpr size_t kControlCount = 11;
extern const ControlSpec kControls[kControlCount];

// The control of the given id, or nullptr.
const ControlSpec* FindControlSpec(int id);

}  // namespace tessavoid
