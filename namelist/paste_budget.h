// How much of a paste an edit box takes: the longest start of the pasted
// text with which the box's whole text stays within the list's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <vector>

#include "namelist/list_budget.h"
#include "common/piece_plan.h"

namespace tessavoid {

// The box a paste goes into, as far as showing its text goes.
struct PasteBox {
  // A multi-line box wraps a long line into rows; a single-line box shows
  // its text on one line that scrolls sideways.
  bool wraps = true;
  // How many full-width characters a row of a multi-line box holds: its
  // formatting width over the width of a full-width character in its font,
  // rounded down.
  uint32_t row_chars = kModelRowChars;

  // ShowCostModel was measured on the list box, whose rows hold 7 by that
  // measure in the zh_CN.UTF-8 locale the model was fitted in (Wine breaks
  // them one character earlier, at 6, and the set box's at 5 where the
  // measure gives 6; what counts is the ratio of one box to the other).
  // Wrapping a line measures what is left of the line once per row, so the
  // wrap terms go with the list box's rows over the box's own.
  static constexpr uint32_t kModelRowChars = ShowCostModel::kRowChars;
};

// A single-line box lays out its one line without wrapping. Measured under
// Wine on a box the size of the count boxes (bench_editbox.exe): a line of
// up to about 2,700 characters is shaped as a whole, which grows with the
// square of its length; a longer one is not, and costs a fixed time a
// character. A run of characters that are no ideographs (digits) is laid
// out as one word, with the square of its length (bench/README.md has the
// runs). The model stands at twice the largest short line, 1 us a
// character, and 1.5 ns times the square of the count of characters that
// are no ideograph, above every run on both Wines; in nanoseconds (the
// square's in picoseconds), charged character by character as the list's
// model is.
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
uint64_t ShowLineCost(const PasteBox& box, uint64_t chars, bool ended = true,
                      uint64_t others = 0);

// What a paste of `pasted` leaves in a box whose text is `before` and
// `after` around the selection that the paste replaces.
struct PasteFit {
  size_t units = 0;         // UTF-16 units of the pasted text that go in
  uint64_t chars = 0;       // the characters those units are
  uint64_t total_chars = 0; // the characters of the whole pasted text
  bool whole() const { return chars == total_chars; }
};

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
PasteFit FitPaste(std::u16string_view before, std::u16string_view pasted,
                  std::u16string_view after, const PasteBox& box, const ListLimits& limits,
                  IdeographTest is_ideograph = &IsUnifiedIdeograph);

// The kind of a character for the first estimate (piece_plan.h); a high
// surrogate, the first half of a character beyond the BMP, is always rare.
using KindTest = CharKind (*)(char16_t unit);

// Where a cut of the text put in pieces may fall: between any two
// characters (a paste), or only after a CR LF (a list, which is cut at whole
// lines).
enum class StopsCut { kAtCharacters, kAtLineEnds };

// A text put into a box in pieces: its stops and how its pieces are
// charged (piece_plan.h).
struct PastePieces {
  std::vector<PieceStop> stops;
  bool relaid_whole = false;  // a single-line box lays out its whole line again
  uint64_t cost_per_piece = 0;
};

// The stops of `pasted`, put in place of the selection of a box whose text
// is `before` and `after` around it: the start, then every place between
// two characters (as FitPaste counts them), and the end. A stop's cost is
// the first estimate of the box's whole text with the paste up to it (never
// less than at the stop before), its count the characters of the paste
// before it, or with kAtLineEnds its lines ended by CR LF.
PastePieces PastePieceStops(std::u16string_view before, std::u16string_view pasted,
                            std::u16string_view after, const PasteBox& box, KindTest kind_of,
                            StopsCut cut = StopsCut::kAtCharacters);

// The part of a pasted text that a single-line box takes: everything before
// its first CR or LF, as the box's own paste does.
std::u16string_view FirstLine(std::u16string_view pasted);

}  // namespace tessavoid
