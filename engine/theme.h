// The attached skin as GDI objects, shared by every painter of the engine.
#pragma once

#include <windows.h>

#include "skin/skin_format.h"

namespace skin_engine {

COLORREF Colour(const tessavoid::skin::Rgb& c);

class Theme {
 public:
  explicit Theme(const tessavoid::skin::Skin& skin);
  ~Theme();
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;

  const tessavoid::skin::Skin& skin() const { return skin_; }
  HBRUSH window_brush() const { return window_brush_; }
  HBRUSH edit_brush() const { return edit_brush_; }
  HFONT caption_font() const { return caption_font_; }

 private:
  tessavoid::skin::Skin skin_;
  HBRUSH window_brush_;
  HBRUSH edit_brush_;
  HFONT caption_font_;
};

// The theme in force, or nullptr before a skin has been attached.
const Theme* CurrentTheme();
void SetCurrentTheme(Theme* theme);

}  // namespace skin_engine
