// How much of a paste an edit box takes: the longest start of the pasted
// text with which the box's whole text stays within the list's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fill/paste_model.h"
#include "fill/timed_fill.h"
#include "namelist/list_budget.h"

namespace tessavoid {

// A single-line box lays out its one line without wrapping: a line up to
// some length is shaped as a whole, which grows with the square of its
// length, and a longer one costs a fixed time a character. A run of
// characters that are no ideographs (digits) is laid out as one word, with
// the square of its length. The model charges a line's start, each
// character, and the square of the count of characters that are no
// ideograph, fitted above what a box the size of the count boxes takes
// under both Wines (bench_editbox.exe; docs/large-lists.md); in
// nanoseconds (the square's in picoseconds), charged character by
// character as the list's model is.
struct SingleLineCostModel {
  static constexpr uint64_t kLine = 150'000'000;
  static constexpr uint64_t kPerChar = 1'000;
  static constexpr uint64_t kPerOtherCharSquaredPicos = 1'500;

  // The cost of one more character on a line of n characters, k of them no
  // ideograph.
  static constexpr uint64_t CharCost(uint64_t n, uint64_t k, bool ideograph) {
    return (n == 0 ? kLine : 0) + kPerChar +
           (ideograph ? 0 : (kPerOtherCharSquaredPicos * (2 * k + 1) + 999) / 1000);
  }
};

// Whether a character counts as an ideograph in the list's model, which
// tells them by the first byte of their GBK form (see ShowCostModel).
using IdeographTest = bool (*)(char16_t unit);

// The CJK Unified Ideographs block: a test that needs no code page, for
// where the GBK form is not at hand.
bool IsUnifiedIdeograph(char16_t unit);

// What showing one line of `chars` characters costs in `box`, `others` of
// them no ideograph, in the nanoseconds of the models above; `ended` when a
// line end follows it.
uint64_t ShowLineCost(const BoxShape& box, uint64_t chars, bool ended = true,
                      uint64_t others = 0);

// What a paste of `pasted` leaves in a box whose text is `before` and
// `after` around the selection that the paste replaces: its units count
// from the start of `pasted`.
//
// Characters are counted as the user sees them: a surrogate pair is one
// character, and so is a CR LF, one line end; a lone surrogate, CR or LF is
// a character of its own. A cut falls between characters only.
//
// The box's text after the paste is judged with the show-cost model of the
// list, character by character as ListBudget charges them (multi-line
// boxes, with the wrap terms scaled to the box's rows; `is_ideograph` tells
// which characters the model takes for ideographs), or the single-line
// model, and its size in GBK is taken as one byte for each unit
// below U+0080 and two for every other unit, the most its GBK form takes.
// The longest start that keeps both within `limits` goes in; when even
// none does (the box holds too much already), nothing goes in.
PasteKept FitPaste(std::u16string_view before, std::u16string_view pasted,
                   std::u16string_view after, const BoxShape& box, const ListLimits& limits,
                   IdeographTest is_ideograph = &IsUnifiedIdeograph);

// The kind of a character for the first estimate (fill/timed_fill.h); a high
// surrogate, the first half of a character beyond the BMP, is always rare.
using KindTest = CharKind (*)(char16_t unit);

// Where a cut of the text put in pieces may fall: between any two
// characters (a paste), or only after a CR LF (a list, which is cut at whole
// lines).
enum class StopsCut { kAtCharacters, kAtLineEnds };

// The stops of `pasted`, put in place of the selection of a box whose text
// is `before` and `after` around it: the start, then every place between
// two characters (as FitPaste counts them), and the end. A stop's cost is
// the first estimate of the box's whole text with the paste up to it (never
// less than at the stop before), its count the characters of the paste
// before it, or with kAtLineEnds its lines ended by CR LF. A single-line
// box lays out its whole line again for every piece; in a multi-line box
// every piece is charged the text after the paste on the line it joins.
TextPieces PastePieceStops(std::u16string_view before, std::u16string_view pasted,
                           std::u16string_view after, const BoxShape& box, KindTest kind_of,
                           StopsCut cut = StopsCut::kAtCharacters);

// The part of a pasted text that a single-line box takes: everything before
// its first CR or LF, as the box's own paste does.
std::u16string_view FirstLine(std::u16string_view pasted);

}  // namespace tessavoid
