#include "skin/skin_source.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace tessavoid::skin {

namespace {

// Drops '\r' at the end as well, so lines that end in CR LF read like those that end in LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColour(const std::string& word, Rgb& out) {
  if (word.size() != 7 || word[0] != '#') return false;
  uint8_t v[3];
  for (int i = 0; i < 3; ++i) {
    const int hi = HexDigit(word[1 + 2 * i]), lo = HexDigit(word[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    v[i] = uint8_t(hi * 16 + lo);
  }
  out = {v[0], v[1], v[2]};
  return true;
}

std::vector<Rgb*> ButtonTargets(ButtonColours& b) { return {&b.top, &b.bottom, &b.border, &b.text}; }

// The colour settings: each key with the colours it sets, in order.
struct ColourSetting {
  const char* key;
  std::vector<Rgb*> (*targets)(Skin&);
};

const ColourSetting kColourSettings[] = {
    {"window", [](Skin& s) { return std::vector<Rgb*>{&s.window}; }},
    {"label.text", [](Skin& s) { return std::vector<Rgb*>{&s.label_text}; }},
    {"frame.active", [](Skin& s) { return std::vector<Rgb*>{&s.frame_active}; }},
    {"frame.inactive", [](Skin& s) { return std::vector<Rgb*>{&s.frame_inactive}; }},
    {"glyph", [](Skin& s) { return std::vector<Rgb*>{&s.glyph}; }},
    {"glyph.hot", [](Skin& s) { return std::vector<Rgb*>{&s.glyph_hot_back}; }},
    {"glyph.pressed", [](Skin& s) { return std::vector<Rgb*>{&s.glyph_pressed_back}; }},
    {"caption.active",
     [](Skin& s) { return std::vector<Rgb*>{&s.active.top, &s.active.bottom, &s.active.text}; }},
    {"caption.inactive",
     [](Skin& s) { return std::vector<Rgb*>{&s.inactive.top, &s.inactive.bottom, &s.inactive.text}; }},
    {"button.normal", [](Skin& s) { return ButtonTargets(s.buttons[kNormal]); }},
    {"button.hot", [](Skin& s) { return ButtonTargets(s.buttons[kHot]); }},
    {"button.pressed", [](Skin& s) { return ButtonTargets(s.buttons[kPressed]); }},
    {"button.focused", [](Skin& s) { return ButtonTargets(s.buttons[kFocused]); }},
    {"button.disabled", [](Skin& s) { return ButtonTargets(s.buttons[kDisabled]); }},
    {"edit",
     [](Skin& s) {
       return std::vector<Rgb*>{&s.edit_back, &s.edit_text, &s.edit_border, &s.edit_focus_border};
     }},
};

bool ParseColours(std::string_view value, const std::vector<Rgb*>& outs) {
  const std::vector<std::string> words = Words(value);
  if (words.size() != outs.size()) return false;
  for (size_t i = 0; i < outs.size(); ++i) {
    if (!ParseColour(words[i], *outs[i])) return false;
  }
  return true;
}

bool ParseFont(std::string_view value, Skin& skin) {
  const std::vector<std::string> words = Words(value);
  if (words.size() < 3 || (words[1] != "bold" && words[1] != "normal")) return false;
  const int height = std::atoi(words[0].c_str());
  CaptionFont font;
  font.height = uint8_t(height);
  font.bold = words[1] == "bold";
  font.face = std::string(value.substr(value.find(words[2])));
  skin.font = font;
  return height > 0 && height < 256 && font.face.size() <= 31;
}

}  // namespace

std::optional<Skin> ParseSource(std::string_view text, std::string* error) {
  Skin skin;
  std::map<std::string, bool> seen;
  auto fail = [&](int line, const std::string& what) {
    if (error) *error = "line " + std::to_string(line) + ": " + what;
    return std::nullopt;
  };

  int line_number = 0;
  size_t at = 0;
  while (at <= text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++line_number;
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
      // '#' starts a comment unless it begins a colour
      size_t h = hash;
      while (h != std::string_view::npos && h + 1 < line.size() && HexDigit(line[h + 1]) >= 0) {
        h = line.find('#', h + 1);
      }
      if (h != std::string_view::npos) line = line.substr(0, h);
    }
    line = Trim(line);
    if (line.empty()) continue;
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return fail(line_number, "expected key = value");
    const std::string key(Trim(line.substr(0, eq)));
    const std::string_view value = Trim(line.substr(eq + 1));
    if (seen[key]) return fail(line_number, "'" + key + "' given twice");
    seen[key] = true;

    bool ok = false;
    bool known = false;
    if (key == "name") {
      known = true;
      skin.name = std::string(value);
      ok = !skin.name.empty() && skin.name.size() <= 64;
    } else if (key == "font") {
      known = true;
      ok = ParseFont(value, skin);
    } else {
      for (const ColourSetting& setting : kColourSettings) {
        if (key != setting.key) continue;
        known = true;
        ok = ParseColours(value, setting.targets(skin));
      }
    }
    if (!known) return fail(line_number, "unknown key '" + key + "'");
    if (!ok) return fail(line_number, "bad value for '" + key + "'");
  }
  if (!seen["name"]) return fail(line_number, "missing 'name'");
  for (const ColourSetting& setting : kColourSettings) {
    if (!seen[setting.key]) return fail(line_number, std::string("missing '") + setting.key + "'");
  }
  return skin;
}

}  // namespace tessavoid::skin
