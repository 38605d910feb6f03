#include "namelist/duplicate_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessavoid {
namespace {

TEST(SplitAtCrLf, Table) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\r\n\r\nB", {"A", "", "B"}},
      {"AB", {"AB"}},
      {"\r\n", {""}},
      {"A\rB\nC\r\n", {"A\rB\nC"}},                  // a lone CR or LF does not split
      {"\x81\r\nA\r\n", {"\x81\r\nA"}},             // the CR is a trail byte here
      {"萌\r\n月", {"萌", "月"}},                    // a CR LF after a whole character
      {"a\x81", {"a\x81"}},
      {"\r", {"\r"}},
      {"\x80\r\n\x80\r\n", {"\x80", "\x80"}},      // 80 (€) stands alone
      {"\xFF\r\n\xFF\xC3\xC8\r\n", {"\xFF", "\xFF\xC3\xC8"}},  // so does FF
      {"\xFE\r\nA\r\n", {"\xFE\r\nA"}},             // FE is a lead byte
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> got = SplitAtCrLf(c.text);
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.pieces) << c.text;
  }
}

TEST(UniqueLines, Table) {
  struct Case {
    const char* list;
    const char* unique;
  } cases[] = {
      {"A\r\nB\r\nA\r\nC\r\nB\r\n", "A\r\nB\r\nC\r\n"},
      {"a\r\nA\r\na \r\na\r\n", "a\r\nA\r\na \r\n"},  // case and trailing space count
      {"\r\n\r\n\r\n", ""},
      {"", ""},
      {"A\r\nB\r\nA", "A\r\nB\r\n"},                   // a last line without CR LF
      {"A\r\nB\r\nC", "A\r\nB\r\nC\r\n"},
      {"A\r\n\r\nB\r\n\r\n", "A\r\nB\r\n"},            // empty lines vanish
      {"萌月\r\n萌月\r\n月萌\r\n", "萌月\r\n月萌\r\n"},
      {"\x81\r\nA\r\n\x81\r\nA\r\n", "\x81\r\nA\r\n"},  // compared as one line
      {"x\ry\r\nx\ry\r\nx\r\n", "x\ry\r\nx\r\n"},
      {"\x80\r\n\x80\r\n\xC3\xC8\r\n\x80\r\n", "\x80\r\n\xC3\xC8\r\n"},  // €, €, 萌, €
      {"\xFF\r\n\xFF\r\n\xFF\xC3\xC8\r\n", "\xFF\r\n\xFF\xC3\xC8\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UniqueLines(c.list), c.unique) << c.list;
    EXPECT_EQ(UniqueLines(UniqueLines(c.list)), c.unique) << "a second pass changes nothing";
  }
}

TEST(UniqueLines, TheBoxsOwnText) {
  // Lines compare as UTF-16: characters outside GBK stay, and lines that
  // differ only there stay apart. A surrogate pair is no line end.
  struct Case {
    std::u16string list;
    std::u16string unique;
  } cases[] = {
      {u"한1\r\n핝1\r\n한1\r\n", u"한1\r\n핝1\r\n"},
      {u"€\r\n€\r\n萌\r\n€\r\n\r\n", u"€\r\n萌\r\n"},
      {u"\uF8F5萌\r\n\uF8F5\r\n\uF8F5萌", u"\uF8F5萌\r\n\uF8F5\r\n"},
      {u"𠀀\r\n𠀁\r\n𠀀", u"𠀀\r\n𠀁\r\n"},
      {u"A\r\nB\r\nA\r\n\r\nC\r\nB\r\nc", u"A\r\nB\r\nC\r\nc\r\n"},
      {u"x\ry\nz\r\n", u"x\ry\nz\r\n"},
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(UniqueLines(c.list) == c.unique) << c.list.size() << " units";
    EXPECT_TRUE(UniqueLines(UniqueLines(c.list)) == c.unique) << "a second pass changes nothing";
  }
}

}  // namespace
}  // namespace tessavoid
