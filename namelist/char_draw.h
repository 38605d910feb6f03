// One random draw from a character set.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessavoid {

// The built-in set of 26 two-byte characters (52 bytes of GBK). 女 stands in
// it twice, so it is drawn twice as often as each of the others.
inline constexpr std::string_view kDefaultCharacterSet =
    "萌月天神儿璇梅媚夜汪凝紫玲雪女恋魂淡晶婧女铃可心馨欣";

// The set drawn from: the custom text, or the built-in set when it is empty.
inline std::string_view ActiveCharacterSet(std::string_view custom) {
  return custom.empty() ? kDefaultCharacterSet : custom;
}

// The 1-based odd start of a unit of a set of `length` bytes (at least 1).
// `random` is called at most once and gives a value of the C library's rand.
template <typename Random>
size_t DrawUnitStart(size_t length, Random&& random) {
  if (length <= 1) return 1;
  const auto r = static_cast<size_t>(random());
  // Both are below 2^32 in practice, and there the remainder in 32 bits is
  // the same; on a 64-bit host it takes a fraction of a 64-bit division.
  const size_t rest = (length | r) <= UINT32_MAX
                          ? static_cast<uint32_t>(r) % static_cast<uint32_t>(length)
                          : r % length;
  // p = 1 + rest, lowered by 1 when it is even: the odd start of a unit.
  return 1 + (rest & ~size_t{1});
}

// The unit at the 1-based position p: two bytes, or one at the set's end.
inline std::string_view UnitAt(std::string_view set, size_t p) {
  if (p < 1 || p > set.size()) return {};
  return set.substr(p - 1, 2);
}

// The unit at the 1-based odd position p of a set of whole two-byte
// characters, where p comes from DrawUnitStart: UnitAt without the checks
// that such a set never needs, for the generation's inner loop.
inline std::string_view WholeUnitAt(std::string_view set, size_t p) {
  assert(p % 2 == 1 && p + 1 <= set.size());
  return std::string_view(set.data() + (p - 1), 2);
}

}  // namespace tessavoid
