// The skin format of our engine: a ".SHE" file.
//
//   offset  size  field
//   0       4     magic ".SHE"
//   4       2     version, little-endian (1)
//   6       2     number of sections
//   8       ...   sections, each: tag (4 bytes), length (u32 LE), payload
//
// Sections, each at most once and in this order; NAME, PALT, CAPT, BTNS and
// EDIT are required, FONT may be left out. With one order and one encoding
// of every field, a skin has exactly one form: Serialize gives back the very
// bytes that Parse accepted (skin_sections.h holds the order and the fields).
//   NAME  UTF-8 name of the skin, 1..64 bytes
//   PALT  window background, label text, frame active, frame inactive,
//         caption button glyph, caption button hot, caption button pressed:
//         7 colours
//   CAPT  active top, active bottom, active text, inactive top, inactive
//         bottom, inactive text: 6 colours
//   BTNS  5 states (normal, hot, pressed, focused, disabled) x face top,
//         face bottom, border, text: 20 colours
//   EDIT  background, text, border, focused border: 4 colours
//   FONT  caption font: height (u8, pixels), bold (u8, 0 or 1), face name
//         (UTF-8, 1..31 bytes)
// A colour is three bytes, R G B. Anything else is rejected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessavoid::skin {

inline constexpr char kMagic[4] = {'.', 'S', 'H', 'E'};
inline constexpr uint16_t kVersion = 1;
inline constexpr size_t kMaxNameSize = 64;  // bytes of the name
inline constexpr size_t kMaxFaceSize = 31;  // bytes of the font's face name

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

enum ButtonState { kNormal, kHot, kPressed, kFocused, kDisabled, kButtonStates };

struct ButtonColours {
  Rgb top, bottom, border, text;
};

struct CaptionColours {
  Rgb top, bottom, text;
};

struct CaptionFont {
  uint8_t height = 0;
  bool bold = false;
  std::string face;  // UTF-8
};

struct Skin {
  std::string name;  // UTF-8
  Rgb window, label_text, frame_active, frame_inactive;
  Rgb glyph, glyph_hot_back, glyph_pressed_back;
  CaptionColours active, inactive;
  ButtonColours buttons[kButtonStates];
  Rgb edit_back, edit_text, edit_border, edit_focus_border;
  std::optional<CaptionFont> font;
};

// Parses a skin. Checks every length and count against the bytes given and
// never reads past them; nullopt for anything malformed, unknown or out of
// order.
std::optional<Skin> Parse(const uint8_t* data, size_t size);

// The bytes of a skin, in the format above.
std::vector<uint8_t> Serialize(const Skin& skin);

}  // namespace tessavoid::skin
