/*
 * Falls back to the built-in set and cuts units of up to two bytes by 1-based position.
 */
#include "namelist/char_draw.h"

namespace tessavoid {

std::string_view ActiveCharacterSet(std::string_view custom) {
  return custom.empty() ? kDefaultCharacterSet : custom;
}

std::string_view UnitAt(std::string_view set, size_t p) {
  if (p < 1 || p > set.size()) return {};
  return set.substr(p - 1, 2);
}

}  // namespace tessavoid
