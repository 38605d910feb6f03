// One random draw from a character set.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessavoid {

// The built-in set of 26 two-byte characters (52 bytes of GBK). 女 stands in
// it twice, so it is drawn twice as often as each of the others.
inline constexpr std::string_view kDefaultCharacterSet =
    "萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣";

// The set drawn from: the custom text, or the built-in set when it is empty.
std::string_view ActiveCharacterSet(std::string_view custom);

// The 1-based odd start of a unit of a set of `length` bytes (at least 1).
// `random` is called at most once and gives a value of the C library's rand.
template <typename Random>
size_t DrawUnitStart(size_t length, Random&& random) {
  if (length <= 1) return 1;
  size_t p = 1 + static_cast<size_t>(random()) % length;
  if (p % 2 == 0) --p;
  return p;
}

// The unit at the 1-based position p: two bytes, or one at the set's end.
std::string_view UnitAt(std::string_view set, size_t p);

}  // namespace tessavoid
