#include "namelist/list_budget.h"

namespace tessavoid {

bool ListBudget::TakeBytes(std::string_view piece) {
  using M = ShowCostModel;
  uint64_t cost = cost_;
  uint64_t lines = lines_;
  uint64_t chars = line_chars_;
  bool after_cr = after_cr_;
  bool in_char = in_char_;
  auto add_char = [&] {
    cost += NextCharCost(chars);
    ++chars;
  };
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (in_char) {  // the second byte of a two-byte character
      in_char = false;
      continue;
    }
    if (after_cr) {
      after_cr = false;
      if (byte == '\n') {
        if (chars == 0) cost += M::kEmptyLine;
        ++lines;
        chars = 0;
        continue;
      }
      add_char();  // a lone CR stands in the line
    }
    if (byte == '\r') {
      after_cr = true;
    } else {
      in_char = byte >= 0x80;
      add_char();
    }
  }
  if (!Fits(piece.size(), cost)) return false;
  bytes_ += piece.size();
  cost_ = cost;
  lines_ = lines;
  line_chars_ = chars;
  after_cr_ = after_cr;
  in_char_ = in_char;
  return true;
}

}  // namespace tessavoid
