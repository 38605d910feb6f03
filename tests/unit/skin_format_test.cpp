#include "skin_shared/skin_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "skin_shared/skin_source.h"
#include "skin_loader/skin_table.h"

namespace tessavoid::skin {
namespace {

// The number is padded to two digits: 1 reads skin01.txt, 33 reads skin33.txt. A file that can't
// be opened gives an empty string, not a failure here.
std::string ReadSource(int number) {
  char name[64];
  std::snprintf(name, sizeof name, "%s/skin%02d.txt", TESSAVOID_SKIN_DIR, number);
  std::ifstream in(name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<uint8_t> Compiled(int number) {
  std::string error;
  const auto skin = ParseSource(ReadSource(number), &error);
  EXPECT_TRUE(skin) << "skin " << number << ": " << error;
  return skin ? Serialize(*skin) : std::vector<uint8_t>();
}

bool Parses(const std::vector<uint8_t>& bytes) { return Parse(bytes.data(), bytes.size()).has_value(); }

TEST(SkinFormat, EveryBuiltInSkinCompilesAndParsesBack) {
  std::vector<std::string> names;
  for (int n = 1; n <= kSkinCount; ++n) {
    const std::vector<uint8_t> bytes = Compiled(n);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(std::memcmp(bytes.data(), ".SHE", 4), 0) << n;
    const auto skin = Parse(bytes.data(), bytes.size());
    ASSERT_TRUE(skin) << n;
    // Writing the parsed skin again must give the same bytes, which shows that Parse dropped
    // nothing that Serialize writes.
    EXPECT_EQ(Serialize(*skin), bytes) << n;
    names.push_back(skin->name);
  }
  // std::unique finds equal neighbours only, so the names are sorted first.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "distinct skins";
}

TEST(SkinFormat, CutShortAnywhereIsRejected) {
  const std::vector<uint8_t> bytes = Compiled(33);
  ASSERT_TRUE(Parses(bytes));
  for (size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + n);
    EXPECT_FALSE(Parse(cut.data(), cut.size())) << "cut at " << n;
  }
}

TEST(SkinFormat, MalformedHeadersAndSections) {
  const std::vector<uint8_t> good = Compiled(1);
  auto with = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> b = good;
    b[at] = value;
    return b;
  };
  // Writes v low byte first: 0x012C becomes 2C 01 00 00.
  auto set_u32 = [&](size_t at, uint32_t v) {
    std::vector<uint8_t> b = good;
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
    return b;
  };
  // The first section (NAME) starts at byte 8: tag at 8, length at 12.
  auto first_two_swapped = [&] {
    // Reads the low two bytes of the length, enough while the first two sections stay under 65,536
    // bytes.
    auto length = [&](size_t at) { return size_t(good[at + 4] | good[at + 5] << 8); };
    // A section is 8 bytes of tag and length, then its content: with a NAME of 5 bytes the second
    // section starts at 8 + 8 + 5 = 21.
    const size_t second = 8 + 8 + length(8), third = second + 8 + length(second);
    // Header, second section, first section, rest: the size and the count stay right, and the
    // order alone is wrong.
    std::vector<uint8_t> b(good.begin(), good.begin() + 8);
    b.insert(b.end(), good.begin() + second, good.begin() + third);
    b.insert(b.end(), good.begin() + 8, good.begin() + second);
    b.insert(b.end(), good.begin() + third, good.end());
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"wrong magic", with(1, 'X')},
      {"unknown version", with(4, 2)},
      {"version 0", with(4, 0)},
      {"a section count past the sections", with(6, uint8_t(good[6] + 1))},
      {"a section count short of them", with(6, uint8_t(good[6] - 1))},
      {"an unknown section", with(8, 'Z')},
      {"a section length of 0", set_u32(12, 0)},
      {"the largest section length", set_u32(12, 0xFFFFFFFFu)},
      {"a length past the end", set_u32(12, uint32_t(good.size()))},
      {"sections out of order", first_two_swapped()},
  };
  for (const Case& c : cases) EXPECT_FALSE(Parses(c.bytes)) << c.what;
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  EXPECT_FALSE(Parses(trailing)) << "bytes after the last section";
  EXPECT_FALSE(Parse(nullptr, 100));
  EXPECT_FALSE(Parse(good.data(), 0));
}

// Limits are tried on both sides: a name of 64 bytes passes and 65 fails. The skin is made valid
// again before the next rule, so a refusal can't come from the one before.
TEST(SkinFormat, SectionRules) {
  std::string error;
  Skin skin = *ParseSource(ReadSource(1), &error);
  skin.name = std::string(64, 'n');
  EXPECT_TRUE(Parses(Serialize(skin)));
  skin.name = std::string(65, 'n');
  EXPECT_FALSE(Parses(Serialize(skin))) << "a name of 65 bytes";
  skin.name = "n";
  skin.font = CaptionFont{12, true, std::string(31, 'f')};
  EXPECT_TRUE(Parses(Serialize(skin)));
  skin.font->face = std::string(32, 'f');
  EXPECT_FALSE(Parses(Serialize(skin))) << "a face of 32 bytes";
  skin.font = CaptionFont{0, false, "Arial"};
  EXPECT_FALSE(Parses(Serialize(skin))) << "a font of height 0";
  skin.font.reset();

  // A section given twice, and a required one missing.
  std::vector<uint8_t> bytes = Serialize(skin);
  // With the name "n" the section is 8 bytes of tag and length and 1 of content, bytes 8 to 16.
  const std::vector<uint8_t> name_section(bytes.begin() + 8, bytes.begin() + 8 + 8 + 1);
  std::vector<uint8_t> twice = bytes;
  twice.insert(twice.end(), name_section.begin(), name_section.end());
  // The count goes up with the copy, so that a wrong count isn't what gets it refused.
  twice[6]++;
  EXPECT_FALSE(Parses(twice));
  std::vector<uint8_t> missing(bytes.begin(), bytes.begin() + 8);
  missing.insert(missing.end(), bytes.begin() + 8 + 9, bytes.end());
  missing[6]--;
  EXPECT_FALSE(Parses(missing));
}

TEST(SkinSource, Errors) {
  const std::string good = ReadSource(2);
  std::string error;
  ASSERT_TRUE(ParseSource(good, &error)) << error;
  // The text cut at "edit =" loses that key and all that follows it, and the error must name edit.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {good + "window = #000000\n", "given twice"},
      {good + "colour = #000000\n", "unknown key"},
      {good + "font = 12 heavy Arial\n", "bad value"},
      {good.substr(0, good.find("edit =")), "missing 'edit'"},
      {"name = x\nwindow = #12345\n", "bad value for 'window'"},
      {"name = x\nwindow = #gg0000\n", "bad value for 'window'"},
      {"name = x\nnot a setting\n", "expected key = value"},
  };
  for (const Case& c : cases) {
    // A message left by the case before must not satisfy the search below.
    error.clear();
    EXPECT_FALSE(ParseSource(c.text, &error));
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(SkinSource, FontIsHeightStyleAndTheRestAsFace) {
  const std::string good = ReadSource(2);  // a skin without a font
  // Spaces around the face go and those inside stay: "9 normal  normal  bold " gives height 9, not
  // bold, face "normal  bold". A second style word belongs to the face, and a tab separates as a
  // space does.
  struct Case {
    const char* value;
    CaptionFont font;
  } cases[] = {
      {"12 bold Microsoft YaHei", {12, true, "Microsoft YaHei"}},
      {"1 bold 1", {1, true, "1"}},
      {"9 normal  normal  bold ", {9, false, "normal  bold"}},
      {"255\tnormal\tA  B", {255, false, "A  B"}},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto skin = ParseSource(good + "font = " + c.value + "\n", &error);
    ASSERT_TRUE(skin && skin->font) << c.value << ": " << error;
    EXPECT_EQ(skin->font->height, c.font.height) << c.value;
    EXPECT_EQ(skin->font->bold, c.font.bold) << c.value;
    EXPECT_EQ(skin->font->face, c.font.face) << c.value;
  }
}

}  // namespace
}  // namespace tessavoid::skin
