#include "namelist/duplicate_removal.h"

#include <unordered_set>

namespace tessavoid {

std::vector<std::string_view> SplitAtCrLf(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  size_t i = 0;
  while (text.size() - i >= 2) {
    if (text[i] == '\r' && text[i + 1] == '\n') {
      pieces.push_back(text.substr(start, i - start));
      i += 2;
      start = i;
    } else if (static_cast<unsigned char>(text[i]) >= 0x80) {
      i += 2;
    } else {
      ++i;
    }
  }
  if (start < text.size()) pieces.push_back(text.substr(start));
  return pieces;
}

std::string UniqueLines(std::string_view list) {
  const std::vector<std::string_view> pieces = SplitAtCrLf(list);
  std::unordered_set<std::string_view> seen;
  seen.reserve(pieces.size());
  std::string out;
  out.reserve(list.size() + 2);
  for (std::string_view piece : pieces) {
    if (piece.empty() || !seen.insert(piece).second) continue;
    out.append(piece);
    out.append("\r\n");
  }
  return out;
}

}  // namespace tessavoid
