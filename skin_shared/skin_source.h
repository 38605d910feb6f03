// The readable text form of a skin, from which the build compiles the
// binary one. One setting per line, `key = value`; `#` starts a comment.
//
//   name = 墨夜                      (UTF-8)
//   window = #RRGGBB                  client background
//   label.text = #RRGGBB
//   frame.active = #RRGGBB            frame.inactive = #RRGGBB
//   glyph = #RRGGBB                   caption button glyphs
//   glyph.hot = #RRGGBB               glyph.pressed = #RRGGBB   (their backs)
//   caption.active = TOP BOTTOM TEXT  caption.inactive = TOP BOTTOM TEXT
//   button.normal = TOP BOTTOM BORDER TEXT   (also .hot .pressed .focused .disabled)
//   edit = BACK TEXT BORDER FOCUSBORDER
//   font = HEIGHT normal|bold FACE    (optional; FACE is the rest of the line)
// skin_sections.h says which section each key fills; the keys may come in
// any order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "skin_shared/skin_format.h"

namespace tessavoid::skin {

// Parses a skin source; on failure gives nullopt and a message naming the line.
std::optional<Skin> ParseSource(std::string_view text, std::string* error);

}  // namespace tessavoid::skin
