// The fonts are judged by the sample of text/glyph_sample.h: a text
// with a character that is not in it could get a font without that glyph.
// So every character of every string literal in the program's sources is in
// the sample.
#include "text/glyph_sample.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace {

// The contents of the string literals of a C++ source (or resource script),
// comments and character literals aside, each followed by a line break.
std::string StringLiterals(const std::string& source) {
  std::string out;
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    if (c == '/' && next == '/') {
      i = source.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && next == '*') {
      i = source.find("*/", i + 2);
      if (i == std::string::npos) break;
      ++i;
    } else if (c == '"' || c == '\'') {
      for (++i; i < source.size() && source[i] != c && source[i] != '\n'; ++i) {
        if (source[i] == '\\') ++i;
        else if (c == '"') out += source[i];
      }
      if (c == '"') out += '\n';
    }
  }
  return out;
}

// The code points of UTF-8 text beyond ASCII.
std::set<char32_t> WideCharacters(const std::string& utf8) {
  std::set<char32_t> out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length > 1 && i + length <= utf8.size()) {
      char32_t code = lead & (0x7F >> length);
      for (int k = 1; k < length; ++k) code = code << 6 | (utf8[i + k] & 0x3F);
      out.insert(code);
    }
    i += length;
  }
  return out;
}

TEST(GlyphSample, HasEveryCharacterOfTheProgramsTexts) {
  const std::u16string sample(tessavoid::kGlyphSample);
  ASSERT_EQ(sample.size(), static_cast<size_t>(tessavoid::kGlyphSampleLength));
  int texts = 0;
  for (const char* folder : {"app", "common", "fill", "namelist", "net", "online", "platform",
                             "skin_shared", "skin_loader", "skin_engine", "resources", "text"}) {
    const std::filesystem::path root = std::filesystem::path(TESSAVOID_SOURCE_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string name = entry.path().filename().string();
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h" && name != "app.rc.in") continue;
      if (name == "glyph_sample.h") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      const std::string source((std::istreambuf_iterator<char>(file)), {});
      for (const char32_t c : WideCharacters(StringLiterals(source))) {
        ++texts;
        EXPECT_TRUE(c <= 0xFFFF && sample.find(static_cast<char16_t>(c)) != std::u16string::npos)
            << "U+" << std::hex << static_cast<unsigned>(c) << " of " << entry.path().string()
            << " is not in the glyph sample";
      }
    }
  }
  EXPECT_GT(texts, 100) << "the program's texts were not found";
}

// The scan itself: literals, not comments or character literals.
TEST(GlyphSample, ReadsTheTextsOfStringLiteralsOnly) {
  const std::string source =
      "// 注释 \"引号\"\n"
      "/* 注释\n \"引\" */ f(\"生成\", 'x', '\\'', \"a\\\"成b\");\n"
      "g(u8\"V1.0中\");";
  EXPECT_EQ(StringLiterals(source), "生成\na成b\nV1.0中\n");
}

}  // namespace
