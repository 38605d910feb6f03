// libFuzzer target: the skin parser on arbitrary bytes. A skin has one form
// only, so whatever the parser accepts must serialize back to the very bytes
// it came from.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "skin_shared/skin_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto skin = tessavoid::skin::Parse(data, size);
  if (skin) {
    const auto bytes = tessavoid::skin::Serialize(*skin);
    if (bytes.size() != size || std::memcmp(bytes.data(), data, size) != 0) std::abort();
  }
  return 0;
}
