#include "net/content_length.h"

#include <cstdint>

namespace tessavoid {

size_t ReadBufferSizeFor(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (text.empty()) return kReadBufferDefault;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return kReadBufferDefault;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return kReadBufferDefault;  // past 2^64 - 1
    value = value * 10 + digit;
  }
  if (value == 0) return kReadBufferDefault;
  return value < kReadBufferMax ? static_cast<size_t>(value) + 1 : kReadBufferMax;
}

}  // namespace tessavoid
