#include "skin_shared/skin_format.h"

#include <cstring>

#include "skin_shared/skin_sections.h"

namespace tessavoid::skin {

namespace {

using sections::kSections;
using sections::Kind;
using sections::Section;
using sections::Setting;

constexpr size_t kHeaderSize = 8;
constexpr size_t kSectionHeaderSize = 8;
constexpr size_t kSectionCount = sizeof kSections / sizeof kSections[0];

uint32_t ReadU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint32_t Tag(const Section& section) { return ReadU32(reinterpret_cast<const uint8_t*>(section.tag)); }

// Reads a section's payload, whose length the section header has given.
bool ReadPayload(const Section& section, const uint8_t* p, size_t length, Skin& skin) {
  switch (section.kind) {
    case Kind::kName:
      if (length < 1 || length > kMaxNameSize) return false;
      skin.name.assign(reinterpret_cast<const char*>(p), length);
      return true;
    case Kind::kColours:
      if (length != 3 * sections::ColourCount(section)) return false;
      for (const Setting& setting : section.settings) {
        for (sections::ColourField field : setting.colours) {
          field(skin) = {p[0], p[1], p[2]};
          p += 3;
        }
      }
      return true;
    case Kind::kFont: {
      if (length < 3 || length > 2 + kMaxFaceSize || p[0] == 0 || p[1] > 1) return false;
      CaptionFont font;
      font.height = p[0];
      font.bold = p[1] == 1;
      font.face.assign(reinterpret_cast<const char*>(p + 2), length - 2);
      if (font.face.find('\0') != std::string::npos) return false;
      skin.font = font;
      return true;
    }
  }
  return false;
}

std::vector<uint8_t> Payload(const Section& section, const Skin& skin) {
  std::vector<uint8_t> p;
  switch (section.kind) {
    case Kind::kName:
      p.assign(skin.name.begin(), skin.name.end());
      break;
    case Kind::kColours:
      for (const Setting& setting : section.settings) {
        for (sections::ColourField field : setting.colours) {
          const Rgb& c = sections::Read(field, skin);
          p.insert(p.end(), {c.r, c.g, c.b});
        }
      }
      break;
    case Kind::kFont:
      p = {skin.font->height, uint8_t(skin.font->bold ? 1 : 0)};
      p.insert(p.end(), skin.font->face.begin(), skin.font->face.end());
      break;
  }
  return p;
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) { out.insert(out.end(), {uint8_t(v), uint8_t(v >> 8)}); }

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Whether a required section lies among kSections[from, to).
bool RequiredAmong(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (kSections[i].required) return true;
  }
  return false;
}

}  // namespace

std::optional<Skin> Parse(const uint8_t* data, size_t size) {
  if (data == nullptr || size < kHeaderSize) return std::nullopt;
  if (std::memcmp(data, kMagic, 4) != 0) return std::nullopt;
  const uint16_t version = uint16_t(data[4] | data[5] << 8);
  if (version != kVersion) return std::nullopt;
  const uint16_t count = uint16_t(data[6] | data[7] << 8);

  Skin skin;
  size_t next = 0;  // kSections[next] is the first section that may follow
  size_t at = kHeaderSize;
  for (uint16_t i = 0; i < count; ++i) {
    if (size - at < kSectionHeaderSize) return std::nullopt;
    const uint32_t tag = ReadU32(data + at);
    const uint32_t length = ReadU32(data + at + 4);
    at += kSectionHeaderSize;
    if (length > size - at) return std::nullopt;
    const uint8_t* p = data + at;
    at += length;

    // A tag that is unknown, given twice or out of order names no section
    // from `next` on; one that skips a required section is refused as well.
    size_t k = next;
    while (k < kSectionCount && Tag(kSections[k]) != tag) ++k;
    if (k == kSectionCount || RequiredAmong(next, k)) return std::nullopt;
    if (!ReadPayload(kSections[k], p, length, skin)) return std::nullopt;
    next = k + 1;
  }
  if (at != size) return std::nullopt;  // bytes after the last section
  if (RequiredAmong(next, kSectionCount)) return std::nullopt;
  return skin;
}

std::vector<uint8_t> Serialize(const Skin& skin) {
  std::vector<uint8_t> out(kMagic, kMagic + 4);
  PutU16(out, kVersion);
  uint16_t count = 0;
  for (const Section& section : kSections) count += sections::Holds(skin, section);
  PutU16(out, count);
  for (const Section& section : kSections) {
    if (!sections::Holds(skin, section)) continue;
    const std::vector<uint8_t> payload = Payload(section, skin);
    PutU32(out, Tag(section));
    PutU32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
  }
  return out;
}

}  // namespace tessavoid::skin
