#include "namelist/char_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tessavoid {
namespace {

// Draws a unit for every value that rand() can give and counts them.
std::map<std::string, int> DrawAll(std::string_view set) {
  std::map<std::string, int> counts;
  for (int r = 0; r <= 32767; ++r) {
    const size_t p = DrawUnitStart(set.size(), [r] { return r; });
    EXPECT_EQ(p % 2, 1u);
    ++counts[std::string(UnitAt(set, p))];
  }
  return counts;
}

TEST(CharDraw, EvenLengthSetGivesWholeUnitsEvenly) {
  const auto counts = DrawAll("甲乙丙");
  ASSERT_EQ(counts.size(), 3u);
  // 32768 = 6 * 5461 + 2: positions 1 and 2 get 5462 values, the others 5461.
  EXPECT_EQ(counts.at("甲"), 5462 * 2);
  EXPECT_EQ(counts.at("乙"), 5461 * 2);
  EXPECT_EQ(counts.at("丙"), 5461 * 2);
}

TEST(CharDraw, OddLengthSetDrawsItsLastByteHalfAsOften) {
  const auto counts = DrawAll("abc");
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts.at("ab"), 21846);
  EXPECT_EQ(counts.at("c"), 10922);
}

TEST(CharDraw, SmallSets) {
  int calls = 0;
  EXPECT_EQ(DrawUnitStart(1, [&] { return ++calls, 7; }), 1u);
  EXPECT_EQ(calls, 0);  // a set of one byte does not consult the generator
  EXPECT_EQ(DrawAll("ab").size(), 1u);  // p is 1 or 2, and 2 is lowered to 1
  EXPECT_EQ(DrawAll("萌").begin()->first, "萌");
  EXPECT_EQ(DrawAll(" ").begin()->first, " ");
}

TEST(CharDraw, UnitsBeyondByte32768AreNeverDrawn) {
  const std::string set = std::string(32768, 'a') + "zz";
  const auto counts = DrawAll(set);
  EXPECT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts.count("zz"), 0u);
}

TEST(CharDraw, DefaultSetAndFallback) {
  EXPECT_EQ(kDefaultCharacterSet.size(), 52u);
  EXPECT_EQ(ActiveCharacterSet(""), kDefaultCharacterSet);
  EXPECT_EQ(ActiveCharacterSet(" "), " ");
  const auto counts = DrawAll(kDefaultCharacterSet);
  EXPECT_EQ(counts.size(), 25u);  // 女 stands twice
  EXPECT_GT(counts.at("女"), counts.at("萌") * 19 / 10);
  EXPECT_EQ(UnitAt("abc", 4), "");
  EXPECT_EQ(UnitAt("abc", 0), "");
}

}  // namespace
}  // namespace tessavoid
