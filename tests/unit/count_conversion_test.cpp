#include "namelist/count_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessavoid {
namespace {

struct CountCase {
  const char* text;
  int32_t count;
};

// Texts are GBK, as the boxes give them.
const CountCase kCountCases[] = {
    {"3", 3},
    {"3.7", 3},
    {"-2", -2},
    {"-0.9", 0},
    {"abc", 0},
    {"0x10", 0},
    {"", 0},
    {" 5", 5},
    {"\t\n 5", 5},
    {"5abc", 5},
    {"１２", 12},            // full-width digits
    {"　７", 7},             // ideographic space before a digit
    {"＋８", 8},             // full-width plus
    {"－３．５", -3},        // full-width minus and point
    {"+4", 4},
    {".5", 0},
    {"7.", 7},
    {"1e3", 1000},
    {"1E+2", 100},
    {"2e", 2},               // an exponent without digits is not read
    {"3e-1", 0},
    {"inf", 0},
    {"infinity", 0},
    {"nan", 0},
    {"-", 0},
    {".", 0},
    {"4294967297", 1},        // the low 32 bits of the 64-bit integer
    {"2147483648", -2147483648},
    {"-4294967296", 0},
    {"9223372036854775807", 0},  // rounds to 2^63: outside the 64-bit range
    {"1e19", 0},
    {"1e400", 0},            // an infinity
    {"12\xA3", 12},          // a lead byte at the end is dropped
    {"\xA3\xB5\xA3", 5},
    {"数5", 0},              // another two-byte character stays
};

TEST(CountConversion, Table) {
  for (const CountCase& c : kCountCases) {
    EXPECT_EQ(ParseCount(c.text), c.count) << "text: \"" << c.text << "\"";
  }
}

TEST(CountConversion, FullWidthForms) {
  EXPECT_EQ(NormalizeFullWidth("ＡＢｃ１！～"), "ABc1!~");  // A3 xx forms; ～ is A1 AB
  EXPECT_EQ(NormalizeFullWidth("　"), " ");
  EXPECT_EQ(NormalizeFullWidth("☆★"), "**");
  EXPECT_EQ(NormalizeFullWidth("萌a"), "萌a");
  EXPECT_EQ(NormalizeFullWidth("a\xA3"), "a");
  EXPECT_EQ(NormalizeFullWidth("\x80１\xFF２"), "\x80" "1\xFF" "2");  // € and FF stand alone
}

TEST(CountConversion, Truncation) {
  EXPECT_EQ(CountFromNumber(std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(CountFromNumber(-std::numeric_limits<double>::infinity()), 0);
  EXPECT_EQ(CountFromNumber(std::nan("")), 0);
  EXPECT_EQ(CountFromNumber(-9223372036854775808.0), 0);  // -2^63: low 32 bits are 0
  EXPECT_EQ(CountFromNumber(-9223372036854775808.0 + 4096 * 3), 4096 * 3);
  EXPECT_EQ(CountFromNumber(-1.5), -1);
}

}  // namespace
}  // namespace tessavoid
