// Looking for the program title in a page as its bytes stream in.
#pragma once

#include <string>
#include <string_view>

namespace tessavoid {

// Finds `pattern` anywhere in a byte stream fed in pieces, case-sensitive,
// at any byte position, NUL bytes included. Keeps only the last
// pattern-length-minus-one bytes between pieces, so a page of any size is
// searched in constant memory.
class StreamSearch {
 public:
  explicit StreamSearch(std::string_view pattern) : pattern_(pattern) {}

  // Feeds the next piece; true once the pattern has been seen.
  bool Feed(std::string_view piece);
  bool found() const { return found_; }
  // The bytes kept from the pieces before the next one.
  std::string_view carried() const { return carry_; }

 private:
  std::string pattern_;
  std::string carry_;  // the end of what came before, too short to hold a match
  bool found_ = false;
};

}  // namespace tessavoid
