#include "namelist/name_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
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

TEST(NameGeneration, ShortNamesOfAnySetFitWhole) {
  // Names of one unit are short lines whatever their bytes: none of these
  // lists comes near a limit.
  struct Case {
    const char* set;
    const char* count;
  } cases[] = {
      {"a\x80", "5000"},                 // a€: units a€
      {"a\xC3\xC8", "10000"},            // a萌: units aC3 and C8
      {"\xFF\xC3\xC8", "10000"},         // U+F8F5 萌: units FF C3 and C8
      {"\x80\x80\xFF\xFF", "10000"},
  };
  for (const Case& c : cases) {
    FakeSource source;
    source.count = c.count;
    source.chars = "1";
    source.set = c.set;
    source.randoms = {0, 1, 2, 3, 4};
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = GenerateNames(source, last, sink);
    EXPECT_FALSE(stats.stopped_at_limit) << c.set;
    EXPECT_EQ(stats.names, std::strtoull(c.count, nullptr, 10)) << c.set;
    EXPECT_EQ(stats.lines, stats.names) << c.set;
  }
}

// Generation as the algorithm states it, step by step: the boxes read as
// counts with atoi (the tests use plain numbers), p from 1 + r mod L, an even
// p lowered through fmod, the unit as the sub-text of 2 bytes from p.
std::string ListAsStated(const std::string& count, const std::string& chars, const std::string& set,
                         const std::vector<int>& randoms) {
  const std::string active = set.empty() ? std::string(kDefaultCharacterSet) : set;
  std::string list;
  size_t next = 0;
  const int n = std::atoi(count.c_str());
  for (int name = 1; name <= n; ++name) {
    const int m = std::atoi(chars.c_str());
    for (int c = 0; c < m; ++c) {
      const long length = static_cast<long>(active.size());
      long p = 1;
      if (length > 1) p = 1 + randoms[next++ % randoms.size()] % length;
      if (std::fabs(std::fmod(static_cast<double>(p), 2.0)) < 1e-7) p -= 1;
      list += active.substr(static_cast<size_t>(p - 1), 2);
    }
    list += "\r\n";
  }
  return list;
}

TEST(NameGeneration, ListsWithinTheLimitsAreWhatTheAlgorithmMakes) {
  // Random sets weighted towards the bytes that matter: 80, FF, lead bytes,
  // CR and LF, possible second bytes and ASCII.
  const unsigned char pool[] = {0x80, 0xFF, 0x81, 0xFE, 0xC3, 0xC8, 0x0D, 0x0A,
                                0x40, 0x7F, 0x31, 'a',  0x20, 0xA3, 0xB1, 0x00};
  uint32_t state = 18;
  auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16 & 0x7FFF; };
  int mismatches = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string set;
    const int length = static_cast<int>(next() % 9);
    for (int b = 0; b < length; ++b) {
      const unsigned r = next();
      set.push_back(static_cast<char>(r % 4 == 0 ? r >> 2 & 0xFF : pool[r % std::size(pool)]));
    }
    if (set.find('\0') != std::string::npos) set.resize(set.find('\0'));  // a box holds no NUL
    FakeSource source;
    source.count = std::to_string(next() % 40);
    source.chars = std::to_string(static_cast<int>(next() % 8) - 1);
    source.set = set;
    for (int r = 0; r < 7; ++r) source.randoms.push_back(static_cast<int>(next()));
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = GenerateNames(source, last, sink);
    const std::string stated = ListAsStated(source.count, source.chars, set, source.randoms);
    if (stats.stopped_at_limit || sink.text != stated) ++mismatches;
  }
  EXPECT_EQ(mismatches, 0);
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
