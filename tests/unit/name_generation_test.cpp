#include "namelist/name_generation.h"

#include <gtest/gtest.h>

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

  void ReadNameCount(std::string& out) override { ++count_reads, out = count; }
  void ReadCharsPerName(std::string& out) override { ++chars_reads, out = chars; }
  void ReadCharacterSet(std::string& out) override { ++set_reads, out = set; }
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

TEST(NameGeneration, StopsBeforeTheLimitKeepingDrawOrder) {
  FakeSource source;
  source.count = "1000000000";
  source.chars = "2";
  source.set = "甲乙";
  source.randoms = {0, 2};
  RecordingSink sink;
  std::string last;
  const GenerationStats stats = GenerateNames(source, last, sink, 14);
  // 6 bytes per name: two whole names, then the third name's first unit;
  // its second unit would pass the limit.
  EXPECT_TRUE(stats.stopped_at_limit);
  EXPECT_EQ(sink.text, "甲乙\r\n甲乙\r\n甲");
  EXPECT_EQ(stats.bytes, 14u);
  EXPECT_EQ(stats.draws, 6u);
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
