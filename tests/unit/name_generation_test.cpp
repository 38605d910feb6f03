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

// The boxes' texts as a click read them, and a scripted generator that
// counts its calls.
struct FakeBoxes {
  std::string count, chars, set;
  std::vector<int> randoms;
  size_t calls = 0;

  NameRequest Request() const { return {count, chars, set}; }
  int NextRandom() { return randoms.empty() ? 0 : randoms[calls++ % randoms.size()]; }
};

template <typename Sink>
GenerationStats Generate(FakeBoxes& boxes, std::string& last, Sink& sink,
                         ListLimits limits = ListLimits::Default()) {
  return GenerateNames(boxes.Request(), [&] { return boxes.NextRandom(); }, last, sink, limits);
}

// Keeps every reservation and every append, the CR LF of each name among
// them.
class RecordingSink {
 public:
  std::vector<size_t> reserves;
  size_t appends_before_reserve = 0;
  std::vector<std::string> appends;
  std::string text;
  void Reserve(size_t bytes) {
    if (reserves.empty()) appends_before_reserve = appends.size();
    reserves.push_back(bytes);
  }
  void Append(std::string_view piece) {
    appends.emplace_back(piece);
    text.append(piece);
  }
  void EndName() { Append("\r\n"); }
  void CutTo(size_t bytes) { text.resize(bytes); }
};

TEST(NameGeneration, ThreeNamesOfTwoDefaultCharacters) {
  FakeBoxes source;
  source.count = "3";
  source.chars = "2";
  source.randoms = {0, 1, 2, 3, 50, 51};  // positions 1, 2->1, 3, 4->3, 51, 52->51
  RecordingSink sink;
  std::string last;
  const GenerationStats stats = Generate(source, last, sink);
  EXPECT_EQ(sink.text, "萌萌\r\n月月\r\n欣欣\r\n");
  EXPECT_EQ(sink.text.size(), 18u);
  EXPECT_EQ(stats.draws, 6u);
  EXPECT_EQ(last, "欣");
  // one append per character and per line end, in draw order
  const std::vector<std::string> expected = {"萌", "萌", "\r\n", "月", "月", "\r\n",
                                             "欣", "欣", "\r\n"};
  EXPECT_EQ(sink.appends, expected);
}

TEST(NameGeneration, TheBoxesTextsServeEveryNameAndEveryDraw) {
  // The texts read once stand for every read of the boxes: the characters
  // per name for every name, the set for every draw, which consults the
  // generator once, and not at all for a set of one byte.
  struct Case {
    const char* count;
    const char* chars;
    const char* set;
    size_t random_calls;
    const char* list;
  } cases[] = {
      {"4", "3", "ab", 12, "ababab\r\nababab\r\nababab\r\nababab\r\n"},
      {"2", "\xA3\xB3", "abc", 6, "ababc\r\nababab\r\n"},  // full-width 3
      {"3", "2", "x", 0, "xx\r\nxx\r\nxx\r\n"},
      {"0", "5", "ab", 0, ""},
      {"3", "0", "ab", 0, "\r\n\r\n\r\n"},
  };
  for (const Case& c : cases) {
    FakeBoxes source;
    source.count = c.count;
    source.chars = c.chars;
    source.set = c.set;
    source.randoms = {0, 1, 2, 3, 1, 0};
    RecordingSink sink;
    std::string last;
    Generate(source, last, sink);
    EXPECT_EQ(source.calls, c.random_calls) << c.count << " x " << c.chars << " of " << c.set;
    EXPECT_EQ(sink.text, c.list) << c.count << " x " << c.chars << " of " << c.set;
  }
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
    FakeBoxes source;
    source.count = c.count;
    source.chars = c.chars;
    RecordingSink sink;
    std::string last = "x";
    Generate(source, last, sink);
    EXPECT_EQ(sink.text, c.list) << c.count << " names of " << c.chars;
  }
}

TEST(NameGeneration, ACutListHoldsWholeNamesOnly) {
  FakeBoxes source;
  source.count = "1000000000";
  source.chars = "2";
  source.set = "甲乙";
  source.randoms = {0, 2};
  RecordingSink sink;
  std::string last;
  // 6 bytes per name: two whole names, then the third name's first unit;
  // its second unit would pass the limit, and the third name is taken back.
  const GenerationStats stats =
      Generate(source, last, sink, {14, ListLimits::Default().show_cost});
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
    uint64_t min_names, max_names;  // the cut falls within these
  } cases[] = {
      {"3", "2147483647", 0, 0},  // one line far too long to show: no name at all
      {"1", "100000", 0, 0},
      // Long names cost more to show than their bytes: the cost cuts first,
      // after some hundreds of names of 1.2 to 2 KB.
      {"1000", "1000", 100, 400},
      {"20000", "600", 200, 800},
  };
  for (const Case& c : cases) {
    FakeBoxes source;
    source.count = c.count;
    source.chars = c.chars;
    source.randoms = {0, 7, 13};
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = Generate(source, last, sink);
    const std::string what = std::string(c.count) + " x " + c.chars;
    EXPECT_TRUE(stats.stopped_at_limit) << what;
    EXPECT_GE(stats.names, c.min_names) << what;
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
    FakeBoxes source;
    source.count = c.count;
    source.chars = "1";
    source.set = c.set;
    source.randoms = {0, 1, 2, 3, 4};
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = Generate(source, last, sink);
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
  for (int i = 0; i < 20000; ++i) {
    std::string set;
    const int length = static_cast<int>(next() % 9);
    for (int b = 0; b < length; ++b) {
      const unsigned r = next();
      set.push_back(static_cast<char>(r % 4 == 0 ? r >> 2 & 0xFF : pool[r % std::size(pool)]));
    }
    if (set.find('\0') != std::string::npos) set.resize(set.find('\0'));  // a box holds no NUL
    FakeBoxes source;
    source.count = std::to_string(next() % 40);
    source.chars = std::to_string(static_cast<int>(next() % 8) - 1);
    source.set = set;
    for (int r = 0; r < 7; ++r) source.randoms.push_back(static_cast<int>(next()));
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = Generate(source, last, sink);
    const std::string stated = ListAsStated(source.count, source.chars, set, source.randoms);
    std::string input = source.count + " names of " + source.chars + " from set";
    for (unsigned char b : set) input += " " + std::to_string(b);
    input += ", rand";
    for (int r : source.randoms) input += " " + std::to_string(r);
    ASSERT_FALSE(stats.stopped_at_limit) << input;
    ASSERT_EQ(sink.text, stated) << input;
  }
}

// A click's list as the algorithm makes it, each piece taken into a
// ListBudget one by one, up to the first that would pass a limit; the name
// under way is then taken back.
struct CutList {
  std::string text, last;
  uint64_t names = 0, draws = 0;
  bool cut = false;
};

CutList ListCutAsPieces(int names, int chars, const std::string& set,
                        const std::vector<int>& randoms, ListLimits limits) {
  CutList list;
  ListBudget budget(limits);
  size_t next = 0;
  for (int name = 0; name < names; ++name) {
    const size_t start = list.text.size();
    for (int c = 0; c < chars; ++c) {
      const size_t p = 1 + static_cast<size_t>(randoms[next++ % randoms.size()]) % set.size();
      list.last = set.substr((p % 2 == 0 ? p - 1 : p) - 1, 2);
      ++list.draws;
      if (!budget.Take(list.last)) list.cut = true;
      if (list.cut) break;
      list.text += list.last;
    }
    if (!list.cut && !budget.Take("\r\n")) list.cut = true;
    if (list.cut) {
      list.text.resize(start);
      return list;
    }
    list.text += "\r\n";
    ++list.names;
  }
  return list;
}

TEST(NameGeneration, ListsCutAtALimitEndWhereTheirPiecesOneByOneEnd) {
  // Sets of whole two-byte characters, ideographs and others, against limits
  // of bytes and of cost that fall anywhere in a list: the list, the names,
  // the draws made and the last unit drawn are those of taking every piece
  // into the account one by one.
  const char* pool[] = {"萌", "月", "\xA1\xA1", "\xA1\xEB", "\xA3\xB1", "\x81\x40"};
  uint32_t state = 26;
  auto next = [&] { return (state = state * 1103515245u + 12345u) >> 16 & 0x7FFF; };
  for (int i = 0; i < 3000; ++i) {
    std::string set;
    for (unsigned n = 1 + next() % 4; n > 0; --n) set += pool[next() % std::size(pool)];
    const int names = static_cast<int>(1 + next() % 30), chars = static_cast<int>(1 + next() % 12);
    std::vector<int> randoms;
    for (int r = 0; r < 5; ++r) randoms.push_back(static_cast<int>(next()));
    const ListLimits limits = next() % 2 == 0
                                  ? ListLimits{next() % 400, UINT64_MAX}
                                  : ListLimits{SIZE_MAX, uint64_t{next()} * 200};
    const CutList expected = ListCutAsPieces(names, chars, set, randoms, limits);

    FakeBoxes source;
    source.count = std::to_string(names);
    source.chars = std::to_string(chars);
    source.set = set;
    source.randoms = randoms;
    RecordingSink sink;
    std::string last;
    const GenerationStats stats = Generate(source, last, sink, limits);
    std::string input = source.count + " names of " + source.chars + " from set";
    for (unsigned char b : set) input += " " + std::to_string(b);
    input += ", limits " + std::to_string(limits.bytes) + " bytes, " +
             std::to_string(limits.show_cost) + " ns";
    ASSERT_EQ(sink.text, expected.text) << input;
    ASSERT_EQ(stats.stopped_at_limit, expected.cut) << input;
    ASSERT_EQ(stats.names, expected.names) << input;
    ASSERT_EQ(stats.draws, expected.draws) << input;
    ASSERT_EQ(stats.bytes, expected.text.size()) << input;
    ASSERT_EQ(last, expected.last) << input;
  }
}

TEST(NameGeneration, TheListReservesWhatItMayReachUpToTheByteLimit) {
  // Once, before the first append: the names times 2 bytes a character
  // and 2 for the CR LF, but never more than the list may hold.
  const size_t mib = size_t{1} << 20;
  struct Case {
    const char* count;
    const char* chars;
    size_t byte_limit;
    size_t reserved;
  } cases[] = {
      {"3", "2", mib, 18},
      {"4", "0", mib, 8},
      {"2", "-5", mib, 4},
      {"1000", "2", 6000, 6000},  // exactly at the limit
      {"1000", "2", 5999, 5999},  // one byte past it
      {"1000000000", "2", 14, 14},
      {"1000000", "2", mib, mib},
      {"2147483647", "2147483647", mib, mib},
  };
  for (const Case& c : cases) {
    FakeBoxes source;
    source.count = c.count;
    source.chars = c.chars;
    source.randoms = {0, 7, 13};
    RecordingSink sink;
    std::string last;
    Generate(source, last, sink, {c.byte_limit, ListLimits::Default().show_cost});
    const std::string what = std::string(c.count) + " x " + c.chars + ", limit " +
                             std::to_string(c.byte_limit);
    EXPECT_EQ(sink.reserves, std::vector<size_t>{c.reserved}) << what;
    EXPECT_EQ(sink.appends_before_reserve, 0u) << what;
    EXPECT_LE(sink.text.size(), c.reserved) << what;
  }
}

TEST(NameGeneration, TheMostAListMayCostToShow) {
  // 49,122 ns a name of two characters of the costlier kind (as "ab" costs
  // in the list budget's tests), 250 an empty line, and never more than
  // the limit.
  const uint64_t limit = ListLimits::Default().show_cost;
  struct Case {
    const char* count;
    const char* chars;
    uint64_t cost;
  } cases[] = {
      {"1000", "2", 49'122'000}, {"10000", "2", 491'220'000}, {"0", "2", 0},
      {"-4", "2", 0},            {"10", "0", 2'500},          {"10", "-1", 2'500},
      {"2147483647", "2", limit}, {"1", "2000000", limit},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MostShowCost(NameRequest{c.count, c.chars, {}}), c.cost)
        << c.count << " names of " << c.chars;
  }
}

TEST(NameGeneration, PickRandomCharReplacesLastPicked) {
  std::string last = "old";
  PickRandomChar("abc", [] { return 2; }, last);
  EXPECT_EQ(last, "c");
  PickRandomChar("", [] { return 50; }, last);  // the built-in set's last character
  EXPECT_EQ(last, "欣");
}

}  // namespace
}  // namespace tessavoid

namespace tessavoid {
namespace {

TEST(NameGeneration, TheSinkOfNameEndsKnowsThemWhereAUnitIsALineEnd) {
  // The set's first unit is a CR LF: a name of it holds a line end of its
  // own, and only the generation tells where the name ends. At the limit
  // the name under way is taken back with no end of it kept.
  for (const bool limited : {false, true}) {
    FakeBoxes source;
    source.count = "3";
    source.chars = "2";
    source.set = "\r\nab";
    source.randoms = {0, 2};  // the units CR LF and ab
    NameEndsSink sink;
    std::string last;
    const ListLimits limits = limited ? ListLimits{15, UINT64_MAX} : ListLimits::Default();
    const GenerationStats stats = Generate(source, last, sink, limits);
    const size_t names = limited ? 2 : 3;
    EXPECT_EQ(sink.text(), limited ? "\r\nab\r\n\r\nab\r\n" : "\r\nab\r\n\r\nab\r\n\r\nab\r\n");
    EXPECT_EQ(stats.names, names);
    std::vector<uint32_t> ends;
    for (size_t i = 1; i <= names; ++i) ends.push_back(static_cast<uint32_t>(6 * i));
    EXPECT_EQ(sink.name_ends(), ends) << limited;
  }
}

}  // namespace
}  // namespace tessavoid
