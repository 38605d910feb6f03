#include "namelist/list_pieces.h"

#include "common/gbk_lead_byte.h"
#include "namelist/list_budget.h"

namespace tessavoid {

namespace {

uint64_t Add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

}  // namespace

TextPieces ListPieceStops(std::string_view gbk, const std::vector<uint32_t>& name_ends) {
  using M = ShowCostModel;
  TextPieces pieces;
  std::vector<PieceStop>& stops = pieces.stops;
  stops.reserve(name_ends.size() + 1);
  stops.push_back({0, 0, 0, true});
  uint64_t cost = 0, line_chars = 0, line_others = 0;
  uint32_t chars = 0;
  size_t i = 0;
  for (size_t name = 0; name < name_ends.size(); ++name) {
    const size_t end = name_ends[name] < gbk.size() ? name_ends[name] : gbk.size();
    const bool split = end - i > kSplitNamesFrom;
    while (i < end) {
      const auto byte = static_cast<unsigned char>(gbk[i]);
      if (byte == '\r' && i + 1 < gbk.size() && gbk[i + 1] == '\n') {
        if (line_chars == 0) cost = Add(cost, M::kEmptyLine);
        line_chars = line_others = 0;
        i += 2;
        chars += 2;
      } else {
        unsigned char trail = 0;
        if (IsGbkLeadByte(byte) && i + 1 < gbk.size() &&
            CanBeGbkTrailByte(static_cast<unsigned char>(gbk[i + 1]))) {
          trail = static_cast<unsigned char>(gbk[i + 1]);
        }
        const CharKind kind = IsGbkLeadByte(byte) && trail == 0 ? CharKind::kRare
                                                                 : KindOfGbk(byte, trail);
        const bool ideograph = kind == CharKind::kCommon;
        const uint64_t n = line_chars < ListBudget::kMostLineChars ? line_chars
                                                                   : ListBudget::kMostLineChars;
        const uint64_t k = line_others < n ? line_others : n;
        cost = Add(cost, M::CharCost(n, k, ideograph) * FirstEstimateFactor(kind));
        ++line_chars;
        if (!ideograph) ++line_others;
        i += trail != 0 ? 2 : 1;
        ++chars;
      }
      if (split && i < end) stops.push_back({cost, chars, static_cast<uint32_t>(name), false});
    }
    stops.push_back({cost, chars, static_cast<uint32_t>(name + 1), true});
  }
  return pieces;
}

}  // namespace tessavoid
