#include "online/title_search.h"

#include <algorithm>
#include <functional>

namespace tessavoid {

namespace {

// True when `body` holds `pattern` (an empty pattern is always held).
bool ContainsBytes(std::string_view body, std::string_view pattern) {
  if (pattern.empty()) return true;
  return std::search(body.begin(), body.end(),
                     std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end())) !=
         body.end();
}

}  // namespace

bool StreamSearch::Feed(std::string_view piece) {
  if (found_) return true;
  if (pattern_.empty()) return found_ = true;
  const size_t keep = pattern_.size() - 1;
  // A match that straddles the previous pieces and this one.
  if (!carry_.empty()) {
    std::string joint = carry_;
    joint.append(piece.substr(0, std::min(piece.size(), keep)));
    if (ContainsBytes(joint, pattern_)) return found_ = true;
  }
  if (ContainsBytes(piece, pattern_)) return found_ = true;
  // Keep the last `keep` bytes of everything seen so far.
  if (piece.size() >= keep) {
    carry_.assign(piece.substr(piece.size() - keep));
  } else {
    carry_.append(piece);
    if (carry_.size() > keep) carry_.erase(0, carry_.size() - keep);
  }
  return false;
}

}  // namespace tessavoid
