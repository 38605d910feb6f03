#include "namelist/name_generation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "namelist/char_draw.h"

namespace tessavoid {
namespace {

// The boxes as texts, a scripted generator, and a record of every read.
class FakeSource : public NameSource {
 public:
  std::string count, chars, set;
  std::vector<int> randoms;
  size_t next = 0;
  int count_reads = 0, chars_reads = 0, set_reads = 0;

  std::string_view NameCount() override { return ++count_reads, count; }
  std::string_view CharsPerName() override { return ++chars_reads, chars; }
  std::string_view CharacterSet() override { return ++set_reads, set; }
  int NextRandom() override { return randoms.empty() ? 0 : randoms[next++ % randoms.size()]; }
};

class RecordingSink : public ListSink {
 public:
  std::vector<std::string> appends;
  std::string text;
  void Append(std::string_view piece) override {
    appends.emplace_back(piece);
    text.append(piece);
  }
  void CutTo(size_t bytes) override { text.resize(bytes); }
};

TEST(NameGeneration, ThreeNamesOfTwoDefaultCharacters) {
  FakeSource source;
  source.count = "3";
  source.chars = "2";
  source.randoms = {0, 1, 2, 3, 50, 51};  // positions 1, 2->1, 3, 4->3, 51, 52->51
  RecordingSink sink;
  std::string last;
  const GenerationStats stats = GenerateNames(source, last, sink);
  EXPECT_EQ(sink.text, "萌萌\r\n月月\r\n欣欣\r\n");
  EXPECT_EQ(sink.text.size(), 18u);
  EXPECT_EQ(stats.draws, 6u);
  EXPECT_EQ(last, "欣");
  // one append per character and per line end, in draw order
  const std::vector<std::string> expected = {"萌", "萌", "\r\n", "月", "月", "\r\n",
                                             "欣", "欣", "\r\n"};
  EXPECT_EQ(sink.appends, expected);
}

TEST(NameGeneration, BoxesAreReadAnewPerNameAndPerDraw) {
  FakeSource source;
  source.count = "4";
  source.chars = "3";
  source.set = "ab";
  RecordingSink sink;
  std::string last;
  GenerateNames(source, last, sink);
  EXPECT_EQ(source.count_reads, 1);
  EXPECT_EQ(source.chars_reads, 4);
  EXPECT_EQ(source.set_reads, 12);
  EXPECT_EQ(sink.text, "ababab\r\nababab\r\nababab\r\nababab\r\n");
}

TEST(NameGeneration, CountsOfZeroOrLess) {
  struct Case {
    const char* count;
    const char* chars;
    const char* list;
  } cases[] = {
      {"4", "0", "\r\n\r\n\r\n\r\n"},
      {"2", "-5", "\r\n\r\n"},
      {"0", "3", ""},
      {"-1", "3", ""},
      {"abc", "3", ""},
  };
  for (const Case& c : cases) {
    FakeSource source;
    source.count = c.count;
    source.chars = c.chars;
    RecordingSink sink;
    std::string last = "x";
    GenerateNames(source, last, sink);
    EXPECT_EQ(sink.text, c.list) << c.count << " names of " << c.chars;
  }
}

TEST(NameGeneration, ACutListHoldsWholeNamesOnly) {
  FakeSource source;
  source.count = "1000000000";
  source.chars = "2";
  source.set = "甲乙";
  source.randoms = {0, 2};
  RecordingSink sink;
  std::string last;
  // 6 bytes per name: two whole names, then the third name's first unit;
  // its second unit would pass the limit, and the third name is taken back.
  const GenerationStats stats =
      GenerateNames(source, last, sink, {14, ListLimits::Default().show_cost});
  EXPECT_TRUE(stats.stopped_at_limit);
  EXPECT_EQ(sink.text, "甲乙\r\n甲乙\r\n");
  EXPECT_EQ(stats.names, 2u);
  EXPECT_EQ(stats.bytes, 12u);
  EXPECT_EQ(stats.lines, 2u);
  EXPECT_EQ(stats.draws, 6u);
}

TEST(NameGeneration, TheShowCostCutsLongNamesAndManyNames) {
  struct Case {
    const char* count;
    const char* chars;
    uint64_t max_names;  // the cut falls at or below this many names
  } cases[] = {
      {"3", "2147483647", 0},  // one line far too long to show: no name at all
      {"1", "100000", 0},
      // Long names cost more to show than their bytes: the cost cuts first.
      {"1000", "1000", 400},
      {"20000", "600", 800},
  };
  for (const Case& c : cases) {
    FakeSource source;
    source.count = c.count;
    source.chars = c.chars;
    source.randoms = {0, 7, 13};
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = GenerateNames(source, last, sink);
    const std::string what = std::string(c.count) + " x " + c.chars;
    EXPECT_TRUE(stats.stopped_at_limit) << what;
    EXPECT_LE(stats.names, c.max_names) << what;
    EXPECT_EQ(sink.text.size(), stats.bytes) << what;
    EXPECT_EQ(stats.names * (std::strtoull(c.chars, nullptr, 10) * 2 + 2), stats.bytes) << what;
  }
}

TEST(ListBudget, CostsFollowTheLinesOfTheText) {
  // A CR LF ends a line also across pieces; a CR after a lead byte is that
  // character's second byte and ends nothing, so the third line holds two
  // characters: 81 0D and the lone LF.
  ListBudget budget(ListLimits::None());
  for (std::string_view piece : {"ab", "\r", "\n", "\r\n", "\x81\r", "\n", "\r\n"}) {
    ASSERT_TRUE(budget.Take(piece));
  }
  EXPECT_EQ(budget.lines(), 3u);
  EXPECT_EQ(budget.bytes(), 11u);
  using M = ShowCostModel;
  const uint64_t two_chars = M::kLine + 2 * M::kPerChar + 4 * M::kPerCharSquared;
  EXPECT_EQ(budget.show_cost(), two_chars + M::kEmptyLine + two_chars);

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
           std::string_view("a\r\r\n\x81\r\n\r\n\r\n"),  // a lone CR; 81 0D is one character
           std::string_view("\r\r\n\n\r\n萌\r"),
           std::string_view("a萌\r\n萌\r\n"),  // pieces that start inside a character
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

TEST(NameGeneration, PickRandomCharReplacesLastPicked) {
  FakeSource source;
  source.set = "abc";
  source.randoms = {2};
  std::string last = "old";
  PickRandomChar(source, last);
  EXPECT_EQ(last, "c");
}

}  // namespace
}  // namespace tessavoid
