// The 33 built-in skins, numbered 1 to 33, in the engine's format. The table
// is generated at build time from the sources in resources/skins.
#pragma once

#include <cstddef>

namespace tessavoid {

struct BuiltInSkin {
  const unsigned char* bytes;
  size_t size;
};

inline constexpr int kSkinCount = 33;

// SkinTable[n - 1] is skin n.
extern const BuiltInSkin SkinTable[kSkinCount];

}  // namespace tessavoid
