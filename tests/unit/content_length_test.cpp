#include <gtest/gtest.h>

#include "net/content_length.h"

namespace tessavoid {
namespace {

TEST(ContentLength, ReadBufferSize) {
  struct Case {
    const char* header;
    size_t buffer;
  } cases[] = {
      {"100", 101},
      {" 42 ", 43},
      // The length plus one up to the cap, and the cap from there on.
      {"102398", 102399},
      {"102399", 102400},
      {"102400", 102400},
      {"102401", 102400},
      {"5000000", 102400},
      {"18446744073709551615", 102400},  // 2^64 - 1
      {"18446744073709551616", 10240},   // 2^64
      {"99999999999999999999999", 10240},
      {"-1", 10240},
      {"+5", 10240},
      {"0", 10240},
      {"", 10240},
      {"12abc", 10240},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadBufferSizeFor(c.header), c.buffer) << c.header;
}

}  // namespace
}  // namespace tessavoid
