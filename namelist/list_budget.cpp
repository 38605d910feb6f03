#include "namelist/list_budget.h"

#include "common/gbk_lead_byte.h"

namespace tessavoid {

bool ListBudget::TakeBytes(std::string_view piece) {
  using M = ShowCostModel;
  uint64_t cost = cost_;
  uint64_t lines = lines_;
  uint64_t chars = line_chars_;
  uint64_t others = line_others_;
  bool after_cr = after_cr_;
  bool after_lead = after_lead_;
  bool lead_is_ideograph = lead_is_ideograph_;
  // A character is counted at its first byte, as an ideograph where that
  // byte can begin one; a lead byte that then stands alone is no ideograph.
  auto add_other = [&] {
    cost += M::OtherCharShare(others);
    ++others;
  };
  auto add_char = [&](bool ideograph) {
    cost += M::CharShare(chars);
    ++chars;
    if (!ideograph) add_other();
  };
  for (const char c : piece) {
    const auto byte = static_cast<unsigned char>(c);
    if (after_lead) {
      after_lead = false;
      if (CanBeGbkTrailByte(byte)) continue;  // the second byte of the character
      // Otherwise the lead byte stood alone, and this byte is read on its own.
      if (lead_is_ideograph) add_other();
    }
    if (after_cr) {
      after_cr = false;
      if (byte == '\n') {
        if (chars == 0) cost += M::kEmptyLine;
        ++lines;
        chars = 0;
        others = 0;
        continue;
      }
      add_char(false);  // a lone CR stands in the line
    }
    if (byte == '\r') {
      after_cr = true;
    } else {
      after_lead = IsGbkLeadByte(byte);
      lead_is_ideograph = after_lead && M::IsIdeographLead(byte);
      add_char(lead_is_ideograph);
    }
  }
  if (!Fits(piece.size(), cost)) return false;
  bytes_ += piece.size();
  cost_ = cost;
  lines_ = lines;
  line_chars_ = chars;
  line_others_ = others;
  after_cr_ = after_cr;
  after_lead_ = after_lead;
  lead_is_ideograph_ = lead_is_ideograph;
  return true;
}

}  // namespace tessavoid
