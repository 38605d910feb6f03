#include "namelist/paste_budget.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tessavoid {
namespace {

// Limits on bytes only, so that a case can name its cut by the bytes.
constexpr ListLimits Bytes(size_t bytes) { return {bytes, UINT64_MAX}; }

std::u16string Repeat(char16_t c, size_t n) { return std::u16string(n, c); }

TEST(PasteBudget, CutsBetweenCharactersOnly) {
  // U+1F600 is the surrogate pair D83D DE00: at most 2 bytes each half.
  struct Case {
    std::u16string_view before, pasted, after;
    size_t bytes;                // the limit
    std::u16string_view kept;    // the start of `pasted` that goes in
    uint64_t chars, total_chars;
  } cases[] = {
      {u"", u"ab\r\ncd", u"", 3, u"ab", 2, 5},            // not between CR and LF
      {u"", u"ab\r\ncd", u"", 4, u"ab\r\n", 3, 5},        // a CR LF is one character
      {u"", u"a\U0001F600b", u"", 3, u"a", 1, 3},         // not inside a surrogate pair
      {u"", u"a\U0001F600b", u"", 5, u"a\U0001F600", 2, 3},
      {u"", u"\xD83Dxy", u"", 3, u"\xD83Dx", 2, 3},       // a lone half is a character
      {u"", u"a\rb", u"", 2, u"a\r", 2, 3},               // and so is a lone CR
      {u"", u"a\r\n", u"", 2, u"a", 1, 2},
      {u"xy", u"abc", u"z", 5, u"ab", 2, 3},              // the box's own text counts
      {u"0123456789", u"abc", u"", 5, u"", 0, 3},         // the box holds too much already
      {u"", u"萌月\r\n天", u"", 6, u"萌月\r\n", 3, 4},    // two bytes at most for each
      {u"", u"abc", u"", 3, u"abc", 3, 3},                // it fits: all of it
      {u"", u"", u"", 0, u"", 0, 0},
  };
  for (const BoxShape box : {BoxShape{true, 7}, BoxShape{false, 7}}) {
    for (const Case& c : cases) {
      const PasteKept fit = FitPaste(c.before, c.pasted, c.after, box, Bytes(c.bytes));
      EXPECT_EQ(c.pasted.substr(0, fit.units), c.kept) << c.bytes << " bytes, wraps " << box.wraps;
      EXPECT_EQ(fit.chars, c.chars) << c.bytes << " bytes, wraps " << box.wraps;
      EXPECT_EQ(fit.total_chars, c.total_chars) << c.bytes << " bytes, wraps " << box.wraps;
      EXPECT_EQ(fit.whole(), c.kept.size() == c.pasted.size());
    }
  }
}

// The longest line of 萌 that a paste into an empty box keeps.
uint64_t LongestLine(const BoxShape& box) {
  return FitPaste(u"", Repeat(u'萌', 100'000), u"", box, ListLimits::Default()).chars;
}

TEST(PasteBudget, AMultiLineBoxJudgesALineAsTheListDoesScaledToItsRows) {
  // In a box with the list box's rows, a line keeps as many characters as
  // the list's own budget gives one name.
  ListBudget list(ListLimits::Default());
  uint64_t name_chars = 0;
  while (list.Take("萌")) ++name_chars;
  EXPECT_EQ(LongestLine({true, ShowCostModel::kRowChars}), name_chars);

  // Rows of other widths: the square goes with n^2 over the row, and the
  // line kept is the longest within the cost limit.
  using M = ShowCostModel;
  const uint64_t limit = ListLimits::Default().show_cost;
  for (const uint32_t row : {3u, 6u, 7u, 14u}) {
    auto model = [&](uint64_t n) {
      return M::kLine + M::kPerChar * n + M::kPerCharSquared * n * n * 7 / row;
    };
    const uint64_t n = LongestLine({true, row});
    EXPECT_LE(model(n), limit) << row;
    EXPECT_GT(model(n + 1), limit) << row;
  }
  EXPECT_LT(LongestLine({true, 6}), name_chars);
  EXPECT_GT(LongestLine({true, 14}), name_chars);
}

// The longest line of `gbk` that the list's own budget gives one name.
uint64_t LongestName(std::string_view gbk) {
  ListBudget list(ListLimits::Default());
  uint64_t chars = 0;
  while (list.Take(gbk)) ++chars;
  return chars;
}

TEST(PasteBudget, EveryKindOfCharacterCostsWhatTheListCharges) {
  // Digits, U+2030 and the ideographic space wrap as one word and cost the
  // cube of their count; a line of them is cut where the list cuts a name
  // of them, far shorter than a line of ideographs.
  struct Case {
    char16_t unit;
    std::string_view gbk;
  } cases[] = {{u'7', "7"}, {u'\u2030', "\xA1\xEB"}, {u'\u3000', "\xA1\xA1"}, {u'萌', "\xC3\xC8"}};
  const ListLimits limits = ListLimits::Default();
  const uint64_t ideographs = LongestName("\xC3\xC8");
  for (const Case& c : cases) {
    const std::u16string line = Repeat(c.unit, 100'000);
    const uint64_t name = LongestName(c.gbk);
    EXPECT_EQ(FitPaste(u"", line, u"", {true, ShowCostModel::kRowChars}, limits).chars, name)
        << int(c.unit);
    if (c.unit != u'萌') {
      EXPECT_LT(name * 3, ideographs) << int(c.unit);
    }
    // Rows of the set box's width wrap the line into more of them.
    const uint64_t narrow = FitPaste(u"", line, u"", {true, 5}, limits).chars;
    const uint64_t wide = FitPaste(u"", line, u"", {true, 14}, limits).chars;
    EXPECT_LT(narrow, name) << int(c.unit);
    EXPECT_GT(wide, name) << int(c.unit);
    // The text already in the line counts by its kind too.
    const std::u16string most = Repeat(c.unit, name - 10);
    EXPECT_EQ(FitPaste(most, Repeat(c.unit, 50), u"", {true, 7}, limits).chars, 10u)
        << int(c.unit);
    EXPECT_EQ(FitPaste(u"", Repeat(c.unit, 50), most, {true, 7}, limits).chars, 10u)
        << int(c.unit);
  }
  // Which characters are ideographs is the caller's to tell.
  const std::u16string ideograph_line = Repeat(u'萌', 100'000);
  EXPECT_EQ(FitPaste(u"", ideograph_line, u"", {true, 7}, limits, [](char16_t) { return false; })
                .chars,
            LongestName("\xA1\xA1"));
}

TEST(PasteBudget, LinesOfTheBoxAndOfThePasteCountApart) {
  // A line end splits what would be one line too long into two that fit;
  // a text already in the line leaves that much less for the paste, also
  // when it stands after the selection, and none when a line end separates
  // it from the paste; the box's other lines count all the same.
  const BoxShape box{true, 7};
  const ListLimits limits = ListLimits::Default();
  const uint64_t n = LongestLine(box);
  const std::u16string half = Repeat(u'萌', n * 6 / 10);
  const std::u16string line = half + half;
  EXPECT_FALSE(FitPaste(u"", line, u"", box, limits).whole());
  EXPECT_TRUE(FitPaste(u"", half + u"\r\n" + half, u"", box, limits).whole());

  const std::u16string paste = Repeat(u'月', 300);
  const std::u16string most = Repeat(u'萌', n - 100);
  const std::u16string front = Repeat(u'萌', n - 160), back = Repeat(u'萌', 60);
  struct Case {
    std::u16string before, after;
    uint64_t chars;
  } cases[] = {
      {most, u"", 100},
      {u"", most, 100},
      {front, back, 100},
      {most + u"\r\n", u"", 300},
      {u"", u"\r\n" + most, 300},
      {most + u"\r\n" + most, u"", 0},  // two such lines are too much already
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitPaste(c.before, paste, c.after, box, limits).chars, c.chars)
        << c.before.size() << " before, " << c.after.size() << " after";
  }
}

TEST(PasteBudget, ASingleLineBoxDoesNotWrap) {
  // The line that a multi-line box cuts goes into a single-line box whole;
  // what bounds a single line of ideographs is its bytes.
  const BoxShape single{false, 7};
  EXPECT_GT(LongestLine(single), LongestLine({true, 7}));
  const size_t bytes = ListLimits::Default().bytes;
  EXPECT_EQ(FitPaste(u"", Repeat(u'萌', bytes), u"", single, ListLimits::Default()).units,
            bytes / 2);
  // A run of other characters it lays out as one word, with the square of
  // its length: some 73,000 of them reach the cost limit, the box's own
  // text of the same kind counting with them.
  for (const char16_t other : {u'7', u'a', u'\u2030'}) {
    const uint64_t k = FitPaste(u"", Repeat(other, 500'000), u"", single, ListLimits::Default()).chars;
    EXPECT_TRUE(k > 70'000 && k < 75'000) << int(other) << ": " << k;
    EXPECT_EQ(FitPaste(Repeat(other, k - 10), Repeat(other, 50), u"", single,
                       ListLimits::Default())
                  .chars,
              10u)
        << int(other);
  }

  // It takes the first line of a paste only, as its own paste does.
  for (const auto& [pasted, first] : {std::pair<std::u16string_view, std::u16string_view>{
                                          u"ab\r\ncd", u"ab"},
                                      {u"a\nb", u"a"},
                                      {u"a\rb", u"a"},
                                      {u"abc", u"abc"},
                                      {u"\r\n", u""}}) {
    EXPECT_EQ(FirstLine(pasted), first);
  }
}

TEST(PasteBudget, ASingleLineBoxHasNoRowsToCharge) {
  // A single-line box is charged by its own model whatever rows its shape
  // names (the guard leaves them at BoxShape's default), where the same
  // rows change what a multi-line box is charged.
  const std::u16string before = u"萌7", after = u"a\U0001F600";
  std::u16string paste;
  for (int i = 0; i < 20'000; ++i) paste += u"萌月7a\u2030\r\n";
  auto kind = [](char16_t u) { return u == u'萌' ? CharKind::kCommon : CharKind::kOther; };
  const BoxShape model_rows{false, ShowCostModel::kRowChars};
  const PasteKept kept = FitPaste(before, paste, after, model_rows, ListLimits::Default());
  ASSERT_FALSE(kept.whole());  // the cost limit cuts it
  const std::u16string_view start = std::u16string_view(paste).substr(0, 2'000);
  const TextPieces pieces = PastePieceStops(before, start, after, model_rows, kind);
  for (const uint32_t rows : {0u, 1u, 3u, 40u}) {
    const BoxShape single{false, rows};
    const PasteKept k = FitPaste(before, paste, after, single, ListLimits::Default());
    EXPECT_EQ(k.units, kept.units) << rows;
    EXPECT_EQ(k.chars, kept.chars) << rows;
    const TextPieces p = PastePieceStops(before, start, after, single, kind);
    ASSERT_EQ(p.stops.size(), pieces.stops.size()) << rows;
    for (size_t i = 0; i < p.stops.size(); ++i) {
      EXPECT_EQ(p.stops[i].cost, pieces.stops[i].cost) << rows << ", stop " << i;
    }
    EXPECT_EQ(p.relaid_whole, pieces.relaid_whole) << rows;
    EXPECT_EQ(p.cost_per_piece, pieces.cost_per_piece) << rows;
    EXPECT_EQ(ShowLineCost(single, 5'000, true, 100), ShowLineCost(model_rows, 5'000, true, 100))
        << rows;
    EXPECT_NE(ShowLineCost({true, rows}, 5'000), ShowLineCost({true, ShowCostModel::kRowChars}, 5'000))
        << rows;
  }
}

}  // namespace
}  // namespace tessavoid
