#include "skin/skin_format.h"

#include <cstring>

namespace tessavoid::skin {

namespace {

constexpr size_t kHeaderSize = 8;
constexpr size_t kSectionHeaderSize = 8;

uint32_t Tag(const char (&t)[5]) {
  return uint32_t(uint8_t(t[0])) | uint32_t(uint8_t(t[1])) << 8 | uint32_t(uint8_t(t[2])) << 16 |
         uint32_t(uint8_t(t[3])) << 24;
}

const uint32_t kName = Tag("NAME");
const uint32_t kPalette = Tag("PALT");
const uint32_t kCaption = Tag("CAPT");
const uint32_t kButtons = Tag("BTNS");
const uint32_t kEdit = Tag("EDIT");
const uint32_t kFont = Tag("FONT");

uint32_t ReadU32(const uint8_t* p) {
  // Each byte is widened to uint32_t first: as a plain int, a top byte of 0x80 or more shifted by
  // 24 would reach the sign bit.
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Reads colours from a payload whose length has been checked.
class Colours {
 public:
  explicit Colours(const uint8_t* p) : p_(p) {}
  Rgb Next() {
    Rgb c{p_[0], p_[1], p_[2]};
    p_ += 3;
    return c;
  }

 private:
  const uint8_t* p_;
};

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void PutSection(std::vector<uint8_t>& out, uint32_t tag, const std::vector<uint8_t>& payload) {
  PutU32(out, tag);
  PutU32(out, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
}

void PutColours(std::vector<uint8_t>& out, std::initializer_list<Rgb> colours) {
  for (const Rgb& c : colours) out.insert(out.end(), {c.r, c.g, c.b});
}

}  // namespace

std::optional<Skin> Parse(const uint8_t* data, size_t size) {
  if (data == nullptr || size < kHeaderSize) return std::nullopt;
  if (std::memcmp(data, kMagic, 4) != 0) return std::nullopt;
  const uint16_t version = uint16_t(data[4] | data[5] << 8);
  if (version != kVersion) return std::nullopt;
  const uint16_t count = uint16_t(data[6] | data[7] << 8);

  Skin skin;
  uint32_t seen = 0;  // one bit per known section
  size_t at = kHeaderSize;
  for (uint16_t i = 0; i < count; ++i) {
    if (size - at < kSectionHeaderSize) return std::nullopt;
    const uint32_t tag = ReadU32(data + at);
    const uint32_t length = ReadU32(data + at + 4);
    at += kSectionHeaderSize;
    if (length > size - at) return std::nullopt;
    const uint8_t* p = data + at;
    at += length;

    uint32_t bit;
    if (tag == kName) {
      if (length < 1 || length > 64) return std::nullopt;
      skin.name.assign(reinterpret_cast<const char*>(p), length);
      bit = 1;
    } else if (tag == kPalette) {
      if (length != 7 * 3) return std::nullopt;
      Colours c(p);
      skin.window = c.Next();
      skin.label_text = c.Next();
      skin.frame_active = c.Next();
      skin.frame_inactive = c.Next();
      skin.glyph = c.Next();
      skin.glyph_hot_back = c.Next();
      skin.glyph_pressed_back = c.Next();
      bit = 2;
    } else if (tag == kCaption) {
      if (length != 6 * 3) return std::nullopt;
      Colours c(p);
      skin.active = {c.Next(), c.Next(), c.Next()};
      skin.inactive = {c.Next(), c.Next(), c.Next()};
      bit = 4;
    } else if (tag == kButtons) {
      if (length != kButtonStates * 4 * 3) return std::nullopt;
      Colours c(p);
      for (ButtonColours& b : skin.buttons) b = {c.Next(), c.Next(), c.Next(), c.Next()};
      bit = 8;
    } else if (tag == kEdit) {
      if (length != 4 * 3) return std::nullopt;
      Colours c(p);
      skin.edit_back = c.Next();
      skin.edit_text = c.Next();
      skin.edit_border = c.Next();
      skin.edit_focus_border = c.Next();
      bit = 16;
    } else if (tag == kFont) {
      if (length < 3 || length > 2 + 31 || p[0] == 0 || p[1] > 1) return std::nullopt;
      CaptionFont font;
      font.height = p[0];
      font.bold = p[1] == 1;
      font.face.assign(reinterpret_cast<const char*>(p + 2), length - 2);
      if (font.face.find('\0') != std::string::npos) return std::nullopt;
      skin.font = font;
      bit = 32;
    } else {
      return std::nullopt;  // a section we do not understand
    }
    if (seen & bit) return std::nullopt;  // twice
    seen |= bit;
  }
  if (at != size) return std::nullopt;  // bytes after the last section
  if ((seen & 31) != 31) return std::nullopt;
  return skin;
}

std::vector<uint8_t> Serialize(const Skin& skin) {
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  const uint16_t count = skin.font ? 6 : 5;
  out.insert(out.end(), {uint8_t(kVersion & 0xFF), uint8_t(kVersion >> 8), uint8_t(count & 0xFF),
                         uint8_t(count >> 8)});
  PutSection(out, kName, std::vector<uint8_t>(skin.name.begin(), skin.name.end()));
  std::vector<uint8_t> p;
  PutColours(p, {skin.window, skin.label_text, skin.frame_active, skin.frame_inactive, skin.glyph,
                 skin.glyph_hot_back, skin.glyph_pressed_back});
  PutSection(out, kPalette, p);
  p.clear();
  PutColours(p, {skin.active.top, skin.active.bottom, skin.active.text, skin.inactive.top,
                 skin.inactive.bottom, skin.inactive.text});
  PutSection(out, kCaption, p);
  p.clear();
  for (const ButtonColours& b : skin.buttons) PutColours(p, {b.top, b.bottom, b.border, b.text});
  PutSection(out, kButtons, p);
  p.clear();
  PutColours(p, {skin.edit_back, skin.edit_text, skin.edit_border, skin.edit_focus_border});
  PutSection(out, kEdit, p);
  if (skin.font) {
    p = {skin.font->height, uint8_t(skin.font->bold ? 1 : 0)};
    p.insert(p.end(), skin.font->face.begin(), skin.font->face.end());
    PutSection(out, kFont, p);
  }
  return out;
}

}  // namespace tessavoid::skin
