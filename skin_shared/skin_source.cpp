#include "skin_shared/skin_source.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "skin_shared/skin_sections.h"

namespace tessavoid::skin {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

constexpr char kSpace[] = " \t\r\v\f";

// The words of a value, separated by white space, as views into it.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  size_t at = 0;
  for (;;) {
    at = s.find_first_not_of(kSpace, at);
    if (at == std::string_view::npos) return words;
    const size_t end = std::min(s.find_first_of(kSpace, at), s.size());
    words.push_back(s.substr(at, end - at));
    at = end;
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColour(std::string_view word, Rgb& out) {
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

bool ParseColours(std::string_view value, const sections::Setting& setting, Skin& skin) {
  const std::vector<std::string_view> words = Words(value);
  if (words.size() != setting.colours.size()) return false;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!ParseColour(words[i], setting.colours[i](skin))) return false;
  }
  return true;
}

// HEIGHT normal|bold FACE: the face is the rest of the value from its third
// word on, spaces inside it kept.
bool ParseFont(std::string_view value, Skin& skin) {
  const std::vector<std::string_view> words = Words(value);
  if (words.size() < 3 || (words[1] != "bold" && words[1] != "normal")) return false;
  const int height = std::atoi(std::string(words[0]).c_str());
  CaptionFont font;
  font.height = uint8_t(height);
  font.bold = words[1] == "bold";
  font.face = std::string(value.substr(size_t(words[2].data() - value.data())));
  skin.font = font;
  return height > 0 && height < 256 && font.face.size() <= kMaxFaceSize;
}

// The setting of a key, and the section it fills; nullptr for an unknown key.
const sections::Setting* Find(const std::string& key, const sections::Section** section) {
  for (const sections::Section& s : sections::kSections) {
    for (const sections::Setting& setting : s.settings) {
      if (key != setting.key) continue;
      *section = &s;
      return &setting;
    }
  }
  return nullptr;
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

    const sections::Section* section = nullptr;
    const sections::Setting* setting = Find(key, &section);
    if (!setting) return fail(line_number, "unknown key '" + key + "'");
    bool ok = false;
    switch (section->kind) {
      case sections::Kind::kName:
        skin.name = std::string(value);
        ok = !skin.name.empty() && skin.name.size() <= kMaxNameSize;
        break;
      case sections::Kind::kColours:
        ok = ParseColours(value, *setting, skin);
        break;
      case sections::Kind::kFont:
        ok = ParseFont(value, skin);
        break;
    }
    if (!ok) return fail(line_number, "bad value for '" + key + "'");
  }
  for (const sections::Section& section : sections::kSections) {
    if (!section.required) continue;
    for (const sections::Setting& setting : section.settings) {
      if (!seen[setting.key]) return fail(line_number, std::string("missing '") + setting.key + "'");
    }
  }
  return skin;
}

}  // namespace tessavoid::skin
