// The sections of a skin, described once: their tags in the order in which
// a skin holds them, and the settings of the text form that fill them.
// Parse and Serialize (skin_format.cpp) and ParseSource (skin_source.cpp)
// all walk this table.
#pragma once

#include <vector>

#include "skin_shared/skin_format.h"

namespace tessavoid::skin::sections {

// One colour of a skin, reached from the skin.
using ColourField = Rgb& (*)(Skin&);

// A colour field read from a skin that is not changed.
inline const Rgb& Read(ColourField field, const Skin& skin) {
  return field(const_cast<Skin&>(skin));  // the field only reaches the colour; nothing is written
}

template <Rgb Skin::*colour>
Rgb& Own(Skin& skin) {
  return skin.*colour;
}

template <CaptionColours Skin::*caption, Rgb CaptionColours::*colour>
Rgb& OfCaption(Skin& skin) {
  return (skin.*caption).*colour;
}

template <ButtonState state, Rgb ButtonColours::*colour>
Rgb& OfButton(Skin& skin) {
  return skin.buttons[state].*colour;
}

// The three colours of a caption and the four of a button state, in the
// order in which a skin holds them.
template <CaptionColours Skin::*caption>
std::vector<ColourField> Caption() {
  return {OfCaption<caption, &CaptionColours::top>, OfCaption<caption, &CaptionColours::bottom>,
          OfCaption<caption, &CaptionColours::text>};
}

template <ButtonState state>
std::vector<ColourField> Button() {
  return {OfButton<state, &ButtonColours::top>, OfButton<state, &ButtonColours::bottom>,
          OfButton<state, &ButtonColours::border>, OfButton<state, &ButtonColours::text>};
}

enum class Kind {
  kName,     // the skin's name: its bytes, 1 to kMaxNameSize of them
  kColours,  // the colours of the section's settings, in order, 3 bytes each
  kFont,     // the caption font: height, bold, face
};

// A key of the text form, and for a colour section the colours it sets.
struct Setting {
  const char* key;
  std::vector<ColourField> colours;
};

struct Section {
  char tag[5];
  Kind kind;
  bool required;
  std::vector<Setting> settings;
};

inline const Section kSections[] = {
    {"NAME", Kind::kName, true, {{"name", {}}}},
    {"PALT",
     Kind::kColours,
     true,
     {
         {"window", {Own<&Skin::window>}},
         {"label.text", {Own<&Skin::label_text>}},
         {"frame.active", {Own<&Skin::frame_active>}},
         {"frame.inactive", {Own<&Skin::frame_inactive>}},
         {"glyph", {Own<&Skin::glyph>}},
         {"glyph.hot", {Own<&Skin::glyph_hot_back>}},
         {"glyph.pressed", {Own<&Skin::glyph_pressed_back>}},
     }},
    {"CAPT",
     Kind::kColours,
     true,
     {
         {"caption.active", Caption<&Skin::active>()},
         {"caption.inactive", Caption<&Skin::inactive>()},
     }},
    {"BTNS",
     Kind::kColours,
     true,
     {
         {"button.normal", Button<kNormal>()},
         {"button.hot", Button<kHot>()},
         {"button.pressed", Button<kPressed>()},
         {"button.focused", Button<kFocused>()},
         {"button.disabled", Button<kDisabled>()},
     }},
    {"EDIT",
     Kind::kColours,
     true,
     {
         {"edit",
          {Own<&Skin::edit_back>, Own<&Skin::edit_text>, Own<&Skin::edit_border>,
           Own<&Skin::edit_focus_border>}},
     }},
    {"FONT", Kind::kFont, false, {{"font", {}}}},
};

// Whether a skin has the section: the optional font only when it is set.
inline bool Holds(const Skin& skin, const Section& section) {
  return section.kind != Kind::kFont || skin.font.has_value();
}

// The number of colours that a colour section holds.
inline size_t ColourCount(const Section& section) {
  size_t n = 0;
  for (const Setting& setting : section.settings) n += setting.colours.size();
  return n;
}

}  // namespace tessavoid::skin::sections
