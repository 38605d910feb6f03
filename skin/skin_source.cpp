#include "skin/skin_source.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace tessavoid::skin {

namespace {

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

bool ParseColours(std::string_view value, std::initializer_list<Rgb*> outs) {
  const std::vector<std::string> words = Words(value);
  if (words.size() != outs.size()) return false;
  size_t i = 0;
  for (Rgb* out : outs) {
    if (!ParseColour(words[i++], *out)) return false;
  }
  return true;
}

}  // namespace

std::optional<Skin> ParseSource(std::string_view text, std::string* error) {
  Skin skin;
  std::map<std::string, bool> seen;
  const char* const kRequired[] = {
      "name", "window", "label.text", "frame.active", "frame.inactive", "glyph", "glyph.hot",
      "glyph.pressed", "caption.active", "caption.inactive", "button.normal", "button.hot",
      "button.pressed", "button.focused", "button.disabled", "edit"};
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

    bool ok = true;
    ButtonColours* button = nullptr;
    if (key == "name") {
      skin.name = std::string(value);
      ok = !skin.name.empty() && skin.name.size() <= 64;
    } else if (key == "window") {
      ok = ParseColours(value, {&skin.window});
    } else if (key == "label.text") {
      ok = ParseColours(value, {&skin.label_text});
    } else if (key == "frame.active") {
      ok = ParseColours(value, {&skin.frame_active});
    } else if (key == "frame.inactive") {
      ok = ParseColours(value, {&skin.frame_inactive});
    } else if (key == "glyph") {
      ok = ParseColours(value, {&skin.glyph});
    } else if (key == "glyph.hot") {
      ok = ParseColours(value, {&skin.glyph_hot_back});
    } else if (key == "glyph.pressed") {
      ok = ParseColours(value, {&skin.glyph_pressed_back});
    } else if (key == "caption.active") {
      ok = ParseColours(value, {&skin.active.top, &skin.active.bottom, &skin.active.text});
    } else if (key == "caption.inactive") {
      ok = ParseColours(value, {&skin.inactive.top, &skin.inactive.bottom, &skin.inactive.text});
    } else if (key == "button.normal") {
      button = &skin.buttons[kNormal];
    } else if (key == "button.hot") {
      button = &skin.buttons[kHot];
    } else if (key == "button.pressed") {
      button = &skin.buttons[kPressed];
    } else if (key == "button.focused") {
      button = &skin.buttons[kFocused];
    } else if (key == "button.disabled") {
      button = &skin.buttons[kDisabled];
    } else if (key == "edit") {
      ok = ParseColours(value, {&skin.edit_back, &skin.edit_text, &skin.edit_border,
                                &skin.edit_focus_border});
    } else if (key == "font") {
      const std::vector<std::string> words = Words(value);
      CaptionFont font;
      ok = words.size() >= 3 && (words[1] == "bold" || words[1] == "normal");
      if (ok) {
        const int height = std::atoi(words[0].c_str());
        ok = height > 0 && height < 256;
        font.height = uint8_t(height);
        font.bold = words[1] == "bold";
        const size_t face_at = value.find(words[2]);
        font.face = std::string(value.substr(face_at));
        ok = ok && font.face.size() <= 31;
        skin.font = font;
      }
    } else {
      return fail(line_number, "unknown key '" + key + "'");
    }
    if (button) {
      ok = ParseColours(value, {&button->top, &button->bottom, &button->border, &button->text});
    }
    if (!ok) return fail(line_number, "bad value for '" + key + "'");
  }
  for (const char* key : kRequired) {
    if (!seen[key]) return fail(line_number, std::string("missing '") + key + "'");
  }
  return skin;
}

}  // namespace tessavoid::skin
