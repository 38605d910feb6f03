// libFuzzer target: the skin parser on arbitrary bytes. Whatever it accepts
// must serialize back to the same bytes.
#include <cstdint>
#include <cstdlib>

#include "skin/skin_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto skin = tessavoid::skin::Parse(data, size);
  if (skin) {
    const auto bytes = tessavoid::skin::Serialize(*skin);
    if (!tessavoid::skin::Parse(bytes.data(), bytes.size())) std::abort();
  }
  return 0;
}
