#include "namelist/list_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tessavoid {
namespace {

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
    uint64_t lines;
    uint64_t cost;  // nanoseconds: 32,030 for a line of one ideograph, 49,120 of two,
                    // 1 or 2 more for each character that is none, 250 for an empty line
  } cases[] = {
      {"a\x80\r\n", 1, 49'122},                          // a€
      {"\x80\x80\r\n\x80\r\n", 2, 49'122 + 32'031},
      {"\xFF\xC3\xC8\r\n\xC8\r\n", 2, 49'121 + 32'031},  // U+F8F5 萌, then a half 萌
      {"a\xC3\r\n\xC8\r\n", 2, 49'122 + 32'031},          // a and half a 萌, then the other half
      {"\xC3\x40\r\n\xFE\x31\r\n", 2, 32'030 + 49'122},  // C3 40 is one character; FE before 1 is not
      {"\xFF\r\n\r\n", 2, 32'031 + 250},
      {"\xA1\xA1\xA1\xEB萌\r\n", 1, 66'272},            // U+3000 and U+2030 are no ideographs
  };
  for (const Case& c : cases) {
    for (size_t step : {size_t{2}, size_t{1}}) {
      ListBudget budget(ListLimits::None());
      for (size_t i = 0; i < c.text.size(); i += step) ASSERT_TRUE(budget.Take(c.text.substr(i, step)));
      EXPECT_EQ(budget.lines(), c.lines) << c.text << " in pieces of " << step;
      EXPECT_EQ(budget.show_cost(), c.cost) << c.text << " in pieces of " << step;
    }
  }
}

TEST(ListBudget, APieceThatReachesTheCostLimitIsTakenOneThatPassesItIsNot) {
  // Each piece against a cost limit of exactly the text's cost with it, and
  // of a nanosecond less, after the pieces before it; by every way a piece
  // is taken (a two-byte character, a line end, any other piece).
  struct Case {
    std::vector<std::string_view> before;
    std::string_view piece;
    uint64_t cost_before, cost_with;
  } cases[] = {
      {{}, "萌", 0, 32'030},
      {{}, "\xA1\xA1", 0, 32'031},             // the ideographic space
      {{"萌"}, "月", 32'030, 49'120},
      {{}, "a", 0, 32'031},
      {{}, "ab", 0, 49'122},
      {{}, "萌月", 0, 49'120},
      {{"萌", "\r\n"}, "\r\n", 32'030, 32'280},  // an empty line
      {{"a"}, "\r\n\r\n", 32'031, 32'281},
      {{"\x81"}, "\r\n", 32'030, 32'031},      // the lead byte stood alone: no ideograph
  };
  for (const Case& c : cases) {
    for (uint64_t limit : {c.cost_with, c.cost_with - 1}) {
      ListBudget budget({SIZE_MAX, limit});
      size_t bytes = 0;
      for (std::string_view piece : c.before) {
        ASSERT_TRUE(budget.Take(piece));
        bytes += piece.size();
      }
      ASSERT_EQ(budget.show_cost(), c.cost_before) << c.piece;
      const bool fits = limit == c.cost_with;
      EXPECT_EQ(budget.Take(c.piece), fits) << c.piece << " at " << limit;
      EXPECT_EQ(budget.show_cost(), fits ? c.cost_with : c.cost_before) << c.piece << " at " << limit;
      EXPECT_EQ(budget.bytes(), fits ? bytes + c.piece.size() : bytes) << c.piece << " at " << limit;
    }
  }

  // Whole lines: two lines of two ideographs cost 98,240.
  for (uint64_t limit : {uint64_t{98'240}, uint64_t{98'239}}) {
    ListBudget budget({SIZE_MAX, limit});
    EXPECT_EQ(budget.LinesThatFit(2, 49'120), limit == 98'240 ? 2u : 1u);
    EXPECT_EQ(budget.TakeLines(2, 2, 98'240), limit == 98'240);
  }
}

TEST(ListBudget, LineCostsInNanoseconds) {
  struct Case {
    uint64_t chars, others, cost;
  } cases[] = {
      {0, 0, 250},     {1, 0, 32'030},  {1, 1, 32'031},      {2, 0, 49'120},
      {2, 2, 49'122},  {7, 3, 135'474}, {300, 299, 10'488'239},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListBudget::LineCost(c.chars, c.others), c.cost) << c.chars << " of " << c.others;
  }
}

TEST(ListBudget, OtherCharactersCostTheCubeOfTheirCount) {
  // One name against the default limit of 8 s: 16,049 ideographs fit, but
  // of U+2030, the ideographic space or a letter only 4,198, as showing a
  // line of them grows with the cube.
  struct Case {
    std::string_view character;
    uint64_t fits, cost;
  } cases[] = {{"萌", 16'049, 7'999'960'030},
               {"\xA1\xEB", 4'198, 7'998'300'258},
               {"\xA1\xA1", 4'198, 7'998'300'258},
               {"a", 4'198, 7'998'300'258}};
  for (const Case& c : cases) {
    ListBudget budget({SIZE_MAX, ListLimits::Default().show_cost});
    uint64_t taken = 0;
    while (taken <= c.fits && budget.Take(c.character)) ++taken;
    EXPECT_EQ(taken, c.fits) << c.character;
    EXPECT_EQ(budget.show_cost(), c.cost) << c.character;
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
