#include "namelist/list_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tessavoid {
namespace {

// What the model gives a line of n characters of which `others` are no
// ideograph, summed character by character as the budget does.
uint64_t LineCost(uint64_t n, uint64_t others) {
  using M = ShowCostModel;
  if (n == 0) return M::kEmptyLine;
  uint64_t cube = 0;
  for (uint64_t k = 0; k < others; ++k) {
    cube += (M::kPerOtherCharCubedPicos * (3 * k * k + 3 * k + 1) + 999) / 1000;
  }
  return M::kLine + n * M::kPerChar + n * n * M::kPerCharSquared + cube;
}

TEST(ListBudget, CostsFollowTheLinesOfTheText) {
  // A CR LF ends a line also across pieces, and also after a lead byte: the
  // box shows 81 as a character of its own and then the line end, so the
  // third line holds one character and a fourth, empty line follows.
  ListBudget budget(ListLimits::None());
  for (std::string_view piece : {"ab", "\r", "\n", "\r\n", "\x81\r", "\n", "\r\n"}) {
    ASSERT_TRUE(budget.Take(piece));
  }
  EXPECT_EQ(budget.lines(), 4u);
  EXPECT_EQ(budget.bytes(), 11u);
  // In nanoseconds: "ab" 15,000 + 2 x 17,000 + 4 x 30 + 2 (its cube,
  // rounded up per character), "\x81" 15,000 + 17,000 + 30 + 1, and
  // 250 for each empty line.
  EXPECT_EQ(budget.show_cost(), 49'122u + 250u + 32'031u + 250u);
  EXPECT_EQ(LineCost(2, 2) + LineCost(0, 0) + LineCost(1, 1) + LineCost(0, 0), 81'653u);

  // A piece that would pass a limit is not taken, and leaves the account.
  ListBudget small({4, UINT64_MAX});
  EXPECT_TRUE(small.Take("abc"));
  EXPECT_FALSE(small.Take("de"));
  EXPECT_TRUE(small.Take("d"));
  EXPECT_EQ(small.bytes(), 4u);
}

TEST(ListBudget, PiecesOfTwoBytesCountAsTheSameTextByteByByte) {
  // Pieces of two bytes mostly take a short way; the account must be the
  // one the same text gives when it comes one byte at a time.
  for (std::string_view text : {
           std::string_view("萌月\r\n\r\n天\r\n"),
           std::string_view("a\r\r\n\x81\r\n\r\n\r\n"),  // a lone CR; 81 alone before CR LF
           std::string_view("\r\r\n\n\r\n萌\r"),
           std::string_view("a萌\r\n萌\r\n"),  // pieces that start inside a character
           std::string_view("a\x80\r\n\x80\x80\r\n\xFF\xC3\xC8\r\n"),
       }) {
    ListBudget pairs(ListLimits::None()), bytes(ListLimits::None());
    for (size_t i = 0; i < text.size(); i += 2) ASSERT_TRUE(pairs.Take(text.substr(i, 2)));
    for (size_t i = 0; i < text.size(); ++i) ASSERT_TRUE(bytes.Take(text.substr(i, 1)));
    EXPECT_EQ(pairs.bytes(), bytes.bytes()) << text;
    EXPECT_EQ(pairs.lines(), bytes.lines()) << text;
    EXPECT_EQ(pairs.show_cost(), bytes.show_cost()) << text;
  }
  ListBudget small({4, UINT64_MAX});
  EXPECT_TRUE(small.Take("萌"));
  EXPECT_TRUE(small.Take("\r\n"));
  EXPECT_FALSE(small.Take("月"));
  EXPECT_FALSE(small.Take("\r\n"));
  EXPECT_EQ(small.bytes(), 4u);
  EXPECT_EQ(small.lines(), 1u);
}

TEST(ListBudget, CountsTheLinesAndCharactersTheBoxShows) {
  // 81..FE take the next byte when it can be a second byte (40 and above);
  // 80, FF and a lead byte before a lower byte stand alone; CR LF always
  // ends a line. Each text is taken in pieces of two bytes, as generation
  // hands them over from a set of odd length, and byte by byte.
  struct Case {
    std::string_view text;
    std::vector<uint64_t> chars;   // per line
    std::vector<uint64_t> others;  // of them, no ideograph
  } cases[] = {
      {"a\x80\r\n", {2}, {2}},                          // a€
      {"\x80\x80\r\n\x80\r\n", {2, 1}, {2, 1}},
      {"\xFF\xC3\xC8\r\n\xC8\r\n", {2, 1}, {1, 1}},     // U+F8F5 萌, then a half 萌
      {"a\xC3\r\n\xC8\r\n", {2, 1}, {2, 1}},             // a and half a 萌, then the other half
      {"\xC3\x40\r\n\xFE\x31\r\n", {1, 2}, {0, 2}},     // C3 40 is one character; FE before 1 is not
      {"\xFF\r\n\r\n", {1, 0}, {1, 0}},
      {"\xA1\xA1\xA1\xEB萌\r\n", {3}, {2}},            // U+3000 and U+2030 are no ideographs
  };
  for (const Case& c : cases) {
    uint64_t cost = 0;
    for (size_t i = 0; i < c.chars.size(); ++i) cost += LineCost(c.chars[i], c.others[i]);
    for (size_t step : {size_t{2}, size_t{1}}) {
      ListBudget budget(ListLimits::None());
      for (size_t i = 0; i < c.text.size(); i += step) ASSERT_TRUE(budget.Take(c.text.substr(i, step)));
      EXPECT_EQ(budget.lines(), c.chars.size()) << c.text << " in pieces of " << step;
      EXPECT_EQ(budget.show_cost(), cost) << c.text << " in pieces of " << step;
    }
  }
}

TEST(ListBudget, OtherCharactersCostTheCubeOfTheirCount) {
  // One name against the default limit: some 16,000 ideographs fit, but of
  // U+2030 only some 4,100, as showing a line of them grows with the cube.
  struct Case {
    std::string_view character;
    uint64_t fits, does_not;
  } cases[] = {{"萌", 16'000, 16'100}, {"\xA1\xEB", 4'100, 4'200}, {"\xA1\xA1", 4'100, 4'200},
               {"a", 4'100, 4'200}};
  for (const Case& c : cases) {
    ListBudget budget({SIZE_MAX, ListLimits::Default().show_cost});
    uint64_t taken = 0;
    while (taken < c.does_not && budget.Take(c.character)) ++taken;
    EXPECT_GE(taken, c.fits) << c.character;
    EXPECT_LT(taken, c.does_not) << c.character;
  }
}

TEST(ListBudget, WholeLinesCountAsTheirPiecesDo) {
  // Lines of two-byte characters taken whole: the account is the one their
  // pieces give, and as many lines fit as piece by piece.
  struct Case {
    uint64_t chars, others;
  } cases[] = {{1, 0}, {2, 0}, {2, 2}, {7, 3}, {8, 0}, {300, 299}};
  for (const Case& c : cases) {
    std::string line;
    for (uint64_t i = 0; i < c.chars; ++i) line += i < c.others ? "\xA1\xA1" : "萌";
    line += "\r\n";
    ListBudget pieces(ListLimits::None());
    for (int n = 0; n < 3; ++n) {
      for (size_t i = 0; i < line.size(); i += 2) ASSERT_TRUE(pieces.Take(line.substr(i, 2)));
    }
    const uint64_t cost = ListBudget::LineCost(c.chars, c.others);
    ListBudget whole(ListLimits::None());
    ASSERT_TRUE(whole.TakeLines(3, c.chars, 3 * cost));
    EXPECT_EQ(whole.show_cost(), pieces.show_cost()) << c.chars << " of " << c.others;
    EXPECT_EQ(whole.bytes(), pieces.bytes()) << c.chars << " of " << c.others;
    EXPECT_EQ(whole.lines(), 3u) << c.chars << " of " << c.others;

    // Limits that hold exactly two lines, by their bytes and by their cost.
    for (ListLimits limits : {ListLimits{2 * line.size(), UINT64_MAX},
                              ListLimits{SIZE_MAX, pieces.show_cost() / 3 * 2}}) {
      ListBudget fit(limits);
      EXPECT_EQ(fit.LinesThatFit(c.chars, cost), 2u) << c.chars << " of " << c.others;
      EXPECT_FALSE(fit.TakeLines(3, c.chars, 3 * cost));
      EXPECT_EQ(fit.bytes(), 0u);
      EXPECT_TRUE(fit.TakeLines(2, c.chars, 2 * cost));
      EXPECT_EQ(fit.LinesThatFit(c.chars, cost), 0u);
    }
  }
  // Not at a line start: none are counted whole.
  ListBudget open(ListLimits::None());
  ASSERT_TRUE(open.Take("萌"));
  EXPECT_EQ(open.LinesThatFit(2, ListBudget::LineCost(2, 0)), 0u);
  EXPECT_FALSE(open.TakeLines(1, 2, ListBudget::LineCost(2, 0)));
}

TEST(ListBudget, SetsOfWholeCharacters) {
  struct Case {
    std::string_view set;
    bool whole, all_ideographs;
  } cases[] = {
      {"萌月", true, true},
      {"萌\xA1\xA1", true, false},   // the ideographic space is no ideograph
      {"\xC3\x40", true, true},      // a character of any second byte from 40 on
      {"萌a", false, false},          // odd length: a one-byte unit
      {"a萌", false, false},          // units that straddle characters
      {"\xC3\x31", false, false},    // a lead byte before a digit is no character
      {"\x80\x80", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    const SetOfWholeCharacters shape = ShapeOfSet(c.set);
    EXPECT_EQ(shape.whole, c.whole) << c.set;
    EXPECT_EQ(shape.all_ideographs, c.all_ideographs) << c.set;
  }
}

}  // namespace
}  // namespace tessavoid
