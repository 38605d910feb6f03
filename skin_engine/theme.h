// The attached skin as GDI objects, shared by every painter of the engine.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/scoped_win.h"
#include "skin_shared/skin_format.h"

namespace tessavoid::engine {

COLORREF Colour(const tessavoid::skin::Rgb& c);

class Theme {
 public:
  explicit Theme(const tessavoid::skin::Skin& skin);
  Theme(const Theme&) = delete;
  Theme& operator=(const Theme&) = delete;

  const tessavoid::skin::Skin& skin() const { return skin_; }
  // A number no other theme of this process has had: what a painter keeps
  // to know that a picture was drawn in this theme.
  uint64_t serial() const { return serial_; }
  HBRUSH window_brush() const { return window_brush_.get(); }
  HBRUSH edit_brush() const { return edit_brush_.get(); }
  // The caption font at `dpi`, made on first use and kept with the theme.
  HFONT caption_font(UINT dpi) const;

 private:
  tessavoid::skin::Skin skin_;
  uint64_t serial_;
  tessavoid::win::ScopedBrush window_brush_;
  tessavoid::win::ScopedBrush edit_brush_;
  std::wstring caption_face_;  // the skin's face, when it is installed
  mutable std::map<UINT, tessavoid::win::ScopedFont> caption_fonts_;  // by dpi
};

// The theme in force, or nullptr before a skin has been attached.
const Theme* CurrentTheme();
// Puts `theme` in force; the one it replaces is freed.
void SetCurrentTheme(std::unique_ptr<Theme> theme);

}  // namespace tessavoid::engine
