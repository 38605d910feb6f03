// Where a generated list may be put into the list box in pieces, and what
// each piece is estimated to cost.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "fill/timed_fill.h"

namespace tessavoid {

// A name of more than this many bytes may be split between pieces, at any
// character of it; a shorter one goes into one piece.
inline constexpr uint32_t kSplitNamesFrom = 128;

// The stops of `gbk`, a list whose names end at the byte offsets
// `name_ends` (each just after its CR LF, in order): the start, the end of
// every name (a cut may fall there), and inside a long name every character
// start (where a piece may end, but no cut). A stop counts the characters
// before it, each of which converts to one UTF-16 unit (a lead byte takes
// the byte after it when that can be a second byte), and the names. The
// costs are the first estimate, charged as ListBudget charges the model,
// each character times the factor of its kind; the list replaces the box's
// whole text, and each piece is charged only its own. Text after the last
// name end has no stops.
TextPieces ListPieceStops(std::string_view gbk, const std::vector<uint32_t>& name_ends);

}  // namespace tessavoid
