// Which region's forms a face draws, by its name: the faces of the CJK
// families that Linux distributions and Windows ship.
#include "text/face_region.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

namespace {

using tessavoid::Region;
using tessavoid::RegionOf;

TEST(FaceRegion, NamesTellTheRegion) {
  const struct {
    const wchar_t* face;
    Region region;
  } kCases[] = {
      {L"Noto Sans CJK SC", Region::kSimplified},
      {L"Noto Sans Mono CJK SC", Region::kSimplified},
      {L"Source Han Sans CN", Region::kSimplified},
      {L"AR PL UMing GB", Region::kSimplified},
      {L"Sarasa Gothic SC", Region::kSimplified},
      {L"Noto Sans CJK JP", Region::kOther},
      {L"Noto Sans CJK KR", Region::kOther},
      {L"Noto Sans CJK TC", Region::kOther},
      {L"Noto Sans CJK HK", Region::kOther},
      {L"Source Han Sans K", Region::kOther},
      {L"Source Han Sans TW", Region::kOther},
      {L"WenQuanYi Micro Hei", Region::kUnmarked},
      {L"Droid Sans Fallback", Region::kUnmarked},
      {L"SimSun", Region::kUnmarked},
      {L"Tahoma", Region::kUnmarked},
      {L"", Region::kUnmarked},
      // Whole words, in their case: no region hides inside a longer word.
      {L"Scala Sans", Region::kUnmarked},
      {L"Jomolhari", Region::kUnmarked},
      {L"Noto Sans CJK sc", Region::kUnmarked},
      {L"Noto Sans CJKSC", Region::kUnmarked},
      {L"Noto-Sans-CJK-SC", Region::kSimplified},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    // 0 simplified, 1 unmarked, 2 another region
    EXPECT_EQ(static_cast<int>(RegionOf(kCases[i].face)), static_cast<int>(kCases[i].region))
        << "case " << i;
  }
}

}  // namespace
