#include "namelist/list_budget.h"

#include "common/gbk_lead_byte.h"

namespace tessavoid {

SetOfWholeCharacters ShapeOfSet(std::string_view set) {
  SetOfWholeCharacters shape;
  if (set.empty() || set.size() % 2 != 0) return shape;
  shape.all_ideographs = true;
  for (size_t i = 0; i < set.size(); i += 2) {
    const auto lead = static_cast<unsigned char>(set[i]);
    if (!IsGbkLeadByte(lead) || !CanBeGbkTrailByte(static_cast<unsigned char>(set[i + 1]))) {
      return {};
    }
    shape.all_ideographs = shape.all_ideographs && IsGbkIdeographLead(lead);
  }
  shape.whole = true;
  return shape;
}

uint64_t ListBudget::LineCost(uint64_t chars, uint64_t others) {
  using M = ShowCostModel;
  if (chars == 0) return M::kEmptyLine;
  // With kRowChars to a row, the n+1-th character's share of the square is
  // kPerCharSquared * (2n + 1), and these add up to kPerCharSquared * chars^2.
  uint64_t cost = M::kLine + chars * M::kPerChar + chars * chars * M::kPerCharSquared;
  for (uint64_t k = 0; k < others; ++k) cost += M::OtherCharShare(k);
  return cost;
}

uint64_t ListBudget::LinesThatFit(uint64_t chars, uint64_t line_cost) const {
  if (!AtLineStart() || chars > kMostLineChars) return 0;
  const uint64_t by_bytes = (limits_.bytes - bytes_) / (2 * chars + 2);
  const uint64_t by_cost =
      line_cost == 0 ? UINT64_MAX : (limits_.show_cost - cost_) / line_cost;
  return by_bytes < by_cost ? by_bytes : by_cost;
}

bool ListBudget::TakeLines(uint64_t count, uint64_t chars, uint64_t cost) {
  if (!AtLineStart() || chars > kMostLineChars) return false;
  const uint64_t line_bytes = 2 * chars + 2;
  if (count > (limits_.bytes - bytes_) / line_bytes) return false;
  if (!Fits(static_cast<size_t>(count * line_bytes), cost_ + cost)) return false;
  bytes_ += static_cast<size_t>(count * line_bytes);
  cost_ += cost;
  lines_ += count;
  return true;
}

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
      lead_is_ideograph = after_lead && IsGbkIdeographLead(byte);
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
