/*
 * Checks the exact wording of the notices for a cut list and a cut paste, comparing whole strings
 * built from given counts.
 */
#include "namelist/limit_messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tessavoid {
namespace {

// The texts are GBK, as this file's literals are compiled.
TEST(LimitMessages, SayHowMuchFitOrThatNothingDid) {
  // Zero has its own sentence instead of "the first 0"; 95822 is printed without digit grouping.
  struct Case {
    uint64_t names;
    const char* text;
  } lists[] = {
      {0, "列表已达上限，一个名字也放不下。"},
      {1, "列表已达上限，只生成了前 1 个名字。"},
      {95822, "列表已达上限，只生成了前 95822 个名字。"},
  };
  for (const Case& c : lists) EXPECT_EQ(ListCutMessage(c.names), c.text) << c.names;

  struct PasteCase {
    // The total appears even when nothing fit; UINT64_MAX must print unsigned, not as -1.
    uint64_t chars, total;
    const char* text;
  } pastes[] = {
      {0, 4001, "框中文字已达上限，粘贴的文字一个字符也放不下（共 4001 个）。"},
      {1, 2, "粘贴的文字太长，只粘贴了前 1 个字符（共 2 个）。"},
      {4198, 20000, "粘贴的文字太长，只粘贴了前 4198 个字符（共 20000 个）。"},
      {0, UINT64_MAX, "框中文字已达上限，粘贴的文字一个字符也放不下（共 18446744073709551615 个）。"},
  };
  for (const PasteCase& c : pastes) {
    EXPECT_EQ(PasteCutMessage(c.chars, c.total), c.text) << c.chars << " of " << c.total;
  }
}

}  // namespace
}  // namespace tessavoid
