#include "namelist/list_budget.h"

#include "common/gbk_lead_byte.h"

namespace tessavoid {

bool ListBudget::TakeBytes(std::string_view piece) {
  using M = ShowCostModel;
  uint64_t cost = cost_;
  uint64_t lines = lines_;
  uint64_t chars = line_chars_;
  bool after_cr = after_cr_;
  bool after_lead = after_lead_;
  auto add_char = [&] {
    cost += NextCharCost(chars);
    ++chars;
  };
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (after_lead) {
      after_lead = false;
      if (CanBeGbkTrailByte(byte)) continue;  // the second byte of the character
      // Otherwise the lead byte stood alone, and this byte is read on its own.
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
      after_lead = IsGbkLeadByte(byte);
      add_char();
    }
  }
  if (!Fits(piece.size(), cost)) return false;
  bytes_ += piece.size();
  cost_ = cost;
  lines_ = lines;
  line_chars_ = chars;
  after_cr_ = after_cr;
  after_lead_ = after_lead;
  return true;
}

}  // namespace tessavoid
