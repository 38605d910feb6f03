// The built-in skins, numbered 1 to kSkinCount, in the engine's format. The
// table is generated at build time from the sources in resources/skins, and
// does not compile unless there are kSkinCount of them.
#pragma once

#include <cstddef>

namespace tessavoid {

struct BuiltInSkin {
  const unsigned char* bytes;
  size_t size;
};

inline constexpr int kSkinCount = 33;

// kSkinTable[n - 1] is skin n.
extern const BuiltInSkin kSkinTable[kSkinCount];

}  // namespace tessavoid
